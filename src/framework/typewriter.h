#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace olvane {

class Label;

namespace KsCommon {

// Shows the prefixes of `GetStoryTexts` on the label, one after the other. It stops with its host.
Routine ShowCharImple(Host host, std::vector<std::string> prefixes, Ref<Label> label);

}  // namespace KsCommon

}  // namespace olvane
