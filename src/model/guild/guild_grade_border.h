#pragma once

#include "model/core/record.h"

namespace olvane {

// Where, on a grade's scale of 100 points, a guild goes down or up a grade.
struct GuildGradeBorder : Record<GuildGradeBorder> {
  std::int64_t GradeId = 0;
  int DemotionBorder = 0;   // 0 or less: no demotion
  int PromotionBorder = 0;  // 100 or more: no promotion
  int MaxCapacity = 0;
  bool Open = false;  // the guild search offers the grade

  One<struct Grade> Grade;
};

}  // namespace olvane
