/*
 * Puts the saved state of each scout group back to its start values, with the group's writes run
 * inside one `Preferences::Together`.
 */
#include "model/preferences/setting_scout.h"

#include "platform/preferences.h"

namespace olvane::Setting {

// Each reset is whole, or after a stop not begun.

void ScoutEvent::Reset() {
  // The event ids and `LastAppearedAt` keep their values.
  Preferences::Together([] {
    SetViewGateP(0);
    SetDataGateP(0);
    SetIsEncouted(false);
    SetJustEncounted(false);
    SetBetweenEncountAndScout(false);
    SetEscapeAt(DateTime());
  });
}

void ScoutDataBridge::Reset() {
  Preferences::Together([] {
    SetExpectedDamage(0);
    SetDoBest(false);
    SetEscapeAt(DateTime());
  });
}

void UserScoutCard::Reset() {
  Preferences::Together([] {
    SetText("");
    // The list can hold only setters of one type, so a setter that takes another type needs its
    // own line.
    for (const auto set : {SetEscapeSecs, SetStalkPenny, SetId, SetLevel, SetHp, SetMaxHp, SetScoutCount}) set(0);
    SetUserScoutId(std::nullopt);
    SetScoutCardId(std::nullopt);
    SetAppearedAt(std::nullopt);
  });
}

}  // namespace olvane::Setting
