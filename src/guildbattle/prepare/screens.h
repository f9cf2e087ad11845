#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BattleJoinStampConfirmPopup;
class BattleJoinStampPopup;
class BattleResultDetailCountPopup;
class BattleRewardPopup;
class GuildBattleHistoryPage;
class GuildBattleLogFilterPopup;
class GuildBattleLogPage;
class GuildBattlePreparePage;
class GuildBattleSpecialRuleDetailPopup;
class HopeBackPage;

template <>
struct ScreenOf<BattleJoinStampConfirmPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/BattleJoinStamp/BattleJoinStampConfirmPopup";
};

template <>
struct ScreenOf<BattleJoinStampPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/BattleJoinStamp/BattleJoinStampPopup";
};

template <>
struct ScreenOf<BattleResultDetailCountPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattlePrepare/BattleResultDetailCountPopup";
};

template <>
struct ScreenOf<BattleRewardPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattlePrepare/BattleRewardPopup";
};

template <>
struct ScreenOf<GuildBattleHistoryPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleHistoryPage";
};

template <>
struct ScreenOf<GuildBattleLogFilterPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattleHistory/GuildBattleLogFilterPopup";
};

template <>
struct ScreenOf<GuildBattleLogPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleLogPage";
};

template <>
struct ScreenOf<GuildBattlePreparePage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattlePreparePage";
  static constexpr char SCENE[] = "01_Home";
};

template <>
struct ScreenOf<GuildBattleSpecialRuleDetailPopup> {
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_MULTI[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Multi";
  static constexpr char GUILD_BATTLE_SPECIAL_RULE_DETAIL_POPUP_SINGLE[] =
      "Prefab/GuildBattlePrepare/GuildBattleSpecialRuleDetailPopup_Single";
};

template <>
struct ScreenOf<HopeBackPage> {
  static constexpr char PATH[] = "Prefab/Page/HopeBackPage";
};

}  // namespace olvane
