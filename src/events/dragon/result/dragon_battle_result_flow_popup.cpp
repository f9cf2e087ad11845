/*
 * Plays a won battle's result as one long routine: the opening effect, then rewards, missions and
 * drop rate, each held until the player taps, and finally the popup destroys itself. Init stores
 * the outcome and starts the routine, which drives the result display and is woken by the
 * effectEnd and skipTrigger flags. Which reward and mission to show is settled before the first
 * wait.
 */
#include "events/dragon/result/dragon_battle_result_flow_popup.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/clock.h"
#include "events/dragon/result/dragon_battle_result_ctrl.h"
#include "framework/ks_strings.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_result.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/user_dragon.h"
#include "shell/application/application_util.h"
#include "shell/overlays/result_card.h"
#include "shell/popups/popup_manager.h"

namespace olvane::DragonBattle {
namespace {

constexpr float SECTION_PAUSE = 0.3f;
// As long as the half second the result display takes to count its figures up, so the tiles follow
// the finished counts.
constexpr float COUNT_PAUSE = 0.5f;
constexpr float TILES_PAUSE = 0.8f;
constexpr float TILES_PAUSE_WITH_EGG = 1.8f;
constexpr float AFTER_TAP = 0.05f;

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

DEFINE_COMPONENT(DragonBattleResultFlowPopup, ACTIONS(OnTapScreen, OnEffectEnd, OnClickClose));

void DragonBattleResultFlowPopup::Init(Params table) {
  const ScreenArgs<DragonBattleResultFlowPopup> args = ArgsOf<DragonBattleResultFlowPopup>(table);
  param = args.outcome;
  autoUpCount = args.upCount;
  userDragonBefore = param.OldDragon;
  // Found by the old row's id, to give the drop-rate section its pair of before and after. With no
  // old dragon both stay null, and that section shows no change.
  userDragonAfter = param.OldDragon ? UserDragon::Find(param.OldDragon->Id) : nullptr;
  resultCtrl->Init();
  flow();
}

// Closing by hand only brings up a toast; the popup goes away at the end of flow.
void DragonBattleResultFlowPopup::OnClickClose() { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

Rec<DragonBattleReward> DragonBattleResultFlowPopup::RewardToShow(const DragonBattleApi::AttackAnswer& answer) {
  const std::vector<std::int64_t>& reached = answer.AchievedMonthlyRewardIds;
  // With no reward reached in this battle, the one in progress is shown instead.
  if (reached.empty()) return DragonBattleReward::GetRewardInProgress();
  RecList<DragonBattleReward> rows =
      DragonBattleReward::Where([&](const DragonBattleReward& row) { return Contains(reached, row.Id); });
  // The repeating reward first, then the highest step; a row without a step comes last among its kind.
  std::stable_sort(rows.begin(), rows.end(), [](const Rec<DragonBattleReward>& a, const Rec<DragonBattleReward>& b) {
    const bool loopA = a->IsUserLoop();
    const bool loopB = b->IsUserLoop();
    if (loopA != loopB) return loopA;
    // Within one kind, steps of 3, none and 5 come out as 5, 3, none. Only the front row is used,
    // and ids that match no row give null.
    if (a->Step.has_value() != b->Step.has_value()) return a->Step.has_value();
    return a->Step.value_or(0) > b->Step.value_or(0);
  });
  return rows.empty() ? nullptr : rows.front();
}

Rec<DragonBattleMission> DragonBattleResultFlowPopup::MissionToShow(const DragonBattleApi::AttackAnswer& answer,
                                                                    const Rec<UserDragonBattleMission>& oldMission) {
  const std::vector<std::int64_t>& cleared = answer.ClearedDailyMissionIds;
  if (cleared.empty()) {
    const Rec<UserDragonBattleMission> now = UserDragonBattleMission::GetMissionInProgress();
    if (!now) return nullptr;
    // The old amount counts only if it belongs to the same mission; otherwise progress starts from
    // 0. Going from 2 to 3 shows the mission, while staying at 3 gives null, which hides its row.
    const int old = oldMission && oldMission->Id == now->Id ? oldMission->Amount : 0;
    return old < now->Amount ? now->DragonBattleMission() : nullptr;
  }
  // With several cleared missions, the first matching row of the table is taken, whatever the
  // order of the ids.
  return DragonBattleMission::First([&](const DragonBattleMission& row) { return Contains(cleared, row.Id); });
}

Routine DragonBattleResultFlowPopup::flow() {
  // These references point into param, which must stay unchanged for as long as the routine runs.
  const DragonBattleApi::AttackAnswer& answer = *param.Result;
  const RecList<DefeatReward>& rewards = answer.DefeatRewards;
  const RecList<DragonDrop>& drops = answer.Drops;
  const Rec<DragonBattleReward> reward = RewardToShow(answer);
  const Rec<DragonBattleMission> mission = MissionToShow(answer, param.OldMission);

  resultCtrl->ShowResult(answer.IsPerfectDefeated);
  // Cleared just before the wait, so only an effect that ends from here on opens the rewards.
  effectEnd = false;
  co_await Until([this] { return effectEnd; });
  resultCtrl->ShowRewardRoot();
  double shownAt = ResultCard::ComesUp();
  // How the battle went stands with the section from its first frame, not as a 0 until the counts begin.
  resultCtrl->ShowBattleSummary(param.TotalDamage, param.MaxChain);
  co_await Seconds(SECTION_PAUSE);
  resultCtrl->ShowPennyGachaP(answer.RewardPenny, answer.RewardGachaP);
  co_await Seconds(COUNT_PAUSE);
  resultCtrl->ShowRewardItems(rewards, drops);
  // A dropped egg gets a second more before a tap can count.
  co_await Seconds(drops.empty() ? TILES_PAUSE : TILES_PAUSE_WITH_EGG);
  co_await WaitForTap(shownAt);

  resultCtrl->ShowMissionsRoot();
  shownAt = ResultCard::ComesUp();
  resultCtrl->ShowMissions(answer.MissionPoint, reward, mission, param.OldDragonBattle);
  co_await Seconds(SECTION_PAUSE);
  co_await WaitForTap(shownAt);

  resultCtrl->ShowDropRateRoot();
  shownAt = ResultCard::ComesUp();
  // Any drop counts as a reset of the rate. The call is awaited, so the wait for a tap starts only
  // after its messages are done.
  co_await resultCtrl->ShowDropRate(userDragonAfter, userDragonBefore, !drops.empty(), autoUpCount);
  co_await WaitForTap(shownAt);
  PopupManager::DestroyPopup(Object());
}

// Each section is the player's to read: the taps of its opening pauses reach nothing; one that comes after them, while
// the section has not stood long enough, is kept and moves on as soon as it has, and otherwise the next one does.
Routine DragonBattleResultFlowPopup::WaitForTap(double shownAt) {
  const Ref<SceneObject> prompt = Object()->FindById("tapNextPrompt");
  if (prompt) prompt->SetActive(false);
  // Forgets a tap made during the section's opening pauses, which would otherwise skip it unread.
  skipTrigger = false;
  co_await Until([shownAt] { return ResultCard::HasBeenRead(shownAt); });
  // If a tap has already come during the reading time, the prompt is never shown and the next wait
  // ends at once.
  if (!skipTrigger && prompt) prompt->SetActive(true);
  co_await Until([this] { return skipTrigger; });
  if (prompt) prompt->SetActive(false);
  co_await Seconds(AFTER_TAP);
}

}  // namespace olvane::DragonBattle
