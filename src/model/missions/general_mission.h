#pragma once

#include <string>

#include "model/core/ipage_link.h"
#include "model/core/record.h"

namespace olvane {

// The definition of a daily or weekly mission, or of a panel of a bingo board.
struct GeneralMission : Record<GeneralMission>, IPageLink {
  // What the mission counts.
  NESTED_ENUM(KIND, Slime = 10, Boss = 20, BattleJoin = 40, BattleJoinChain = 41, BattleWin = 45, Combo = 50,
              ComboFront = 51, ComboBack = 52, Defeat = 60, DefeatAsFront = 61, DefeatAsBack = 62, DeckChange = 70,
              DeckChangeCardManually = 71, DeckChangeDragonManually = 72, DeckChangeSkillManually = 73, UserLevel = 80,
              UserLevelReach = 81, UserAtkDfnSumReach = 82, UserCostUp = 90, ItemSlimePowder = 100, CountGachap = 200,
              CountAp = 201, CountCheer = 202, CountPowerup = 203, CountEvolution = 204, CountHello = 205,
              CountGuildTalk = 206, CountGachalot = 207, CountGetRareMedal = 208, CountCardDaemon = 211,
              CountCardHuman = 212, CountCardGod = 213, CountCardMax = 220, CountCardBurst = 221,
              CountEvolveCardSr = 222, CountPowerupBeast = 230, CountTrainingCard = 241, CountTrainingBeast = 242,
              CountEvolveDragon = 243, CountBeatDragonSr = 251, CountGachalotNormal = 260, CountGachalotExtra = 261,
              CountGachalotExtream = 262, CountGachalotRareGacha = 263, CountGachalotSrGacha = 264,
              CountGachalotSr13Gacha = 265, CountGachalotUr10Gacha = 266, CountGachalotUr30Gacha = 267,
              CountReview = 300, Quiz = 400, ReachLevelupSlimeAp = 501, DailyMissionCount = 600,
              CompleteDailyMission = 601, CompleteWeeklyMission = 602, CompleteSeasonMission = 603);
  NESTED_ENUM(CATEGORY, Normal, Rookie, BingoPanel);

  std::string Label;
  int Kind = 0;
  std::string Unit;
  int Goal = 0;
  int Category = 0;
  std::int64_t BingoMissionBoardId = 0;
  int BingoMissionBoardLocation = 0;
  std::string Description;

  Many<struct GeneralMissionReward> GeneralMissionRewards;
  One<struct MissionQuiz> MissionQuiz;
  One<struct BingoMissionBoard> BingoMissionBoard;

  ENUM_COLUMN(Kind, KIND, Slime, Boss, BattleJoin, BattleJoinChain, BattleWin, Combo, ComboFront, ComboBack, Defeat,
              DefeatAsFront, DefeatAsBack, DeckChange, DeckChangeCardManually, DeckChangeDragonManually,
              DeckChangeSkillManually, UserLevel, UserLevelReach, UserAtkDfnSumReach, UserCostUp, ItemSlimePowder,
              CountGachap, CountAp, CountCheer, CountPowerup, CountEvolution, CountHello, CountGuildTalk, CountGachalot,
              CountGetRareMedal, CountCardDaemon, CountCardHuman, CountCardGod, CountCardMax, CountCardBurst,
              CountEvolveCardSr, CountPowerupBeast, CountTrainingCard, CountTrainingBeast, CountEvolveDragon,
              CountBeatDragonSr, CountGachalotNormal, CountGachalotExtra, CountGachalotExtream, CountGachalotRareGacha,
              CountGachalotSrGacha, CountGachalotSr13Gacha, CountGachalotUr10Gacha, CountGachalotUr30Gacha, CountReview,
              Quiz, ReachLevelupSlimeAp, DailyMissionCount, CompleteDailyMission, CompleteWeeklyMission,
              CompleteSeasonMission);
  ENUM_COLUMN(Category, CATEGORY, Normal, Rookie, BingoPanel);
  bool IsBattleMission() const { return IsBattleJoin() || IsBattleJoinChain() || IsBattleWin(); }
};

}  // namespace olvane
