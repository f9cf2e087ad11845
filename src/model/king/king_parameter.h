#pragma once

#include "model/core/record.h"

namespace olvane {

// A king's values at one level.
struct KingParameter : Record<KingParameter> {
  std::int64_t KingId = 0;
  int Level = 0;
  int Hp = 0;
  int AssaultAtk = 0;
  int AssaultDfn = 0;
  int MagicAtk = 0;
  int MagicDfn = 0;

  One<struct King> King;
};

}  // namespace olvane
