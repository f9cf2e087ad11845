/*
 * Draws a texture over the widget's box as one quad in the widget's colour. FitBox loads the file
 * that a template names before the base fits the box, because NaturalSize is zero until there is a
 * texture; SetTexture refits for the same reason.
 */
#include "engine/widgets/picture.h"

#include <fmt/format.h>

#include <array>

#include "base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "platform/paths.h"

namespace olvane {

DEFINE_COMPONENT(Picture, FIELDS(picture, uv), PROPERTY("uvOffset", UvOffset, SetUvOffset));

TexturePtr Picture::GetTexture() const { return texture && !texture->IsDestroyed() ? texture : nullptr; }

void Picture::SetTexture(TexturePtr value) {
  texture = std::move(value);
  if (texture) Refit();
}

// Half the width of a 200 by 100 texture gives 100 by 100. The absolute value keeps a mirrored
// rectangle from giving a negative size.
Vec2 Picture::NaturalSize() const { return texture ? texture->Size() * glm::abs(uv.Size()) : Vec2(0); }

void Picture::FitBox() {
  if (!picture.empty()) {
    texture = Texture::FromFile(Paths::Baked() / "builtin" / picture);
    if (!texture) Log::Error(fmt::format("{}: unknown picture \"{}\"", Object()->Place(), picture));
  }
  Base::FitBox();
}

void Picture::CopyFrom(const Component& original) {
  Base::CopyFrom(original);
  texture = static_cast<const Picture&>(original).texture;
}

void Picture::Draw(Canvas& canvas) {
  if (!texture) return;
  const Rect area = CoveredArea(canvas);
  if (area.Empty()) return;
  const std::array<Vec3, 4> corners{canvas.ToWorld(area.min), canvas.ToWorld({area.max.x, area.min.y}),
                                    canvas.ToWorld(area.max), canvas.ToWorld({area.min.x, area.max.y})};
  if (!canvas.MayShow(area)) {
    // Out of view but due soon, it only has the pixels prepared for this place.
    if (canvas.ShowsSoon(area)) canvas.MakeAhead(*texture, IsGrey(), corners, Mirrored(uv));
    return;
  }
  UsePaint(canvas, texture.get());
  canvas.Quad(corners, Mirrored(uv), GetColor());
}

}  // namespace olvane
