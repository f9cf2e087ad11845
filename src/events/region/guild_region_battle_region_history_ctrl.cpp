/*
 * Lets the player step through the event's past battles and shows the unions' standing after each.
 * Init sets the range, from the event's start to the last battle, and draws the first battle from
 * statuses it is given. From then on Step works out the neighbouring slot, fetches its regions,
 * redraws the ranking and passes the regions and their owners to the page through
 * updateRegionDelegate. displayBattleInfo is the point that each step starts from, so it moves on
 * only when a fetch has succeeded.
 */
#include "events/region/guild_region_battle_region_history_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "model/core/answer.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_region.h"
#include "net/api_common.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane::RegionBattle {

DEFINE_COMPONENT(GuildRegionBattleRegionHistoryCtrl,
                 ACTIONS(OnClickPrevHistory, OnClickNextHistory, OnClickBackRegionDetail));

namespace {

// Keeps the order and length of the statuses, so an index means the same region in both lists. A
// missing status counts as a region without an owner.
std::vector<std::optional<std::int64_t>> OwnersOf(const RecList<GuildRegionBattleRegionStatus>& statuses) {
  std::vector<std::optional<std::int64_t>> owners;
  for (const auto& status : statuses) owners.push_back(status ? status->OwningUnionId : std::nullopt);
  return owners;
}

}  // namespace

void GuildRegionBattleRegionHistoryCtrl::Init(DateTime start, const Rec<BattleInfo>& display,
                                              const Rec<BattleInfo>& last,
                                              const RecList<GuildRegionBattleRegionStatus>& statuses,
                                              UpdateRegionDelegate update, std::function<void()> back) {
  eventStartAt = start;
  displayBattleInfo = display;
  // Without a known last battle, the one on display becomes the end of the range, so the next
  // arrow is off.
  lastBattleInfo = last ? last : display;
  updateRegionDelegate = std::move(update);
  backDelegate = std::move(back);
  ShowRanking(statuses);
  // The first battle shown may lie anywhere in the range, so both directions are checked. This
  // needs eventStartAt and lastBattleInfo, which are set above.
  SetArrow(true, IsHistoryExist(*Neighbour(*displayBattleInfo, true)));
  SetArrow(false, IsHistoryExist(*Neighbour(*displayBattleInfo, false)));
  if (updateRegionDelegate) updateRegionDelegate(displayBattleInfo, statuses, OwnersOf(statuses));
}

void GuildRegionBattleRegionHistoryCtrl::OnClickBackRegionDetail() {
  if (backDelegate) backDelegate();
}

// Only the days are compared, so that an event that starts in the middle of a day still reaches its first battle.
bool GuildRegionBattleRegionHistoryCtrl::IsHistoryExist(const BattleInfo& battle) const {
  const DateTime day = battle.Date.Date();
  const DateTime lastDay = lastBattleInfo->Date.Date();
  // Outside the event's days there is no history, whatever the slot.
  if (day < eventStartAt.Date() || day > lastDay) return false;
  if (day != lastDay) return true;
  // The slot matters just on the last day: if the last battle was slot 2, slot 2 of that day
  // exists and slot 3 doesn't.
  return battle.GuildBattleScheduleId <= lastBattleInfo->GuildBattleScheduleId;
}

// The battle of the next or the previous slot, across the end of a day.
Rec<BattleInfo> GuildRegionBattleRegionHistoryCtrl::Neighbour(const BattleInfo& battle, bool forward) const {
  // At least one slot is assumed, so that stepping back with no schedule loaded still gives slot 1
  // and not slot 0.
  const int slots = std::max(GuildBattleSchedule::Models().Count(), 1);
  return BattleInfo::Make([&](BattleInfo& next) {
    next.Date = battle.Date;
    next.GuildBattleScheduleId = battle.GuildBattleScheduleId + (forward ? 1 : -1);
    // With 3 slots, the one after slot 3 is slot 1 of the next day, and the one before slot 1 is
    // slot 3 of the day before. The result isn't checked against the event's range; IsHistoryExist
    // does that.
    if (next.GuildBattleScheduleId > slots) {
      next.Date = battle.Date.AddDays(1);
      next.GuildBattleScheduleId = 1;
    } else if (next.GuildBattleScheduleId < 1) {
      next.Date = battle.Date.AddDays(-1);
      next.GuildBattleScheduleId = slots;
    }
  });
}

// Fetches the neighbour first and changes the panel afterwards, so after a failed fetch the
// ranking, the arrows and the current battle stay as they were.
Routine GuildRegionBattleRegionHistoryCtrl::Step(bool forward) {
  const Rec<BattleInfo> target = Neighbour(*displayBattleInfo, forward);
  std::optional<LoadingHold> loading(std::in_place, LoadingType::Loading);
  const Data answer =
      co_await GuildRegionBattleApi::RegionHistory(target->Date.ToString("yyyy-MM-dd"), target->GuildBattleScheduleId);
  // Ends the loading display before the answer is examined, so that the error path doesn't keep it
  // up while it logs.
  loading.reset();
  if (!answer.HasValue() || ApiCommon::HasError(answer)) {
    Debug::LogError("通信エラー：RegionHistory");
    co_return;
  }
  const RecList<GuildRegionBattleRegionStatus> statuses =
      AnswerOf<GuildRegionBattleApi::RegionHistoryAnswer>(answer)->RegionStatuses;
  ShowRanking(statuses);
  if (updateRegionDelegate) updateRegionDelegate(target, statuses, OwnersOf(statuses));
  displayBattleInfo = target;
  // Only the direction of travel can reach an end of the range, so only that one is checked.
  SetArrow(forward, IsHistoryExist(*Neighbour(*target, forward)));
  // The battle just left lies in the other direction, so that arrow can be on without a check.
  SetArrow(!forward, true);
}

void GuildRegionBattleRegionHistoryCtrl::SetArrow(bool forward, bool enabled) {
  (forward ? enableNextButton : enablePrevButton)->SetActive(enabled);
  (forward ? disableNextButton : disablePrevButton)->SetActive(!enabled);
}

std::vector<UnionScore> GuildRegionBattleRegionHistoryCtrl::UnionRanking(
    const RecList<GuildRegionBattleRegionStatus>& statuses) {
  std::vector<UnionScore> scores;
  for (int u = 1; u <= GuildRegionBattleUnion::Models().Count(); ++u) {
    UnionScore score(u, 0);
    for (const auto& status : statuses) {
      if (!status) continue;
      if (status->OwningUnionId == u) ++score.RegionCount;
      // The sum over the regions stops at the type's limit instead of wrapping, which would throw
      // a leading union to the bottom.
      score.ContestP = SaturatingAdd(score.ContestP, status->ContestPOf(u));
    }
    scores.push_back(score);
  }
  for (UnionScore& score : scores) {
    const auto more = [&](auto above) { return static_cast<int>(std::count_if(scores.begin(), scores.end(), above)); };
    // Packs two places into one number, regions held in the tens and points in the units, where
    // lower is better. One union ahead in regions and two ahead in points give 11 + 10 + 2 = 23.
    // The units part must stay below 10 for regions to outweigh points, which holds for up to ten
    // unions.
    score.RankFactor = 11 + 10 * more([&](const UnionScore& o) { return o.RegionCount > score.RegionCount; }) +
                       more([&](const UnionScore& o) { return o.ContestP > score.ContestP; });
  }
  for (UnionScore& score : scores) {
    // A second pass, because the factors of all unions must be known first. Factors 11, 22, 22 and
    // 34 become ranks 1, 2, 2 and 4.
    score.Rank = 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](const UnionScore& o) {
                   return o.RankFactor < score.RankFactor;
                 }));
  }
  std::stable_sort(scores.begin(), scores.end(), [](const UnionScore& a, const UnionScore& b) {
    return a.Rank != b.Rank ? a.Rank < b.Rank : a.Id < b.Id;
  });
  return scores;
}

void GuildRegionBattleRegionHistoryCtrl::ShowRanking(const RecList<GuildRegionBattleRegionStatus>& statuses) {
  const std::vector<UnionScore> scores = UnionRanking(statuses);
  for (std::size_t i = 0; i < scores.size(); ++i) {
    if (i < rankSpriteList.size()) rankSpriteList[i]->SetSprite(Format(SPRITE_NAME_RANK, scores[i].Rank));
    if (i < unionSpriteList.size()) unionSpriteList[i]->SetSprite(Format(SPRITE_NAME_UNION, scores[i].Id));
  }
}

}  // namespace olvane::RegionBattle
