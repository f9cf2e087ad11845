#pragma once

#include <optional>

#include "model/preferences/preference.h"

namespace olvane {

// The proofs that a reward slime or a lottery slime has been hunted, until they are sent with the field's gains.
struct HuntedTokens {
  RUN_VALUE(std::optional<int>, RewardSlime);
  RUN_VALUE(std::optional<int>, LotterySlime);
};

}  // namespace olvane
