#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace olvane {

// Where a sprite lies in its atlas. The border is the part that nine-slicing does not stretch.
struct AtlasSprite {
  PixelRect area;
  int left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Size() const { return {area.width, area.height}; }
  bool HasBorder() const { return left + top + right + bottom > 0; }
};

struct SpriteTable {
  PixelSize size;
  std::map<std::string, AtlasSprite, std::less<>> sprites;
  int margin = 0;  // how many times each sprite's edge is repeated round it
};

// Named sprites that share one picture.
class Atlas {
 public:
  Atlas(std::string name, std::shared_ptr<const SpriteTable> table, TexturePtr texture = nullptr);

  const std::string& Name() const { return name; }
  const SpriteTable& Table() const { return *table; }
  const AtlasSprite* Find(std::string_view sprite) const;
  // From 0 to 1, y up.
  Rect UvOf(const AtlasSprite& sprite) const;
  // Drawn in far enough that filtering the texture's reduced copy of that level stays clear of the neighbours.
  Rect FilteredUvOf(const AtlasSprite& sprite, int level) const;

  // Fetched on first use (see Atlases::SetPictureSource). Null, with one logged error, while it is missing.
  const TexturePtr& GetTexture();
  bool HasTexture() const { return texture && !texture->IsDestroyed(); }
  // Null lets go of the picture, so that it is fetched again.
  void SetTexture(TexturePtr newTexture);

 private:
  std::string name;
  std::shared_ptr<const SpriteTable> table;
  TexturePtr texture;
  bool reportedMissing = false;
};

using AtlasPtr = std::shared_ptr<Atlas>;

// The baked atlases, and any added to them. A sprite's name is unique across all of them.
namespace Atlases {

inline constexpr std::string_view BUILTIN = "builtin";

// Null when there is none.
AtlasPtr Named(std::string_view atlas);
AtlasPtr Holding(std::string_view sprite);
std::vector<AtlasPtr> All();
// Throws when one of its sprites' names is taken. An atlas that is only handed to Sprite::SetAtlas need not be added.
void Add(AtlasPtr atlas);

// Only the built-in atlas ships with its picture. The source gives the others', or null if it does not have one yet.
using PictureSource = std::function<TexturePtr(const std::string& atlas)>;
void SetPictureSource(PictureSource source);
// The picture in the build folder: a source for tests and tools that download nothing.
TexturePtr BakedPicture(const std::string& atlas);

}  // namespace Atlases
}  // namespace olvane
