#pragma once

#include <optional>

#include "base/date_time.h"

namespace olvane {

// The columns of a record that holds for a time. An unset end is open.
struct IEventTerm {
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
};

// The general test of such a term. Both ends are included.
struct EventTerm {
  static bool InTerm(const IEventTerm& term, DateTime time) {
    return (!term.StartAt || *term.StartAt <= time) && (!term.EndAt || time <= *term.EndAt);
  }
};

}  // namespace olvane
