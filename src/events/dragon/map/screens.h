#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

struct DragonBattleMap;

class ConfirmGiveUpPopup;
class ConfirmRegainStaminaPopup;
class DragonBattleMapPage;
class DragonBattlePreparePage;

// Opened by no screen: the chase preparation page gives a chase up with a dialog of its own, by the dragon
// battle's request.
SCREEN_PATH(ConfirmGiveUpPopup, "Prefab/DragonBattle/ConfirmGiveUpPopup");
template <>
struct ScreenOf<ConfirmRegainStaminaPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/ConfirmRegainStaminaPopup";
  struct Args {
    // After the potion has been drunk.
    std::function<void()> onRegainStamina;
  };
};
SCREEN_IN_SCENE(DragonBattleMapPage, "Prefab/Page/DragonMapPage", "NewHomeBossMap");
template <>
struct ScreenOf<DragonBattlePreparePage> {
  static constexpr char PATH[] = "Prefab/Page/DragonBattlePreparePage";
  static constexpr char SCENE[] = "DragonBattlePrepare";
  struct Args {
    // The area searched, or where the chased dragon got away.
    Rec<DragonBattleMap> map;
  };
};

}  // namespace olvane
