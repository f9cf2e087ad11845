#pragma once

#include "model/core/record.h"

namespace olvane {

// A choice of how many players a registration is about.
struct NeededUsersCount : Record<NeededUsersCount> {
  static constexpr int DEFAULT_NEED_USERS_COUNT_ID = 5;

  std::string Label;
  DateTime ExpiredAt;

  // The moment of expiry itself is still in term.
  bool IsInTerm() const;
  static std::vector<std::int64_t> InTermIdList();
  // Empty when the choice is missing or has expired.
  static std::string LabelInTerm(OptionalId id);
};

}  // namespace olvane
