#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Marks the text input of a chat.
class UIInputCustomHook : public Component {
  COMPONENT(UIInputCustomHook, Component);
};

}  // namespace olvane
