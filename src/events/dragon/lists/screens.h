#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

namespace DragonBattle {
class DragonBattleMissionListPopup;
class EncountDragonPatternPopup;
}  // namespace DragonBattle

template <>
struct ScreenOf<DragonBattle::DragonBattleMissionListPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleMissionListPopup";
};

template <>
struct ScreenOf<DragonBattle::EncountDragonPatternPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/EncountDragonPatternPopup";
};

}  // namespace olvane
