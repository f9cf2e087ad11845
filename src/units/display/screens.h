#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class LimitBreakDetailPopup;
class SelectSkillLimitPopup;
class UnitDetailPopup;

template <>
struct ScreenOf<LimitBreakDetailPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakDetailPopup";
};

template <>
struct ScreenOf<SelectSkillLimitPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/SelectSkillLimitPopup";
};

template <>
struct ScreenOf<UnitDetailPopup> {
  static constexpr char PATH[] = "Prefab/UnitDetailPopup/UnitDetailPopup";
};

}  // namespace olvane
