#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleEventKingHeroPopup;
class GuildBattleEventKingPage;
class GuildBattleSkillSelectPopupForEventKing;
class PopupCtrlForGuildBattleEventKing;

// The popups that the king's battle hub keeps made from its templates are given the hub itself: they move its gauges
// into their own head, and host their routines on it.
template <>
struct ScreenOf<GuildBattleEventKingHeroPopup> {
  struct Args {
    Ref<PopupCtrlForGuildBattleEventKing> hub;
  };
};
template <>
struct ScreenOf<GuildBattleSkillSelectPopupForEventKing> {
  struct Args {
    Ref<PopupCtrlForGuildBattleEventKing> hub;
  };
};

template <>
struct ScreenOf<GuildBattleEventKingPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleEventKingPage";
  // The king's battle is shown in the scene of its king's kind.
  static constexpr char VUVEVU_SCENE[] = "GuildBattleEventKing";
  static constexpr char ATLAS_SCENE[] = "GuildBattleEventKing2";
  struct Args {
    // Where a battle that cannot be read leads: to the title, rather than staying on the page before.
    bool goToTitleOnError = false;
  };
};

}  // namespace olvane
