/*
 * Decides which slime comes onto the field by two weighted draws, first of a group and then of a
 * slime within it. The player's own slimes form three groups, and running events add theirs at the
 * expense of the gacha-point group. Settings, player and events are read anew at each draw, and
 * nothing is kept here between calls. The remaining functions rebuild a slime that is already
 * decided.
 */
#include <algorithm>
#include <vector>

#include "framework/sampling.h"
#include "model/capture/capture_event.h"
#include "model/capture/lottery_slime.h"
#include "model/events/event_slime.h"
#include "model/home/home_setting.h"
#include "model/home/reward_slime.h"
#include "model/home/slime_prefs.h"
#include "model/home/user_slime.h"
#include "model/king/guild_battle_event_king.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_slime.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_slime.h"
#include "model/user/user.h"

namespace olvane {
namespace {

struct SpawnGroup {
  int weight = 0;
  RecList<MySlime> candidates;
};

RecList<MySlime> OwnSlimes(Slime::Group group) {
  return ListOf<MySlime>(
      UserSlime::Where([&](const UserSlime& own) { return own.Slime() && own.Slime()->IsIn(group); }));
}

// AP slimes stay away during a king event, at full AP outside battle, and once enough have come.
// With a maximum of 3, counts 0 to 2 still allow one. In battle, full AP does not hold them back.
bool AllowsApSlimes(const User& me, const HomeSetting& setting) {
  if (GuildBattleEventKing::InTerm()) return false;
  if (!me.InBattle() && me.Ap >= me.MaxAp) return false;
  return SlimePrefs::ApSlimeCount() < setting.MaxApSlimeCount;
}

std::vector<SpawnGroup> RaidGroups() {
  if (!RaidEvent::CurrentEvent()) return {};
  // One group per raid slime lets its WeightBase compete directly with the weights of the other
  // groups; the second draw then has a single candidate.
  return Seq::Select(RaidSlime::List(), [](const Rec<RaidSlime>& one) { return SpawnGroup{one->WeightBase(), {one}}; });
}

std::vector<SpawnGroup> EventGroups(const User& me) {
  std::vector<SpawnGroup> groups;
  // Without event groups in battle, the gacha-point slimes keep their whole weight.
  if (me.InBattle()) return groups;
  if (CaptureEvent::CurrentEvent() && me.UserCapture.Any()) {
    groups.push_back({EventSlime::TotalWeight(), ListOf<MySlime>(EventSlime::InTerms())});
  }
  if (const Rec<ScoutEvent> scout = ScoutEvent::CurrentEvent(); scout && ScoutEvent::AssetBundleDownloaded()) {
    groups.push_back({scout->SlimeWeight, {ScoutSlime::Instance()}});
  }
  return Seq::Concat(groups, RaidGroups());
}

template <class T, class Weight>
T Draw(const std::vector<T>& candidates, Weight weight) {
  const auto weights = Seq::Select(candidates, [&](const T& one) { return std::optional(std::invoke(weight, one)); });
  // When no position can be drawn, the result is empty: a null slime, or a group without
  // candidates, from which the second draw gives null in turn.
  return Seq::AtOrNull(candidates, Extentions::WeightedPosition(weights));
}

Rec<MySlime> DrawSlime(const std::vector<SpawnGroup>& groups) {
  // A group may win by its weight although it holds no slime. The result is then null; there is no
  // second try with another group.
  return Draw(Draw(groups, &SpawnGroup::weight).candidates, &MySlime::Weight);
}

}  // namespace

Rec<MySlime> UserSlime::SelectAppearSlime() {
  using Group = olvane::Slime::Group;
  const auto me = olvane::User::Me();
  const Rec<HomeSetting> setting = HomeSetting::instance();
  // Gathered before the own groups because their sum is subtracted below. With own weights 70, 20
  // and 10 and events of 30, the first group falls to 40 and the total stays 100. With events of
  // 90 it stops at 0, and the total grows to 120.
  const std::vector<SpawnGroup> events = EventGroups(*me);
  // Event slimes take their share from the gacha-point slimes.
  const std::vector<SpawnGroup> own = {
      {std::max(setting->SlimeGroup1Weight - Seq::Sum(events, &SpawnGroup::weight), 0), OwnSlimes(Group::Gachap)},
      {setting->SlimeGroup2Weight, OwnSlimes(Group::Penny)},
      {AllowsApSlimes(*me, *setting) ? setting->SlimeGroup3Weight : 0, OwnSlimes(Group::Ap)},
  };
  return DrawSlime(Seq::Concat(own, events));
}

Rec<MySlime> UserSlime::SelectRaidSlime() { return DrawSlime(RaidGroups()); }

// The sources are asked in turn and the first that gives a slime wins, so the player's own row
// goes before the events.
Rec<MySlime> UserSlime::ReCreateSlime(const Rec<olvane::Slime>& slime) {
  if (!slime) return nullptr;
  if (const auto own = FindBySlime(slime)) return own;
  if (const auto capture = EventSlime::ReCreateSlime(slime)) return capture;
  if (const auto scout = ScoutSlime::ReCreateSlime(slime)) return scout;
  return RaidSlime::ReCreateSlime(slime);
}

Rec<MySlime> UserSlime::AppearRewardlSlime() { return RewardSlime::ReCreateSlime(); }

Rec<MySlime> UserSlime::AppearLotterylSlime() { return LotterySlime::ReCreateSlime(); }

Rec<MySlime> UserSlime::SelectAppearSpecialSlime() {
  return EventSlime::ReCreateSlime(olvane::Slime::Find(olvane::Slime::RARE_CAPTURE_SLIME_ID));
}

}  // namespace olvane
