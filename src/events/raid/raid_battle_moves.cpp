#include "events/raid/raid_battle_moves.h"

#include "events/raid/battle/screens.h"
#include "home/screens.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr double GO_HOME_RETRY_WAIT = 1;

}  // namespace

RaidApi::Party IdealRaidParty() {
  const Rec<User> me = User::Me();
  RaidApi::Party party;
  for (const Rec<UserCard>& card : me->IdealDeckCards()) party.userCardIds.push_back(card->Id);
  for (const Rec<UserBeast>& beast : me->IdealDeckMainBeasts()) party.userBeastIds.push_back(beast->Id);
  for (const Rec<UserBeast>& beast : me->IdealDeckSubBeasts()) party.subUserBeastIds.push_back(beast->Id);
  party.referenceAtkDfnSum = me->IdealDeckMaxPower();
  return party;
}

Routine GoHomeFromRaidBattle(Host host, Ref<SceneObject> blockBG) {
  // A dialog of the battle page can close while the change to that page still settles.
  co_await While([] { return PageManager::IsLoading(); });
  const auto onBattlePage = [] { return PageManager::IsCurrentPage<RaidEventBattlePage>(); };
  std::optional<LoadingHold> retrying;
  while (onBattlePage()) {
    const Routine move =
        PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
    co_await Seconds(GO_HOME_RETRY_WAIT);
    if (blockBG) blockBG->SetActive(true);
    co_await Ended(move);
    co_await NextFrame();
    // The indicator stands while the way home is tried again, never over the home screen once it is there.
    if (!onBattlePage()) break;
    if (!retrying) retrying.emplace(LoadingType::Loading);
  }
}

}  // namespace olvane
