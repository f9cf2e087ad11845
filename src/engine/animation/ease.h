#pragma once

#include "base/enum.h"

namespace olvane {

// Step holds the first value until the end; Back, Elastic and Bounce swing about the ends.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
           InOutBounce);

// Exactly 0 at a progress of 0 or less, and exactly 1 at 1 or more.
float Eased(Ease ease, float progress);

}  // namespace olvane
