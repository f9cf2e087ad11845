#pragma once

#include <vector>

#include "common/story/story.h"

namespace olvane::StoryData {

// The lines of a mini tutorial and its closing picture. Empty for a value that names none.
std::vector<Story> Of(MiniTutorialType type);

}  // namespace olvane::StoryData
