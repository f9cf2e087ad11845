#pragma once

#include "model/core/record.h"

namespace olvane {

// A phrase of the negotiation with an orb, shown as a picture.
struct ScoutWord : Record<ScoutWord> {
  NESTED_ENUM(SEX, Male = 1, Female = 2);
  NESTED_ENUM(KIND, Normal = 1, Best = 2);

  int Sex = 0;
  int Kind = 0;
  std::string TextureName;

  ENUM_COLUMN(Sex, SEX, Male, Female);
  ENUM_COLUMN(Kind, KIND, Normal, Best);
};

}  // namespace olvane
