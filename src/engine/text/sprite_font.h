#pragma once

#include <string>
#include <string_view>

#include "engine/render/atlas.h"

namespace olvane {

// Characters drawn as sprites of one height, named after the font: "gold_7", "gold_A", "gold_plus", "gold_u4f4d".
class SpriteFont {
 public:
  // In font sizes. A sprite has room round its character for an outline, so it is taller than the font and reaches
  // over its neighbours.
  static constexpr float HEIGHT = 1.3f;
  static constexpr float OVERHANG = 0.1f;
  static float WidthOf(const AtlasSprite& sprite) { return HEIGHT * sprite.Size().x / sprite.Size().y; }

  // Throws when no atlas has the font's "0".
  explicit SpriteFont(std::string name);

  const std::string& Name() const { return name; }
  Atlas& GetAtlas() const { return *atlas; }
  // Null for a character that the font lacks.
  const AtlasSprite* Find(char32_t character) const;

 private:
  std::string name;
  AtlasPtr atlas;
};

}  // namespace olvane
