#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BattleJoinStampConfirmPopup;
class BattleJoinStampPopup;
struct UserGuildBattleStamp;
class BattleResultDetailCountPopup;
class BattleRewardPopup;
class GuildBattleHistoryPage;
class GuildBattleLogFilterPopup;
class GuildBattleLogPage;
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
SCREEN_PATH(BattleResultDetailCountPopup, "Prefab/GuildBattlePrepare/BattleResultDetailCountPopup");
SCREEN_PATH(BattleRewardPopup, "Prefab/GuildBattlePrepare/BattleRewardPopup");
SCREEN_PATH(GuildBattleHistoryPage, "Prefab/Page/GuildBattleHistoryPage");
SCREEN_PATH(GuildBattleLogFilterPopup, "Prefab/GuildBattleHistory/GuildBattleLogFilterPopup");
SCREEN_PATH(GuildBattleLogPage, "Prefab/Page/GuildBattleLogPage");
SCREEN_IN_SCENE(GuildBattlePreparePage, "Prefab/Page/GuildBattlePreparePage", "01_Home");
// Given to the preparations by a way in that the server has just told that no battle runs: the page then stays once,
// whatever the player's own record says of a battle. Sent back to the battle on the record's word, the player went
// from the one scene to the other and back for as long as the record said the battle was on.
inline constexpr char PREPARE_PARAM_NO_BATTLE_RUNNING[] = "ParamNoBattleRunning";

template <>
struct ScreenOf<GuildBattleSpecialRuleDetailPopup> {
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_MULTI[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Multi";
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_SINGLE[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Single";
};

SCREEN_PATH(HopeBackPage, "Prefab/Page/HopeBackPage");

}  // namespace olvane
