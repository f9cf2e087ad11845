#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// A news notice in the answer of the home page's entry.
struct InformationObject : Record<InformationObject> {
  DateTime CreatedAt;
  DateTime UpdatedAt;
  std::string Title;
  std::optional<DateTime> PublishFrom;
  std::optional<DateTime> PublishTo;
};

}  // namespace olvane
