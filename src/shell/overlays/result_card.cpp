#include "shell/overlays/result_card.h"

#include "engine/scene/clock.h"
#include "shell/overlays/block_manager.h"

namespace olvane::ResultCard {

double ComesUp() {
  BlockManager::ForgetKeptTap();
  return Clock::SeenTime();
}

Routine StandToBeRead() {
  const BlockHold hold(BlockHold::ForTapsPastTheEnd{});
  const double since = ComesUp();
  while (!HasBeenRead(since)) co_await NextFrame();
}

bool HasBeenRead(double since) { return Clock::SeenTime() - since >= READ_SECONDS; }

}  // namespace olvane::ResultCard
