#pragma once

#include <optional>

#include "base/date_time.h"
#include "model/core/term.h"

namespace olvane {

// The columns of a record that holds for a time, listed as `MOMENTS`. An unset end is open.
struct IEventTerm {
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
};

// The general test of such a term. Both ends are included.
struct EventTerm {
  static bool InTerm(const IEventTerm& term, DateTime time) { return Term::Holds(term.StartAt, term.EndAt, time); }
};

}  // namespace olvane
