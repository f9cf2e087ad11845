#pragma once

#include "framework/prefs_keys.h"
#include "model/preferences/preference.h"

// What the player has read, seen and chosen among others: the guild, its battles, messages, follows, stamps, presents.
namespace olvane::Setting {

struct Guild {
  // The newest guild message read: the live battle's chat keeps the same one.
  PREFERENCE(HappenedUnixTime, LastCheckedGuildMessageUnixTime, KsConst::PREFS_KEY_LAST_MESSAGE_UNIX_TIME);
};

// The newest message read in each tab of the message box.
struct MesseageComment {
  PREFERENCE(Long, LastCheckedGuildMemberMessageId, "MesseageComent.LastCheckedGuildMemberMessageId");
  PREFERENCE(Long, LastCheckedFriendMemberMessageId, "MesseageComent.LastCheckedFriendMemberMessageId");
  PREFERENCE(Long, LastCheckedOtherMemberMessageId, "MesseageComent.LastCheckedOtherMemberMessageId");
};

// The follow list and the greeting popup.
struct Fav {
  PREFERENCE(Bool, IsIgnoreFollower, "IsIgnoreFollower");
  PREFERENCE(Int, SortKind, "SortKind");
  // True is descending.
  PREFERENCE(Bool, SortOrder, "SortOrder");
  PREFERENCE(LongList, HelloSelectIds, "HelloSelectIds");
  PREFERENCE(LongList, HelloSelectGuildIds, "HelloSelectGuildIds");
  PREFERENCE(Int, HelloSelectSortKind, "HelloSelectSortKind");
  // Whom the player greeted in the game day of the last greeting: each player's id, then the greeting's ticks.
  PREFERENCE(LongList, GreetedToday, "Fav.GreetedToday");
};

struct Stamp {
  static constexpr int HISTORY_MAX = 16;
  // Newest first.
  PREFERENCE(LongList, StampHistoryIds, "Stamp.History");
};

struct Present {
  // 1 is descending.
  PREFERENCE(Int, SortOrder, "Present.SortOrder", 1);
};

struct GuildRegionBattle {
  PREFERENCE(Int, ShowedDistributeEffectEventId, "GuildRegionBattle.ShowedEventDistributeEffect");
  PREFERENCE(Instant, ShowedBattleResultEffectBattleDateTime, "GuildRegionBattle.ShowedEventBattleResultEffect");
  PREFERENCE(LongList, ShowedOwningUnionIdList, "GuildRegionBattle.ShowedEventBattleOwningUnionId");
  PREFERENCE(LongList, ShowedUnionContestPointTotalList, "GuildRegionBattle.ShowedEventBattleUnionContestPSum");
  PREFERENCE(Ticks, ShowedAttackedBattleDateTime, "GuildRegionBattle.ShowedEventBattleAttackedBattleDate");
  PREFERENCE(Long, ShowedAttackedRegionId, "GuildRegionBattle.ShowedEventBattleAttackedRegionId");

  PREFERENCE(Long, LastCheckedTalkPopupUnixTime, "GuildRegionBattleLastCheckedTalkPopupUnixTime");
  PREFERENCE(Long, LastCheckedUnionMessageId, "GuildRegionBattleLastCheckedUnionMessageId");
  PREFERENCE(Long, LastCheckedUnionAuthorityMessageId, "GuildRegionBattleLastCheckedUnionAuthorityMessageId");
  PREFERENCE(Long, LastCheckedUnionTacticsUnixTime, "GuildRegionBattleLastCheckedUnionTacticsUnixTime");
};

// How often each lesson page was opened.
struct GuildBattleLesson {
  PREFERENCE(SavedInt, BattleLEsson1Count, "battle_lesson_1_count_key");
  PREFERENCE(SavedInt, BattleLEsson2Count, "battle_lesson_2_count_key");
  static void AddBattleLesson1Count() { SetBattleLEsson1Count(BattleLEsson1Count() + 1); }
  static void AddBattleLesson2Count() { SetBattleLEsson2Count(BattleLEsson2Count() + 1); }
};

// The king battle event in which each hint was last shown.
struct GuildBattleEventKing {
  PREFERENCE(Int, ShowedHintAngryGuildBattleEventKingId, "GuildBattleEventKing.HintAngry", -1);
  PREFERENCE(Int, ShowedHintAssaultBarrierGuildBattleEventKingId, "GuildBattleEventKing.HintAssaultBarrier", -1);
  PREFERENCE(Int, ShowedHintMagicBarrierGuildBattleEventKingId, "GuildBattleEventKing.HintMagicBarrier", -1);
  PREFERENCE(Int, ShowedHintBreakGuildBattleEventKingId, "GuildBattleEventKing.HintBreak", -1);
};

}  // namespace olvane::Setting
