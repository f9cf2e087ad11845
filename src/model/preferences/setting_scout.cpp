#include "model/preferences/setting_scout.h"

namespace olvane::Setting {

void ScoutEvent::Reset() {
  SetViewGateP(0);
  SetDataGateP(0);
  SetIsEncouted(false);
  SetJustEncounted(false);
  SetBetweenEncountAndScout(false);
  SetEscapeAt(DateTime());
}

void ScoutDataBridge::Reset() {
  SetExpectedDamage(0);
  SetDoBest(false);
  SetEscapeAt(DateTime());
}

void UserScoutCard::Reset() {
  SetText("");
  for (const auto set : {SetEscapeSecs, SetStalkPenny, SetId, SetLevel, SetHp, SetMaxHp, SetScoutCount}) set(0);
  SetUserScoutId(std::nullopt);
  SetScoutCardId(std::nullopt);
  SetAppearedAt(std::nullopt);
}

}  // namespace olvane::Setting
