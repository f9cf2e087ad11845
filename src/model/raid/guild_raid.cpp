/*
 * Works out whether a guild's two fevers run and how many bosses of other members wait for help. A
 * fever is stored by its start; its end is that start plus a length taken from the current raid
 * event. The waiting count begins with the guild's total and drops the battles that should not
 * count.
 */
#include "model/raid/guild_raid.h"

#include <algorithm>

#include "framework/times.h"
#include "model/core/table.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"

namespace olvane {

namespace {

std::optional<DateTime> FeverEnd(std::optional<DateTime> start, int RaidEvent::* minutes) {
  const auto event = RaidEvent::CurrentEvent();
  // Without an event there is no length to add, so the end stays empty and `IsAhead` takes that as
  // not running.
  if (!start || !event) return std::nullopt;
  return start->AddMinutes((*event).*minutes);
}

bool IsAhead(std::optional<DateTime> end) { return end && Times::Now() < *end; }

}  // namespace

TABLE(GuildRaid, "guild_raids",
      COLUMNS(InRareRateUpTerm, AppearingRareRaid, Id, FeverUsedAt, FeverUsedUserId, RareRateUpStartAt,
              RareRateUpUserId, RareRateUpLastUsedAt, RareRaidAppendRate, RareRaidSummonedUserId, RareRaidDefeatedCount,
              RescueBossesCount),
      LINK(FeverUsedUser, FeverUsedUserId), LINK(RareRateUpUser, RareRateUpUserId));

std::optional<DateTime> GuildRaid::ItemFeverEndAt() const { return FeverEnd(FeverUsedAt, &RaidEvent::SpecialMinutes); }

bool GuildRaid::IsItemFever() const { return IsAhead(ItemFeverEndAt()); }

std::optional<DateTime> GuildRaid::RareBossFeverEndAt() const {
  return FeverEnd(RareRateUpStartAt, &RaidEvent::RareRaidSummonUpMinutes);
}

bool GuildRaid::IsRareBossFever() const {
  return IsAhead(RareBossFeverEndAt()) && InRareRateUpTerm && !AppearingRareRaid;
}

int GuildRaid::OtherMembersBossesWaiting(bool isGuildMemberRescueBattle) const {
  int othersWaiting = RescueBossesCount;
  const auto own = User::Me()->UserRaidBossBattle();
  // The player's own boss is in the total while it is unbeaten and asks the guild. With 3 waiting,
  // such a boss and the flag set, 1 is left.
  if (own && !own->Defeated && own->IsGuildMemberRescue()) --othersWaiting;
  if (isGuildMemberRescueBattle) --othersWaiting;
  // The two subtractions can outrun a total of 0 or 1.
  return std::max(othersWaiting, 0);
}

bool GuildRaid::IsGuildMemberRescue(bool isGuildMemberRescueBattle) const {
  return OtherMembersBossesWaiting(isGuildMemberRescueBattle) > 0;
}

}  // namespace olvane
