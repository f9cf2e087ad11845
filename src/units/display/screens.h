#pragma once

#include "model/items/item_use.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class LimitBreakDetailPopup;
class SelectSkillLimitPopup;
class UnitDetailPopup;
struct IUserUnit;
struct UserCardSkill;

template <>
struct ScreenOf<LimitBreakDetailPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakDetailPopup";
  struct Args {
    // The unit whose limit breaks are listed; none shows nothing.
    Rec<IUserUnit> userUnit;
  };
};
template <>
struct ScreenOf<SelectSkillLimitPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/SelectSkillLimitPopup";
  struct Args {
    // Of an orb.
    ItemUse use;
    // Those whose cap the item would raise, to choose from.
    RecList<UserCardSkill> skills;
  };
};
SCREEN_PATH(UnitDetailPopup, "Prefab/UnitDetailPopup/UnitDetailPopup");

}  // namespace olvane
