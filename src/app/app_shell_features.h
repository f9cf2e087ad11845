/*
 * Declares the factory through which the app obtains its ShellFeatures, owned by the caller.
 */
#pragma once

#include "shell/shell_features.h"

namespace olvane {

std::unique_ptr<ShellFeatures> MakeShellFeatures();

}  // namespace olvane
