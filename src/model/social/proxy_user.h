#pragma once

#include "model/user/user.h"

namespace olvane {

// Stands for a player of whom only the id and the name are known.
struct ProxyUser : Record<ProxyUser, User> {
  static Rec<ProxyUser> Of(std::int64_t userId, const PlayerText& label);
};

}  // namespace olvane
