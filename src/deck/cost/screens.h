#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class StatusAllocateConfirmPopup;
class StatusAllocateFinishPopup;
class StatusAllocatePage;
class StatusResetConfirmPopup;
class StatusResetFinishPopup;

SCREEN_PATH(StatusAllocateConfirmPopup, "Prefab/StatusAllocate/StatusAllocateConfirmPopup");
SCREEN_PATH(StatusAllocateFinishPopup, "Prefab/StatusAllocate/StatusAllocateFinishPopup");
SCREEN_PATH(StatusAllocatePage, "Prefab/Page/StatusAllocatePage");
SCREEN_PATH(StatusResetConfirmPopup, "Prefab/StatusAllocate/StatusResetConfirmPopup");
SCREEN_PATH(StatusResetFinishPopup, "Prefab/StatusAllocate/StatusResetFinishPopup");

}  // namespace olvane
