#pragma once

#include "model/core/record.h"
#include "model/units/effect_targeting.h"

namespace olvane {

// One of the up to three effects of a dragon break.
struct HeartEffect : Record<HeartEffect>, EffectTargeting {
  NESTED_ENUM(TIMING, Boot = 1, Flush = 2, Term = 3);

  int Timing = 0;
  int SupportKind = 0;
  std::string Text;
  std::int64_t IconId = 0;

  ENUM_COLUMN(Timing, TIMING, Boot, Flush, Term);
};

}  // namespace olvane
