#pragma once

#include "base/enum.h"

namespace olvane {

// The times of day that scenery and music follow.
NAMED_ENUM(TimeZoneType, Noon, Evening, Night, Now);

// By the server's clock; never `Now`.
TimeZoneType CurrentTimeZone();

}  // namespace olvane
