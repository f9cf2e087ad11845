#include "tests/support/world_figures.h"

#include "server/rewards.h"

namespace olvane {
namespace {

WORLD_FIGURES {
  return {
      // The gems that the purchase popup says the player holds.
      {"HasJewelLable", "", [](const Seen& seen) { return std::optional(seen.Holding(server::item::kJewel)); }},
  };
}

}  // namespace
}  // namespace olvane
