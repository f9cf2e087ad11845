#pragma once

#include <optional>

#include "base/date_time.h"

namespace olvane {

// The columns of a record that is shown for a time, to players who started within a time, listed as `MOMENTS`. An
// unset end is open.
struct IPublishTerm {
  std::optional<DateTime> PublishFrom;
  std::optional<DateTime> PublishTo;
  std::optional<DateTime> UserCreatedFrom;
  std::optional<DateTime> UserCreatedTo;
};

// The tests of those two windows. Both ends are inclusive.
class PublishTerm {
 public:
  static bool InPublish(const IPublishTerm& term);
  // The player's start is the moment they finished the tutorial.
  static bool InUserCreatedTerm(const IPublishTerm& term);
  static bool InPublishToCurentUser(const IPublishTerm& term);

  // For masters with only a `publish_at` column: it is unset or has come.
  static bool IsPublished(const std::optional<DateTime>& publishAt);
};

}  // namespace olvane
