#pragma once

#include "base/date_time.h"
#include "model/core/imodel.h"
#include "model/core/ipage_link.h"

namespace olvane {

// A short notice, to the player or to their guild, that opens a page when tapped.
struct ILetter : IModel, IPageLink {
  std::string Label;
  DateTime LetteredAt;
  // Kept by `Letter`, as a copy of what the device has stored.
  mutable std::optional<DateTime> ReadAt;
};

}  // namespace olvane
