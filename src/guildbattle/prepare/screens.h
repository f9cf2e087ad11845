#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/enum.h"
#include "model/core/pager.h"
#include "model/livebattle/guild_battles_api.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class BattleJoinStampConfirmPopup;
class BattleJoinStampPopup;
struct UserGuildBattleStamp;
class BattleResultDetailCountPopup;
struct GuildBattleHistory;
struct GuildBattleRewardItem;
class BattleRewardPopup;
class GuildBattleHistoryPage;
struct GuildBattleSpecialRuleSchedule;
class GuildBattleLogFilterPopup;
class GuildBattleLogPage;
struct GuildBattleLog;
class GuildBattlePreparePage;
class GuildBattleSpecialRuleDetailPopup;
class HopeBackPage;

SCREEN_PATH(BattleJoinStampConfirmPopup, "Prefab/HomeQuest/BattleJoinStamp/BattleJoinStampConfirmPopup");
template <>
struct ScreenOf<BattleJoinStampPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/BattleJoinStamp/BattleJoinStampPopup";
  struct Args {
    // The card of battles joined, as it stands after the last; none closes the popup.
    Rec<UserGuildBattleStamp> stamp;
  };
};
template <>
struct ScreenOf<BattleResultDetailCountPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattlePrepare/BattleResultDetailCountPopup";
  struct Args {
    // The battle shown; none leaves the popup as its template has it.
    Rec<GuildBattleHistory> guildBattleHistory;
    // What the player received from it.
    RecList<GuildBattleRewardItem> itemRewards;
    // Whether the battle's MVPs are shown, and the buttons to the enemy guild and to the battle's details.
    bool mvpView = false;
    bool addButtons = false;
  };
};
SCREEN_PATH(BattleRewardPopup, "Prefab/GuildBattlePrepare/BattleRewardPopup");
template <>
struct ScreenOf<GuildBattleHistoryPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleHistoryPage";
  struct Args {
    // Whose battles are listed: the guild of this id, or with none the player's own.
    std::int64_t guildId = 0;
  };
};
template <>
struct ScreenOf<GuildBattleLogFilterPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattleHistory/GuildBattleLogFilterPopup";
  // What the player chose to see, as the log's request sends it.
  using FilterParam = GuildBattlesApi::LogFilter;
  using FilterDelegate = std::function<void(FilterParam)>;
  struct Args {
    // Given the filter that the player decides on.
    FilterDelegate setFilterDelegate;
  };
};
template <>
struct ScreenOf<GuildBattleLogPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleLogPage";
  NESTED_ENUM(TYPE, Normal = 0, King = 1);
  struct Args {
    // The battle whose log is shown.
    std::int64_t guildBattleId = 0;
    // Its first page, where the opener has fetched it already; else the page fetches it.
    std::optional<Pager<GuildBattleLog>> pager;
    // A king battle's log has no filter.
    TYPE type = TYPE::Normal;
  };
};
template <>
struct ScreenOf<GuildBattlePreparePage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattlePreparePage";
  static constexpr char SCENE[] = "01_Home";
  struct Args {
    // Given by a way in that the server has just told that no battle runs: the page then stays once, whatever the
    // player's own record says of a battle. Sent back to the battle on the record's word, the player went from the one
    // scene to the other and back for as long as the record said the battle was on.
    bool noBattleRunning = false;
    // Where a battle's answer that cannot be had leads: to the title, rather than staying on the page before.
    bool goToTitleOnError = false;
  };
};

template <>
struct ScreenOf<GuildBattleSpecialRuleDetailPopup> {
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_MULTI[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Multi";
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_SINGLE[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Single";
  struct Args {
    // The schedule whose rules are listed, the tenth first; none lists nothing.
    Rec<GuildBattleSpecialRuleSchedule> schedule;
  };
};

SCREEN_PATH(HopeBackPage, "Prefab/Page/HopeBackPage");

}  // namespace olvane
