/*
 * Decides whether a moment has come and whether a term holds; `Holds` leaves the start to
 * `HasCome` and tests the end itself.
 */
#include "model/core/term.h"

namespace olvane {

bool Term::HasCome(const std::optional<DateTime>& moment, DateTime time, Rule rule) {
  if (!moment) return rule.unset == Unset::IsOpen;
  // Compared as a plain date, the marker would count as long past.
  if (IsUnreadable(moment)) return false;
  return rule.ends == Ends::Included ? *moment <= time : *moment < time;
}

bool Term::Holds(const std::optional<DateTime>& from, const std::optional<DateTime>& to, DateTime time, Rule rule) {
  if (IsUnreadable(from) || IsUnreadable(to)) return false;
  // An end equal to the start passes: with ends included, the term holds at that one moment.
  if (from && to && *to < *from) return false;
  if (!HasCome(from, time, rule)) return false;
  if (!to) return rule.unset == Unset::IsOpen;
  return rule.ends == Ends::Included ? time <= *to : time < *to;
}

}  // namespace olvane
