#pragma once

#include "model/core/record.h"

namespace olvane {

// A king's behaviour over a range of its levels.
struct KingPattern : Record<KingPattern> {
  std::int64_t KingId = 0;
  int LevelFrom = 0;
  int LevelTo = 0;
  int PatternKind = 0;

  One<struct King> King;
};

}  // namespace olvane
