#pragma once

#include "model/core/record.h"

namespace olvane {

// The texts of a sub break in the battle against the Atlas king.
struct AtlasSubbreakText : Record<AtlasSubbreakText> {
  std::string AtlasTextPopup;
  std::string Phase1TextFire;
  std::string Phase2TextFire;
  std::string Phase3TextFire;
};

}  // namespace olvane
