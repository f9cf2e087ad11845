#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

class Label;

// Empties the label and types the text into it, a character at a time. Colour codes are typed like any other text.
Routine TypeOut(Host host, Ref<Label> label, std::string text);

}  // namespace olvane
