#pragma once

#include "model/core/record.h"

namespace olvane {

// A band of guild ratings to search by.
struct NeededRating : Record<NeededRating> {
  std::string Label;
  int RatingFrom = 0;
};

}  // namespace olvane
