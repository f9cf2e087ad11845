#pragma once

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
};

template <>
struct ScreenOf<StatusAllocateFinishPopup> {
  static constexpr char PATH[] = "Prefab/StatusAllocate/StatusAllocateFinishPopup";
};

template <>
struct ScreenOf<StatusAllocatePage> {
  static constexpr char PATH[] = "Prefab/Page/StatusAllocatePage";
};

template <>
struct ScreenOf<StatusResetConfirmPopup> {
  static constexpr char PATH[] = "Prefab/StatusAllocate/StatusResetConfirmPopup";
};

template <>
struct ScreenOf<StatusResetFinishPopup> {
  static constexpr char PATH[] = "Prefab/StatusAllocate/StatusResetFinishPopup";
};

}  // namespace olvane
