#pragma once

#include <optional>

#include "base/date_time.h"

namespace olvane {

// How a term takes its ends: whether they belong to it, and what an end left unset stands for (no bound, or a term
// that never holds).
struct TermRule {
  enum class Ends { Included, Excluded };
  enum class Unset { IsOpen, NeverHolds };

  Ends ends = Ends::Included;
  Unset unset = Unset::IsOpen;
};

// The moments that open and close what holds for a time: an event and its pages, a draw, a sale, a mission, a
// campaign, a box that counts down. A record lists them with `MOMENTS` (model/core/table.h), and a moment that it
// cannot read (no date at all, or a text that is none) is left at `Term::UNREADABLE`, a tick after the earliest date,
// which a plain column left unset holds; one past any date is held to the last (or first) date there is. Every test of
// such a moment is one of these, and takes an unreadable moment as one that never comes: what it opens stays shut, and
// what it closes is shut. A term whose end comes before its start never holds either.
struct Term {
  static constexpr DateTime UNREADABLE = DateTime::MinValue().AddTicks(1);

  using Ends = TermRule::Ends;
  using Unset = TermRule::Unset;
  using Rule = TermRule;
  // The rule of a term that needs both its ends and includes neither.
  static constexpr Rule BOTH_ENDS_EXCLUDED{Ends::Excluded, Unset::NeverHolds};

  static bool IsUnreadable(const std::optional<DateTime>& moment) { return moment && *moment == UNREADABLE; }

  // Whether the term from `from` to `to` holds at `time`.
  static bool Holds(const std::optional<DateTime>& from, const std::optional<DateTime>& to, DateTime time,
                    Rule rule = {});
  // Whether `moment` has come by `time`, the moment itself counted by `ends`; an unset one by `unset`.
  static bool HasCome(const std::optional<DateTime>& moment, DateTime time, Rule rule = {});
  // Whether `moment` is still to come after `time`: never for one unset or unreadable.
  static bool IsAhead(const std::optional<DateTime>& moment, DateTime time) {
    return moment && !IsUnreadable(moment) && time < *moment;
  }
};

}  // namespace olvane
