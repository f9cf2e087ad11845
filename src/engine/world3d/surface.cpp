/*
 * Exposes a material's settings as component properties and loads pictures by name through a cache
 * of weak pointers, which shares a texture without keeping it alive.
 */
#include "engine/world3d/surface.h"

#include <map>

#include "base/per_run.h"
#include "platform/paths.h"

namespace olvane {
namespace {

// So that the many objects of one template share one decoded picture.
PerRun<std::map<std::string, std::weak_ptr<Texture>>> pictures;

}  // namespace

DEFINE_COMPONENT(Surface, PROPERTY("sprite", SpriteName, SetSprite), PROPERTY("picture", PictureName, SetPicture),
                 PROPERTY("color", GetColor, SetColor), PROPERTY("uvOffset", TextureOffset, SetTextureOffset),
                 PROPERTY("uvScale", TextureScale, SetTextureScale), PROPERTY("grey", IsGrey, SetGrey),
                 PROPERTY("additive", IsAdditive, SetAdditive), PROPERTY("material", MaterialName, SetMaterialName));

void Surface::SetPicture(const std::string& value) {
  picture = value;
  if (value.empty()) return;
  TexturePtr texture = (*pictures)[value].lock();
  // The entry may be new, expired or destroyed; in each case the file is read again.
  if (!texture || texture->IsDestroyed()) texture = Texture::FromFile(Paths::Baked() / "builtin" / value);
  if (!texture) ThrowBadValue(value, "a picture");
  (*pictures)[value] = texture;
  SetTexture(texture);
}

// Assigns the material's contents, not its pointer, so this surface goes on using its own material
// object.
void Surface::CopyFrom(const Component& original) { *material = *static_cast<const Surface&>(original).material; }

}  // namespace olvane
