#pragma once

#include "model/items/item_use.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class UseItemPopup;
struct UserCardSkill;

template <>
struct ScreenOf<UseItemPopup> {
  static constexpr char PATH[] = "Prefab/UseItem/UseItemPopup";
  struct Args {
    ItemUse use;
    // The skills that a cap item would raise.
    RecList<UserCardSkill> limitSkills;
  };
};

}  // namespace olvane
