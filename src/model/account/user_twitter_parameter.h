#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// Whether the player has linked a Twitter account.
struct UserTwitterParameter : Record<UserTwitterParameter> {
  OptionalId UserId;
  std::optional<DateTime> RecoverAt;
  bool IsAuthorized = false;

  One<struct User> User;
};

}  // namespace olvane
