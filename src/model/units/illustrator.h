#pragma once

#include "model/core/record.h"

namespace olvane {

// Someone who is credited for the pictures of orbs and dragons.
struct Illustrator : Record<Illustrator> {
  std::string Name;
};

}  // namespace olvane
