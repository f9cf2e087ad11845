/*
 * Works out which point reward the player is heading for, and between which two point totals its
 * gauge runs. Numbered steps come first, and after the last one a repeating reward takes over at a
 * fixed interval. The progress row may be null throughout, which counts as no steps reached and no
 * points.
 */
#include "model/dragon/dragon_battle_reward.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/items/reward_loop.h"

namespace olvane {

namespace {

Rec<DragonBattleReward> FindStep(const RecList<DragonBattleReward>& rewards, std::optional<int> step) {
  return Seq::FirstOrNull(rewards, [step](const auto& reward) { return reward->Step == step; });
}

int PointOf(const Rec<DragonBattleReward>& reward) { return reward ? reward->Point : 0; }

}  // namespace

TABLE(DragonBattleReward, "dragon_battle_rewards", COLUMNS(Id, Kind, Point, CardId, BeastId, ItemId), COUNTS(Amount),
      COLUMNS(Level, PositionId, Extra, DragonBattleTermId, Step), LINK(Item, ItemId), LINK(Card, CardId),
      LINK(Beast, BeastId), LINK(Position, PositionId), LINK(DragonBattleTerm, DragonBattleTermId));

RecList<DragonBattleReward> DragonBattleReward::CurrentDragonBattleRewards() {
  const auto term = olvane::DragonBattleTerm::CurrentTerm();
  if (!term) return {};
  return term->DragonBattleRewards();
}

Rec<DragonBattleReward> DragonBattleReward::GetRewardInProgress() {
  const auto progress = UserDragonBattle::CurrentUserDragonBattle();
  const auto rewards = CurrentDragonBattleRewards();
  // A player who has reached step 3 looks for step 4, and one without a row looks for step 1.
  const auto nextStep = FindStep(rewards, (progress ? progress->AchievedStep : 0) + 1);
  return nextStep ? nextStep : Seq::FirstOrNull(rewards, &DragonBattleReward::IsUserLoop);
}

int DragonBattleReward::GetLastGoaledRewardPoint(const Rec<UserDragonBattle>& progress) const {
  const auto rewards = AllBy("DragonBattleTermId", DragonBattleTermId);
  // A step's gauge starts at the goal of the step before. For step 1 there is no step 0 to find,
  // so the start is 0 points.
  if (!IsUserLoop()) return PointOf(FindStep(rewards, Step ? std::optional(*Step - 1) : std::nullopt));

  // The loop begins at the goal of the highest step. Repeating rewards have no step, and an empty
  // optional compares less than a filled one, so they lose to numbered rows here.
  const RewardLoop loop{PointOf(Seq::MaxBy(rewards, &DragonBattleReward::Step)), Point};
  return static_cast<int>(loop.LastGoal(progress ? progress->DragonMissionP : 0));
}

std::int64_t DragonBattleReward::GetGoalPoint(const Rec<UserDragonBattle>& progress) const {
  // Widened before the addition, since a sum of two ints could overflow. With a last goal of 1400
  // and an interval of 200, the goal is 1600.
  return IsUserLoop() ? std::int64_t{GetLastGoaledRewardPoint(progress)} + Point : Point;
}

}  // namespace olvane
