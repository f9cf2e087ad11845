/*
 * Holds at most one image, a texture or an atlas sprite, as setting one drops the other, and sets
 * the canvas up to paint with it. A surface without an image still paints, in plain colour.
 */
#include "engine/world3d/material.h"

#include "engine/content/values.h"

namespace olvane {

void Material::SetTexture(TexturePtr value) {
  SetSprite("");
  texture = std::move(value);
}

void Material::SetSprite(const std::string& value) {
  const AtlasPtr holder = value.empty() ? nullptr : Atlases::Holding(value);
  // Thrown before anything changes, so a bad name leaves the material as it was.
  if (!holder && !value.empty()) ThrowBadValue(value, "a sprite");
  spriteName = value;
  atlas = holder;
  sprite = holder ? holder->Find(value) : nullptr;
  if (sprite) texture = nullptr;
}

Vec2 Material::ImageSize() const { return texture ? texture->Size() : sprite ? sprite->Size() : Vec2(0); }

std::optional<Rect> Material::UseOn(Canvas& canvas) const {
  const Texture* image = sprite ? atlas->GetTexture().get() : texture.get();
  if (sprite && !image) return std::nullopt;
  canvas.Use(image, additive ? Blend::Additive : Blend::Normal, grey);

  const Rect window = Rect::FromSize(textureOffset, textureScale);
  if (!sprite) return window;
  // Half a texel inside, so that filtering does not reach for the neighbours in the atlas.
  const Rect whole = atlas->UvOf(*sprite);
  // A sprite 10 pixels wide at 0.2 to 0.3 has an inset of 0.005, so its coordinates stay within
  // 0.205 to 0.295.
  const Vec2 inset = whole.Size() / sprite->Size() / 2.0f;
  const auto within = [&](Vec2 share) {
    return glm::mix(whole.min + inset, whole.max - inset, glm::clamp(share, 0.0f, 1.0f));
  };
  return Rect{within(window.min), within(window.max)};
}

}  // namespace olvane
