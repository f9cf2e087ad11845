#pragma once

#include <array>
#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class StatusAllocateConfirmPopup;
class StatusAllocateFinishPopup;
class StatusAllocatePage;
class StatusResetConfirmPopup;
class StatusResetFinishPopup;

template <>
struct ScreenOf<StatusAllocateConfirmPopup> {
  static constexpr char PATH[] = "Prefab/StatusAllocate/StatusAllocateConfirmPopup";
  struct Args {
    // The points to add to each ceiling, in the order of `AllocatePoint::ALLOCATE_TYPE`, and whether the game chose
    // them.
    std::array<int, 4> costs{};
    bool isAuto = false;
    // Told once the server has taken them.
    std::function<void()> onAllocated;
  };
};
SCREEN_PATH(StatusAllocateFinishPopup, "Prefab/StatusAllocate/StatusAllocateFinishPopup");
SCREEN_PATH(StatusAllocatePage, "Prefab/Page/StatusAllocatePage");
template <>
struct ScreenOf<StatusResetConfirmPopup> {
  static constexpr char PATH[] = "Prefab/StatusAllocate/StatusResetConfirmPopup";
  struct Args {
    // Told once the server has reset the ceilings.
    std::function<void()> onReset;
  };
};
SCREEN_PATH(StatusResetFinishPopup, "Prefab/StatusAllocate/StatusResetFinishPopup");

}  // namespace olvane
