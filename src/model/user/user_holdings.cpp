/*
 * Filters the user's related records for item amounts, missions and running monthly packs. Each
 * call reads the lists afresh, so results follow the records as they stand at that moment.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "model/items/user_item.h"
#include "model/missions/general_mission.h"
#include "model/missions/mission.h"
#include "model/missions/user_general_mission.h"
#include "model/missions/user_mission.h"
#include "model/store/user_monthly_pack.h"
#include "model/user/user.h"

namespace olvane {

// An item without a row counts as 0, the same as a row whose amount is 0.
int User::Amount(std::int64_t itemId) const {
  const Rec<UserItem> held = Seq::FirstOrNull(UserItems(), [&](const auto& row) { return row->ItemId == itemId; });
  return held ? held->Amount : 0;
}

// An item that Item::Find does not know still shows its amount, just without a unit.
std::string User::AmountWithUnit(std::int64_t itemId) const {
  const Rec<Item> item = Item::Find(itemId);
  return Concat(Extentions::ToCommaString(Amount(itemId)), item ? item->Unit : "");
}

RecList<UserMission> User::UserMissionsWithoutBingoMission() const {
  return Seq::Where(UserMissions(), [](const auto& row) { return row->Mission() && !row->Mission()->IsBingoPanel(); });
}

RecList<UserGeneralMission> User::UserGeneralMissionsWithoutBingoMission() const {
  // One reading of the clock judges all rows alike. A mission that expires exactly now is already
  // left out.
  return Seq::Where(UserGeneralMissions(), [now = Times::Now()](const auto& row) {
    return row->GeneralMission() && !row->GeneralMission()->IsBingoPanel() && row->ExpiredAt > now;
  });
}

RecList<UserMonthlyPack> User::MonthlyPacks() {
  const auto isRunning = [now = Times::Now()](const auto& pack) { return pack->ExpiredAt > now; };
  // The Id is read straight from Me(), so the user table must have arrived before this is called.
  return Seq::Where(UserMonthlyPack::AllBy("UserId", Me()->Id), isRunning);
}

}  // namespace olvane
