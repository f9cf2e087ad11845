#pragma once

#include "model/core/record.h"

namespace olvane {

// The texts of a dragon break in the battle against the Atlas king.
struct AtlasHeartText : Record<AtlasHeartText> {
  std::string AtlasTextPopup;
  std::string Phase1TextFire;
  std::string Phase2TextFire;
  std::string Phase3TextFire;
};

}  // namespace olvane
