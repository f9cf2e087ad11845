#pragma once

#include "base/enum.h"

namespace olvane {

// How a download ended: the request failed, or the file could not be saved.
NAMED_ENUM(DOWNLOAD_ERROR, None, ConnectinonError, IOError);

}  // namespace olvane
