#pragma once

#include <string>
#include <vector>

#include "tools/bake/synth.h"

namespace olvane::bake {

// The words of a sound's recipe (docs/sound.md), with every $name already replaced.
using Score = std::vector<std::string>;

// Both throw std::invalid_argument for a word that they cannot read.
Track PlayEffect(const Score& score);
Track PlayMusic(const Score& score);

}  // namespace olvane::bake
