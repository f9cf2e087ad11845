#pragma once

#include <cstdint>
#include <functional>

#include "base/rec.h"

namespace olvane {

struct IUserUnit;
struct UserItem;

// Growth items about to be spent on a unit: what the popups that ask before it are opened with.
struct ItemUse {
  Rec<IUserUnit> unit;
  Rec<UserItem> item;
  int amount = 0;
  // Told the items, their number and the one skill whose cap is raised (else 0) once the player decides; the popup
  // stays open, and the caller closes it.
  std::function<void(Rec<UserItem> item, int amount, std::int64_t skillId)> onDecide;
};

}  // namespace olvane
