#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace olvane {

// Every value that the device keeps in the data folder, the preferences' and the save file's, by file and key ("save.db
// MaxMP"): its type and its bytes. Read beside the running game without writing.
using DeviceValues = std::map<std::string, std::string>;

inline DeviceValues KeptOnTheDevice() {
  DeviceValues values;
  for (const char* file : {"preferences.db", "save.db"}) {
    sqlite3* db = nullptr;
    const std::string path = (PrivateDataFolder() / file).string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 250);
      sqlite3_stmt* query = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM entries", -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
          const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
          const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 2));
          values[std::string(file) + " " + (key ? key : "")] =
              std::to_string(sqlite3_column_int(query, 1)) + ":" +
              std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(query, 2)));
        }
      }
      sqlite3_finalize(query);
    }
    sqlite3_close(db);
  }
  return values;
}

// The values that every answer may write anew: the tables that the server sent, and their versions.
inline bool IsTheServers(std::string_view key) {
  return key.starts_with("save.db model_") || key == "save.db versions";
}

// What a player chooses on a screen and keeps for the next time, as the kills choose it on its screen before their
// first start (`ChooseOnTheScreens`), which holds each of them to this list: every other value that the random taps
// leave on the device is the server's or says in tests/resilience/device_marks.txt why the game writes it itself.
inline constexpr std::string_view CHOSEN_ON_SCREENS[] = {
    "preferences.db Powerup.SkipEffect",
    "preferences.db Powerup.SkipEffectEvol",
    "preferences.db Powerup.SkipEffectLimitBreak",
    "preferences.db PowerupFeedAuto.CostMax",
    "preferences.db PowerupFeedAutoBeast.CostMin",
    "preferences.db Stamp.History",
    "preferences.db RookieSearchOrder",
    "preferences.db Audio.SEVolume",
    "preferences.db Audio.BGMVolume",
    "preferences.db GameSetting.StampSize",
    "save.db BeforeGuildBattleStart",
    "save.db GuildBattleStart",
    "save.db BeforeGuildBattleEnd",
    "save.db GuildBattleEnd",
    "save.db MaxMP",
    "save.db DragonGuerrilla",
    "save.db MonthlyPack",
    "save.db sort_PowerupCardFeed",
    "preferences.db GuildBattle.SkillSort0",
    "preferences.db GuildBattle.SkillSort1",
    "preferences.db GuildBattle.SkillSort2",
    "preferences.db last_powerup_card_long",
    "preferences.db last_powerup_feed_cards_long",
    "preferences.db last_beast_powerup_card_long",
    "preferences.db last_beast_powerup_feed_card_long",
    "preferences.db Present.SortOrder",
    "preferences.db SortKind",
    "preferences.db SortOrder",
    "preferences.db GuildSearchSearchOrderId",
    "preferences.db GuildSearchSort",
    "preferences.db UserSearchSearchOrderId",
    "preferences.db UserSearchSort",
    "preferences.db UnitSellSelectAuto.Level1",
    "preferences.db UnitSellSelectAuto.HasSkill",
    "preferences.db UnitSellSelectAuto.Evoled",
    "preferences.db UnitSellSelectAuto.R2",
    "preferences.db PowerupFeedAuto.SkillReactive",
    "preferences.db PowerupFeedAuto.CheckLv1",
    "preferences.db PowerupFeedAuto.RareUR",
    "preferences.db PowerupFeedAutoBeast.KindSub",
    "preferences.db PowerupFeedAutoBeast.ResonanceNo",
    "preferences.db PowerupFeedAutoBeast.CheckSame",
    "preferences.db GuildSearchRookie",
    "preferences.db GuildSearchFirstMoodId",
    "preferences.db GuildSearchSecondMoodId",
    "preferences.db GuildSearchGradeId",
    "preferences.db GuildSearchRatingId",
    "preferences.db GuildSearchAutoApproval",
    "preferences.db GuildSearchNeededAtkDfnSumId",
    "preferences.db GuildSearchNeededBattlePositionId",
    "preferences.db GuildSearchStayTermId",
    "preferences.db GuildSearchNeededUserCountId",
    "preferences.db GuildSearchSortButtonSpriteName",
    "preferences.db GuildSearchSortFrameName",
    "preferences.db UserSearchSortButtonSpriteName",
    "preferences.db UserSearchSortFrameName",
    "preferences.db UserSearchHighAttend2",
    "preferences.db UserSearchFirstAppealId",
    "preferences.db UserSearchSecondAppealId",
    "preferences.db UserSearchFirstMoodId",
    "preferences.db UserSearchSecondMoodId",
    "preferences.db UserSearchNeededAtkDfnSumId",
    "preferences.db UserSearchNeededBattlePositionId",
    "preferences.db UserSearchStayTermId",
    "preferences.db UserSearchNeededUserCountId",
    "preferences.db UserSearchHighAttend1",
    "preferences.db UserSearchHighAttend3",
    "preferences.db RookieLevel",
    "preferences.db HelloSelectSortKind",
    "preferences.db HelloSelectIds",
    "preferences.db IsIgnoreFollower",
    "preferences.db PowerupFeedAuto.SkillFront",
    "preferences.db PowerupFeedAuto.SkillBack",
    "preferences.db PowerupFeedAuto.RareN",
    "preferences.db PowerupFeedAuto.RareR",
    "preferences.db PowerupFeedAuto.RareSR",
    "preferences.db PowerupFeedAuto.RareLG",
    "preferences.db PowerupFeedAuto.CheckEvoled",
    "preferences.db PowerupFeedAuto.CheckNoSkill",
    "preferences.db PowerupFeedAuto.CostMin",
    "save.db sort_PowerupCardBase",
    "preferences.db last_inherit_card_long",
    "preferences.db last_inherit_feed_card_long",
    "preferences.db last_re_inherit_card_long",
    "preferences.db last_re_inherit_feed_card_long",
    "save.db sort_EvolBase",
    "save.db sort_LimitBreakBase",
    "save.db sort_BurstBase",
    "save.db sort_InheritBase",
    "save.db sort_InheritFeed",
    "save.db sort_ReInheritBase",
    "save.db sort_ReInheritFeed",
    "save.db sort_PowerupBeastBase",
    "save.db sort_LimitBreakBeastBase",
    "save.db sort_PowerupBeastFeed",
    "save.db sort_AutoPowerupCardBase",
    "save.db sort_DeckBeast",
    "save.db sort_DeckSubBeast",
    "save.db sort_DeckCard",
    "save.db sort_BoostCardBase",
    "save.db sort_BoostBeastBase",
    "save.db sort_SellCard",
    "save.db sort_SellBeast",
    "save.db sort_CardDictionary",
    "save.db sort_BeastDictionary",
    "save.db sort_SkillDictionary",
    "save.db sort_DeckSkill",
    "save.db sort_DeckSkillEdit",
    // Of the raid's world only.
    "preferences.db RaidEvent.SavedBattleUsePowderCount",
    "preferences.db RaidEvent.SavedBattleSupportGuildCheck",
    "preferences.db RaidEvent.SavedBattleSupportFollowCheck",
    "preferences.db RaidEvent.SavedBattleSupportAllCheck",
};

inline bool IsChosenOnAScreen(std::string_view key) {
  return std::ranges::find(CHOSEN_ON_SCREENS, key) != std::end(CHOSEN_ON_SCREENS);
}

// The key under which the device keeps a choice that names the preferences' key alone, or the save file's after
// "save.db ".
inline std::string DeviceKey(std::string_view kept) {
  return kept.starts_with("save.db ") ? std::string(kept) : "preferences.db " + std::string(kept);
}

}  // namespace olvane
