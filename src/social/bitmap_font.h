#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

// Names the sprite font that a font template stands for, so that screens can pick a font by the template's path.
class BitmapFont : public Component {
  COMPONENT(BitmapFont, Component);

 public:
  const std::string& Font() const { return font; }

 private:
  std::string font;
};

}  // namespace olvane
