/*
 * Describes what a mission counts, how far, during which dates, and where it sits on a bingo
 * board. `Kind` and `Category` are stored as plain numbers, and the ENUM_COLUMN lines give them
 * named tests such as `IsBattleJoin` and `IsRookie`. `IsBattleMission` is built on those tests, as
 * is the choice of rookie missions in `UserMission`.
 */
#pragma once

#include <optional>
#include <string>

#include "model/core/ipage_link.h"
#include "model/core/record.h"

namespace olvane {

// The definition of a rookie mission, or of a panel or quiz of an event board.
struct Mission : Record<Mission>, IPageLink {
  // What the mission counts.
  NESTED_ENUM(KIND, Slime = 10, Boss = 20, BattleJoin = 40, BattleJoinChain = 41, BattleWin = 45, Combo = 50,
              ComboFront = 51, ComboBack = 52, Defeat = 60, DefeatAsFront = 61, DefeatAsBack = 62, DeckChange = 70,
              DeckChangeCardManually = 71, DeckChangeDragonManually = 72, DeckChangeSkillManually = 73, UserLevel = 80,
              UserLevelReach = 81, UserCostUp = 90, ItemSlimePowder = 100, CountGachap = 200, CountAp = 201,
              CountCheer = 202, CountPowerup = 203, CountEvolution = 204, CountHello = 205, CountGuildTalk = 206,
              CountGachalot = 207, CountCardDaemon = 211, CountCardHuman = 212, CountCardGod = 213, CountCardMax = 220,
              CountCardBurst = 221, CountPowerupBeast = 230, CountTrainingCard = 241, CountTrainingBeast = 242,
              CountReview = 300, Quiz = 400);
  // No explicit values are given, so the order sets the numbers that `Category` is matched
  // against; a new member belongs at the end.
  NESTED_ENUM(CATEGORY, Normal, Rookie, BingoPanel);

  std::string Label;
  int Level = 0;
  std::int64_t ParentId = 0;
  // Uses the numbers of MISSION_KIND, but that list has more members: 82, for example, has a name
  // there and none in this `KIND`.
  int Kind = 0;
  int Goal = 0;
  std::optional<int> Rarity;
  int Step = 0;
  int MaxStep = 0;
  std::string Unit;
  bool Daily = false;
  bool Weekly = false;
  bool OneTime = false;
  // `NextMissionDateTime` looks at this date alone; `EndAt` has no say in it.
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
  int Category = 0;
  std::string Description;
  std::int64_t BingoMissionBoardId = 0;
  int BingoMissionBoardLocation = 0;

  // Rewards and quiz are found by the `MissionId` in their own rows, whereas the board is found by
  // `BingoMissionBoardId` above.
  Many<struct MissionReward> MissionRewards;
  One<struct MissionQuiz> MissionQuiz;
  One<struct BingoMissionBoard> BingoMissionBoard;

  // When the next mission starts, if one is still to come.
  static std::optional<DateTime> NextMissionDateTime();

  // Repeats the members of `KIND` without their numbers; a member added there must be added here
  // too.
  ENUM_COLUMN(Kind, KIND, Slime, Boss, BattleJoin, BattleJoinChain, BattleWin, Combo, ComboFront, ComboBack, Defeat,
              DefeatAsFront, DefeatAsBack, DeckChange, DeckChangeCardManually, DeckChangeDragonManually,
              DeckChangeSkillManually, UserLevel, UserLevelReach, UserCostUp, ItemSlimePowder, CountGachap, CountAp,
              CountCheer, CountPowerup, CountEvolution, CountHello, CountGuildTalk, CountGachalot, CountCardDaemon,
              CountCardHuman, CountCardGod, CountCardMax, CountCardBurst, CountPowerupBeast, CountTrainingCard,
              CountTrainingBeast, CountReview, Quiz);
  ENUM_COLUMN(Category, CATEGORY, Normal, Rookie, BingoPanel);
  // True for kinds 40, 41 and 45 only; `Boss`, at 20, does not count as a battle mission.
  bool IsBattleMission() const { return IsBattleJoin() || IsBattleJoinChain() || IsBattleWin(); }
};

}  // namespace olvane
