#pragma once

#include <vector>

#include "base/sequences.h"
#include "platform/notifications.h"

namespace olvane {

// Of the local notifications that have yet to fall due.
inline std::vector<int> PlannedIds() {
  return Seq::Select(Notifications::Current().Pending(), &Notifications::Planned::id);
}

}  // namespace olvane
