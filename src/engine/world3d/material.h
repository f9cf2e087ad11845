#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/color.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"

namespace olvane {

// How a surface is painted: a texture, else an atlas sprite, else plain colour.
class Material {
 public:
  // Null also once the texture has been destroyed.
  TexturePtr GetTexture() const { return texture && !texture->IsDestroyed() ? texture : nullptr; }
  // Null takes the sprite away too.
  void SetTexture(TexturePtr value);
  const std::string& SpriteName() const { return spriteName; }
  // Throws for a name that no atlas has; an empty one takes the sprite away.
  void SetSprite(const std::string& value);
  // In pixels; 0 without an image.
  Vec2 ImageSize() const;

  // Makes the canvas paint with it, and gives the texture coordinates of the whole surface. Nothing when its
  // atlas has no picture.
  std::optional<Rect> UseOn(Canvas& canvas) const;
  bool HasImage() const { return GetTexture() || sprite; }

  std::string name;
  Color color;
  // A texture repeats beyond 0 and 1; a sprite cannot, and is only cropped.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  bool grey = false;
  bool additive = false;

 private:
  TexturePtr texture;
  std::string spriteName;
  AtlasPtr atlas;
  const AtlasSprite* sprite = nullptr;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace olvane
