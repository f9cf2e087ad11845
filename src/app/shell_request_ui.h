#pragma once

#include "net/request_ui.h"

namespace olvane {

// Gives requests the shell's blocker, indicator, dialogs and pages.
std::unique_ptr<RequestUi> MakeShellRequestUi();

}  // namespace olvane
