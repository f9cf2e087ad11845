/*
 * Compares the device's stamp of the last orb appearance with the one in the player's scout
 * record, and copies the latter to the device. Both go through `ServerStamp`, so right after an
 * update the check holds until either side changes.
 */
#include "model/scout/scout_appearance_stamp.h"

#include "model/preferences/setting_scout.h"
#include "model/scout/user_scout.h"
#include "model/user/user.h"

namespace olvane::ScoutAppearanceStamp {
namespace {

std::optional<DateTime> ServerStamp() {
  // Without a player or a scout record the stamp is empty, which is not treated as an error.
  const Rec<UserScout> scout = User::Me() ? User::Me()->UserScout() : nullptr;
  return scout ? scout->LastAppearedAt : std::nullopt;
}

}  // namespace

bool VerifyAppearedAt() { return Setting::ScoutEvent::LastAppearedAt() == ServerStamp(); }

void UpdateLastAppearedAt() { Setting::ScoutEvent::SetLastAppearedAt(ServerStamp()); }

}  // namespace olvane::ScoutAppearanceStamp
