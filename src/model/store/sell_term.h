#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// A sale in the store.
struct SellTerm : Record<SellTerm> {
  std::optional<DateTime> OpenAt;
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
  std::optional<DateTime> CloseAt;

  // A sale is on. It needs both `StartAt` and `EndAt`, and includes neither.
  static bool IsSell();
};

}  // namespace olvane
