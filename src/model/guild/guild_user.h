#pragma once

#include "model/core/record.h"
#include "model/guild/guild_battle_rank.h"

namespace olvane {

// A member of a guild. Days have three battle slots, numbered from 1.
struct GuildUser : Record<GuildUser> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  PlayerText Label;
  int Level = 0;
  DateTime Joinday;
  std::int64_t LeaderCardId = 0;
  int AtkDfnSum = 0;  // without the rookie bonus
  DateTime LoginAt;
  bool IsRookie = false;
  bool Leader = false;  // the guild's master
  int ServeP = 0;       // contribution points
  std::int64_t UserId = 0;
  std::int64_t GuildId = 0;
  std::optional<DateTime> LastBattledAt;
  std::optional<DateTime> LastHeartedAt;
  std::optional<DateTime> LastSubbreakBootAt;
  int CurrentBattlesCount = 0;  // how many of the attendance flags count
  // The standing wish to stay out of the front line, for each slot.
  bool WantBackSide1 = false;
  bool WantBackSide2 = false;
  bool WantBackSide3 = false;
  bool Attend0 = false;
  bool Attend1 = false;
  bool Attend2 = false;
  bool Attend3 = false;
  bool Attend4 = false;
  bool Attend5 = false;
  bool Attend6 = false;
  bool Attend7 = false;
  bool Attend8 = false;
  bool Attend9 = false;
  bool Notified = false;
  bool Known = false;

  One<struct User> User;
  One<struct Guild> Guild;
  One<struct GuildPosition> GuildPosition;
  Many<struct DailyWantBack> DailyWantBacks;
  One<struct Card> LeaderCard;

  // The power with the rookie bonus, by which members are listed and ranked.
  int AtkDfnSumAdd() const;
  bool IsRookiePowerBonus() const;

  // The standing within the guild; none when the guild is not known. Equals share a rank. An answer may give these
  // outright, for a member whose guild mates it leaves out.
  std::optional<int> AtkDfnRank() const;
  std::optional<int> ServePRank() const;
  // What is lacking to the next stronger member.
  std::optional<int> AtkDfnDelta() const;
  bool IsAce() const;
  void SetAtkDfnRank(int rank) { givenAtkDfnRank = rank; }
  void SetServePRank(int rank) { givenServePRank = rank; }
  void SetAtkDfnDelta(int delta) { givenAtkDfnDelta = delta; }
  void SetIsAce(bool isAce) { givenIsAce = isAce; }

  bool Attend(int index) const;
  // In percent.
  int CurrentAttendRate() const;

  // A master must first hand over a guild that has other members.
  bool IsMoveableOtherGuild() const;
  // The master or a sub-master.
  bool HasGuildMasterRole() const;

  // Since the start of the player's current battle.
  bool IsHeartUsed() const;
  bool IsSubbreakUsed() const;
  bool IsBattleJoined() const;

  Rec<DailyWantBack> TodayWantBack() const;
  Rec<DailyWantBack> TomorrowWantBack() const;
  bool IsWantBackToday1() const { return WantsBack(1, TodayWantBack()); }
  bool IsWantBackToday2() const { return WantsBack(2, TodayWantBack()); }
  bool IsWantBackToday3() const { return WantsBack(3, TodayWantBack()); }
  bool IsWantBackTomorrow1() const { return WantsBack(1, TomorrowWantBack()); }
  bool IsWantBackTomorrow2() const { return WantsBack(2, TomorrowWantBack()); }
  bool IsWantBackTomorrow3() const { return WantsBack(3, TomorrowWantBack()); }

  GuildBattleRank ExpectRankToday(int battleNum) const;
  GuildBattleRank ExpectRankTomorrow(int battleNum) const;
  GuildBattleRank ExpectRankWithoutDaily(int battleNum) const;

 private:
  using DayRow = Rec<DailyWantBack> (GuildUser::*)() const;

  Rec<DailyWantBack> WantBackOn(DateTime day) const;
  bool WantsBack(int battleNum, const Rec<DailyWantBack>& day) const;
  GuildBattleRank ExpectRank(int battleNum, DayRow dayRow) const;

  std::optional<int> givenAtkDfnRank;
  std::optional<int> givenServePRank;
  std::optional<int> givenAtkDfnDelta;
  std::optional<bool> givenIsAce;
};

}  // namespace olvane
