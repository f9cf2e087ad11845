#pragma once

#include <cstdint>

#include "shell/pages/screen_of.h"

namespace olvane {

namespace DragonBattle {
class DragonBattleMissionListPopup;
class EncountDragonPatternPopup;
}  // namespace DragonBattle

template <>
struct ScreenOf<DragonBattle::DragonBattleMissionListPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleMissionListPopup";
  struct Args {
    // The area whose field shows behind the list.
    std::int64_t mapId = 0;
  };
};

template <>
struct ScreenOf<DragonBattle::EncountDragonPatternPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/EncountDragonPatternPopup";
  struct Args {
    // The area whose dragons are listed.
    std::int64_t mapId = 0;
  };
};

}  // namespace olvane
