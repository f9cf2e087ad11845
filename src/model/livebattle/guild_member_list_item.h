#pragma once

#include "model/core/record.h"

namespace olvane {

// One row of a battle's member lists, of either guild.
struct GuildMemberListItem : Record<GuildMemberListItem> {
  // One of the member's dragon breaks.
  struct HeartInfo : Record<HeartInfo> {
    int Level = 0;
    std::int64_t UserId = 0;
    std::int64_t UserBeastId = 0;
    std::int64_t HeartId = 0;
    int ActualLatencySecs = 0;
    int ActualReactionSecs = 0;
    std::int64_t BeastId = 0;
  };

  // One of the member's sub breaks.
  struct SubbreakInfo : Record<SubbreakInfo> {
    int Level = 0;
    std::int64_t UserBeastId = 0;
    std::int64_t SubbreakId = 0;
    std::int64_t BeastId = 0;
  };

  // A list names each member once.
  std::optional<std::int64_t> ListKey() const override { return GuildUserId; }

  std::int64_t GuildUserId = 0;
  std::int64_t LeaderCardId = 0;
  PlayerText Label;
  DateTime AccessAt;
  int Ap = 0;
  int MaxAp = 0;
  int TotalAtkDfn = 0;
  bool Joined = false;
  bool Hearted = false;  // has used a dragon break in this battle
  bool Subbreaked = false;
  bool Cheered = false;  // by the player
  int Index = 0;         // the position, from 0
  bool IsRookie = false;
  bool WantBack = false;
  // Both by ascending id of the break.
  RecList<HeartInfo> Hearts;
  RecList<SubbreakInfo> Subbreaks;

  void OnFilled() override;

 private:
  void HeartsOrderByHeartId();
  void SubbreaksOrderBySubbreakId();
};

}  // namespace olvane
