#pragma once

#include "model/items/item_use.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class LimitBreakDetailPopup;
class SelectSkillLimitPopup;
class UnitDetailPopup;
struct IUnit;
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
template <>
struct ScreenOf<UnitDetailPopup> {
  static constexpr char PATH[] = "Prefab/UnitDetailPopup/UnitDetailPopup";
  struct Args {
    // The player's own unit, when it is one of theirs, and what unit it is; a unit of the game's tables alone leaves
    // the first empty. With no unit the popup closes at once.
    Rec<IUserUnit> userUnit;
    Rec<IUnit> unit;
  };
};

}  // namespace olvane
