#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleHeartPopup;
class GuildBattleJoinNotificationPopup;
class GuildBattlePage;
class MemberHeartsPopup;
class MemberListPopup;
class MemberRankPopup;

template <>
struct ScreenOf<GuildBattleHeartPopup> {
  static constexpr char HEART_POPUP_MULTI[] = "Prefab/GuildBattle/UI/HeartPopup_Multi";
  static constexpr char HEART_POPUP_SINGLE[] = "Prefab/GuildBattle/UI/HeartPopup_Single";
  static constexpr char HEART_POPUP_SUB_SELECT[] = "Prefab/GuildBattle/UI/Popup/HeartPopup_SubSlect";
};

template <>
struct ScreenOf<GuildBattleJoinNotificationPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattle/UI/GuildBattleJoinNotificationPopup";
};

template <>
struct ScreenOf<GuildBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattlePage";
  static constexpr char SCENE[] = "GuildBattle";
};

template <>
struct ScreenOf<MemberHeartsPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattle/UI/MemberHeartsPopup";
};

template <>
struct ScreenOf<MemberListPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattle/UI/MemberListPopup";
};

template <>
struct ScreenOf<MemberRankPopup> {
  static constexpr char PATH[] = "Prefab/GuildBattlePrepare/MemberRankPopup";
};

}  // namespace olvane
