#pragma once

#include "base/enum.h"

namespace olvane {

// What a mission counts. The daily, weekly, bingo and season missions count the same things under the same numbers.
NAMED_ENUM(MISSION_KIND, Slime = 10, Boss = 20, BattleJoin = 40, BattleJoinChain = 41, BattleWin = 45, Combo = 50,
           ComboFront = 51, ComboBack = 52, Defeat = 60, DefeatAsFront = 61, DefeatAsBack = 62, DeckChange = 70,
           DeckChangeCardManually = 71, DeckChangeDragonManually = 72, DeckChangeSkillManually = 73, UserLevel = 80,
           UserLevelReach = 81, UserAtkDfnSumReach = 82, UserCostUp = 90, ItemSlimePowder = 100, CountGachap = 200,
           CountAp = 201, CountCheer = 202, CountPowerup = 203, CountEvolution = 204, CountHello = 205,
           CountGuildTalk = 206, CountGachalot = 207, CountGetRareMedal = 208, CountCardDaemon = 211,
           CountCardHuman = 212, CountCardGod = 213, CountCardMax = 220, CountCardBurst = 221, CountEvolveCardSr = 222,
           CountPowerupBeast = 230, CountTrainingCard = 241, CountTrainingBeast = 242, CountEvolveDragon = 243,
           CountBeatDragonSr = 251, CountGachalotNormal = 260, CountGachalotExtra = 261, CountGachalotExtream = 262,
           CountGachalotRareGacha = 263, CountGachalotSrGacha = 264, CountGachalotSr13Gacha = 265,
           CountGachalotUr10Gacha = 266, CountGachalotUr30Gacha = 267, CountReview = 300, Quiz = 400,
           ReachLevelupSlimeAp = 501, DailyMissionCount = 600, CompleteDailyMission = 601, CompleteWeeklyMission = 602,
           CompleteSeasonMission = 603);

// Which list a mission stands in.
NAMED_ENUM(MISSION_CATEGORY, Normal, Rookie, BingoPanel);

}  // namespace olvane

// The members of MISSION_KIND, for a record's `ENUM_COLUMN(Kind, KIND, MISSION_KIND_MEMBERS)`.
#define MISSION_KIND_MEMBERS                                                                                           \
  Slime, Boss, BattleJoin, BattleJoinChain, BattleWin, Combo, ComboFront, ComboBack, Defeat, DefeatAsFront,            \
      DefeatAsBack, DeckChange, DeckChangeCardManually, DeckChangeDragonManually, DeckChangeSkillManually, UserLevel,  \
      UserLevelReach, UserAtkDfnSumReach, UserCostUp, ItemSlimePowder, CountGachap, CountAp, CountCheer, CountPowerup, \
      CountEvolution, CountHello, CountGuildTalk, CountGachalot, CountGetRareMedal, CountCardDaemon, CountCardHuman,   \
      CountCardGod, CountCardMax, CountCardBurst, CountEvolveCardSr, CountPowerupBeast, CountTrainingCard,             \
      CountTrainingBeast, CountEvolveDragon, CountBeatDragonSr, CountGachalotNormal, CountGachalotExtra,               \
      CountGachalotExtream, CountGachalotRareGacha, CountGachalotSrGacha, CountGachalotSr13Gacha,                      \
      CountGachalotUr10Gacha, CountGachalotUr30Gacha, CountReview, Quiz, ReachLevelupSlimeAp, DailyMissionCount,       \
      CompleteDailyMission, CompleteWeeklyMission, CompleteSeasonMission
