#pragma once

#include "framework/times.h"
#include "model/core/record.h"
#include "model/core/term.h"

namespace olvane {

// The five moments of a limited-time event. A term excludes both its ends, and one that lacks an end never runs.
struct IEventMoments : IModel {
  std::optional<DateTime> OpenAt;  // from here to CloseAt the event's pages can be viewed
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
  std::optional<DateTime> CloseAt;
  std::optional<DateTime> RewardTimingAt;

  bool RunsAt(DateTime time) const { return Term::Holds(StartAt, EndAt, time, Term::BOTH_ENDS_EXCLUDED); }
  bool IsOpenAt(DateTime time) const { return Term::Holds(OpenAt, CloseAt, time, Term::BOTH_ENDS_EXCLUDED); }
};

// The base of a table with one row for each term of an event. Where terms overlap, the first row wins.
template <class T>
struct EventTermRecord : Record<T, IEventMoments> {
  static Rec<T> CurrentEvent(DateTime time = Times::Now()) {
    return T::First([time](const T& event) { return event.RunsAt(time); });
  }
  static bool InTerm(DateTime time = Times::Now()) { return CurrentEvent(time) != nullptr; }

  static Rec<T> OpenEvent() {
    return T::First([now = Times::Now()](const T& event) { return event.IsOpenAt(now); });
  }
};

}  // namespace olvane
