#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

namespace DragonBattle {
class DragonBattleResultFlowPopup;
}  // namespace DragonBattle

template <>
struct ScreenOf<DragonBattle::DragonBattleResultFlowPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleResult";
};

}  // namespace olvane
