#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmGiveUpPopup;
class ConfirmRegainStaminaPopup;
class DragonBattleMapPage;
class DragonBattlePreparePage;

SCREEN_PATH(ConfirmGiveUpPopup, "Prefab/DragonBattle/ConfirmGiveUpPopup");
SCREEN_PATH(ConfirmRegainStaminaPopup, "Prefab/HomeQuest/Popup/ConfirmRegainStaminaPopup");

template <>
struct ScreenOf<DragonBattleMapPage> {
  static constexpr char PATH[] = "Prefab/Page/DragonMapPage";
  static constexpr char SCENE[] = "NewHomeBossMap";
};

template <>
struct ScreenOf<DragonBattlePreparePage> {
  static constexpr char PATH[] = "Prefab/Page/DragonBattlePreparePage";
  static constexpr char SCENE[] = "DragonBattlePrepare";
};

}  // namespace olvane
