#pragma once

#include "net/api.h"

namespace olvane {

// The capture event's request.
struct CaptureApi {
  // Lets the server hand out a rare slime's token, which arrives in `UserCapture`.
  static Request AppearRare(OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
