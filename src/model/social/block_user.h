#pragma once

#include "model/user/user.h"

namespace olvane {

// An entry of the list of blocked players.
struct BlockUser : Record<BlockUser, User> {
  DateTime BlockedAt;
};

}  // namespace olvane
