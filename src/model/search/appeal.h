#pragma once

#include "model/core/record.h"

namespace olvane {

// What a player who looks for a guild can offer or wish for.
struct Appeal : Record<Appeal> {
  std::string Label;
  int SortOrder = 0;
  DateTime ExpiredAt;

  // The moment of expiry itself is still in term.
  bool IsInTerm() const;
  static std::vector<std::int64_t> InTermIdList();
};

}  // namespace olvane
