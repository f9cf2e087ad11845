#pragma once

#include "engine/scene/routine.h"

namespace olvane {

// Collaborations reward players who open the game through a link. The link's host names the collaboration, and stays
// on the device until it has been reported.
struct Collabo {
  // Remembers the host of the link that opened the game, if one did.
  static void SchemeSave();
  // Reports the remembered hosts in turn. False when a report failed: all of them are then sent again the next time.
  static Coroutine<bool> SendReward();
};

}  // namespace olvane
