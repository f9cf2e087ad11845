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

SCREEN_PATH(GuildBattleJoinNotificationPopup, "Prefab/GuildBattle/UI/GuildBattleJoinNotificationPopup");
SCREEN_IN_SCENE(GuildBattlePage, "Prefab/Page/GuildBattlePage", "GuildBattle");
SCREEN_PATH(MemberHeartsPopup, "Prefab/GuildBattle/UI/MemberHeartsPopup");
SCREEN_PATH(MemberListPopup, "Prefab/GuildBattle/UI/MemberListPopup");
SCREEN_PATH(MemberRankPopup, "Prefab/GuildBattlePrepare/MemberRankPopup");

}  // namespace olvane
