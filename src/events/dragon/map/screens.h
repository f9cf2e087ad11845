#pragma once

#include <functional>
#include <optional>
#include <string>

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
template <>
struct ScreenOf<DragonBattleMapPage> {
  static constexpr char PATH[] = "Prefab/Page/DragonMapPage";
  static constexpr char SCENE[] = "NewHomeBossMap";
  struct Args {
    // After a lost battle, the dragon that got away: the map says so as it opens.
    std::optional<std::string> defeatedDragonName;
  };
};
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
