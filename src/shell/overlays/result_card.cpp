/*
 * Times a result card on `Clock::SeenTime`, from the value `ComesUp` returns until `HasBeenRead`
 * turns true.
 */
#include "shell/overlays/result_card.h"

#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"
#include "shell/overlays/block_manager.h"

namespace olvane::ResultCard {

double ComesUp() {
  BlockManager::ForgetKeptTap();
  return Clock::SeenTime();
}

Coroutine<bool> StandToBeRead() {
  const BlockHold hold(BlockHold::ForTapsPastTheEnd{});
  const double since = ComesUp();
  while (!HasBeenRead(since)) co_await NextFrame();
  co_return TappedSince(since);
}

bool HasBeenRead(double since) {
  const double stood = Clock::SeenTime() - since;
  if (stood < READ_SECONDS) return false;
  // With the last touch 2.5 seconds in, the card is read at 4.5; with a touch every second, at 6.
  return stood >= READ_MOST_SECONDS || Clock::SeenTime() - TouchArea::LastTouchDown() >= HAND_RESTS_SECONDS;
}

bool TappedSince(double since) { return TouchArea::LastTouchDown() > since; }

}  // namespace olvane::ResultCard
