#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

class Label;

// Empties the label and types the text into it, a character at a time. Colour codes are typed like any other text.
Routine TypeOut(Host host, Ref<Label> label, std::string text);

// How many texts are being typed now; a routine that is stopped midway counts no longer.
int TextsBeingTyped();

}  // namespace olvane
