#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmGiveUpPopup;
class ConfirmRegainStaminaPopup;
class DragonBattleMapPage;
class DragonBattlePreparePage;

template <>
struct ScreenOf<ConfirmGiveUpPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/ConfirmGiveUpPopup";
};

template <>
struct ScreenOf<ConfirmRegainStaminaPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/ConfirmRegainStaminaPopup";
};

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
