#pragma once

#include "model/core/record.h"

namespace olvane {

struct User;

// What the members of a guild share in a raid event: its two fevers and its calls for help.
struct GuildRaid : Record<GuildRaid> {
  std::optional<DateTime> FeverUsedAt;
  OptionalId FeverUsedUserId;

  bool InRareRateUpTerm = false;
  std::optional<DateTime> RareRateUpStartAt;
  OptionalId RareRateUpUserId;
  std::optional<DateTime> RareRateUpLastUsedAt;

  bool AppearingRareRaid = false;
  float RareRaidAppendRate = 0;
  OptionalId RareRaidSummonedUserId;
  int RareRaidDefeatedCount = 0;

  int RescueBossesCount = 0;  // the bosses that ask the guild for help, the player's own included

  One<User> FeverUsedUser;
  One<User> RareRateUpUser;

  static Rec<GuildRaid> GetGuildRaid() { return First(); }

  // Neither fever has an end, or runs, outside an event.
  std::optional<DateTime> ItemFeverEndAt() const;
  bool IsItemFever() const;
  std::optional<DateTime> RareBossFeverEndAt() const;
  // False once the rare boss has appeared.
  bool IsRareBossFever() const;

  // Another member's boss waits for help. The flag leaves out one more: the battle on screen.
  bool IsGuildMemberRescue(bool isGuildMemberRescueBattle) const;
  // How many of them wait, never below 0.
  int OtherMembersBossesWaiting(bool isGuildMemberRescueBattle) const;
};

}  // namespace olvane
