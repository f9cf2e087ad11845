/*
 * Finds sprites by name across the atlases and works out where they lie in their picture. The
 * baked tables are read from JSON once, on first use, and the registry builds an Atlas over each;
 * Add puts further ones beside them. Two indexes, one for the baked and one for the added, lead
 * from a sprite's name to its atlas, and a name taken twice throws. Pictures are fetched only when
 * GetTexture asks.
 */
#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/paths.h"

namespace olvane {
namespace {

// Not read from the JSON, so it has to match the margin that the baked pictures really have:
// FilteredUvOf counts on it.
constexpr int BAKED_MARGIN = 2;

std::filesystem::path BakedFolder() { return Paths::Baked() / "atlases"; }

std::shared_ptr<const SpriteTable> ReadTable(const std::filesystem::path& path) {
  const nlohmann::json json = nlohmann::json::parse(std::ifstream(path));
  auto table = std::make_shared<SpriteTable>();
  table->margin = BAKED_MARGIN;
  table->size = {json.at("width"), json.at("height")};
  for (const auto& [name, entry] : json.at("sprites").items()) {
    const auto [left, top, right, bottom] = entry.value("border", std::array<int, 4>{});
    table->sprites[name] = {{entry.at("x"), entry.at("y"), entry.at("w"), entry.at("h")}, left, top, right, bottom};
  }
  return table;
}

// Which atlas holds which sprite. The views point into tables that outlive the index.
using SpriteIndex = std::unordered_map<std::string_view, std::string>;

[[noreturn]] void ThrowTaken(std::string_view sprite, std::string_view first, std::string_view second) {
  throw std::runtime_error(fmt::format("the sprite \"{}\" is in two atlases, {} and {}", sprite, first, second));
}

// The baked tables never change, so they are read once for all runs.
struct Baked {
  std::map<std::string, std::shared_ptr<const SpriteTable>> tables;
  SpriteIndex index;

  Baked() {
    // With the error code, a missing folder gives an empty range and so no atlases, where the
    // other overload would throw.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(BakedFolder(), noFolder)) {
      if (file.path().extension() == ".json") tables[file.path().stem()] = ReadTable(file.path());
    }
    for (const auto& [atlas, table] : tables) {
      for (const auto& [sprite, place] : table->sprites) {
        if (!index.emplace(sprite, atlas).second) ThrowTaken(sprite, index.at(sprite), atlas);
      }
    }
  }

  static const Baked& Get() {
    static const Baked baked;
    return baked;
  }
};

struct Registry {
  std::map<std::string, AtlasPtr, std::less<>> atlases;
  SpriteIndex added;
  Atlases::PictureSource source;

  Registry() {
    for (const auto& [name, table] : Baked::Get().tables) atlases[name] = std::make_shared<Atlas>(name, table);
  }
};
PerRun<Registry> registry;

}  // namespace

Atlas::Atlas(std::string name, std::shared_ptr<const SpriteTable> table, TexturePtr texture)
    : name(std::move(name)), table(std::move(table)), texture(std::move(texture)) {}

const AtlasSprite* Atlas::Find(std::string_view sprite) const {
  const auto found = table->sprites.find(sprite);
  return found == table->sprites.end() ? nullptr : &found->second;
}

Rect Atlas::UvOf(const AtlasSprite& sprite) const {
  const Vec2 whole(table->size.width, table->size.height);
  // Areas count y down from the top, UVs up from the bottom: in a picture 256 high, a sprite at y
  // 0 with height 64 spans 0.75 to 1.
  const Vec2 corner(sprite.area.x, whole.y - sprite.area.y - sprite.area.height);
  return {corner / whole, (corner + sprite.Size()) / whole};
}

Rect Atlas::FilteredUvOf(const AtlasSprite& sprite, int level) const {
  const Rect uv = UvOf(sprite);
  // How many texels filtering reaches past the margin. With a margin of 2, levels 0 and 1 give
  // -1.5 and 0 and need no inset, while level 2 gives 4 - 2 = 2.
  const float excess = (level == 0 ? 0.5f : 1 << level) - table->margin;
  if (excess <= 0) return uv;
  // Half the sprite at most, so that one too small for the inset shrinks to its middle and does
  // not turn inside out.
  const Vec2 inset = uv.Size() * glm::min(excess / sprite.Size(), 0.5f);
  return {uv.min + inset, uv.max - inset};
}

const TexturePtr& Atlas::GetTexture() {
  if (HasTexture()) return texture;
  if (name == Atlases::BUILTIN) {
    texture = Atlases::BakedPicture(name);
  } else {
    texture = registry->source ? registry->source(name) : nullptr;
  }
  if (!texture && !reportedMissing) Log::Error(fmt::format("the picture of the atlas {} is missing", name));
  // Cleared once a picture arrives, so that a later loss is logged again. While it is missing,
  // each call tries to fetch it anew.
  reportedMissing = !texture;
  return texture;
}

void Atlas::SetTexture(TexturePtr newTexture) { texture = std::move(newTexture); }

namespace Atlases {

AtlasPtr Named(std::string_view atlas) {
  const auto found = registry->atlases.find(atlas);
  return found == registry->atlases.end() ? nullptr : found->second;
}

AtlasPtr Holding(std::string_view sprite) {
  for (const SpriteIndex* index : {&Baked::Get().index, &std::as_const(registry->added)}) {
    if (const auto found = index->find(sprite); found != index->end()) return Named(found->second);
  }
  return nullptr;
}

std::vector<AtlasPtr> All() {
  std::vector<AtlasPtr> all;
  for (const auto& [name, atlas] : registry->atlases) all.push_back(atlas);
  return all;
}

void Add(AtlasPtr atlas) {
  if (Named(atlas->Name())) throw std::runtime_error(fmt::format("there already is an atlas {}", atlas->Name()));
  // Checks every name before the first change, so that a throw leaves the registry as it was.
  for (const auto& [sprite, place] : atlas->Table().sprites) {
    if (const AtlasPtr holder = Holding(sprite)) ThrowTaken(sprite, holder->Name(), atlas->Name());
  }
  // The views point at the table's keys, which stay alive because the registry holds the atlas.
  for (const auto& [sprite, place] : atlas->Table().sprites) registry->added.emplace(sprite, atlas->Name());
  registry->atlases[atlas->Name()] = atlas;
}

void SetPictureSource(PictureSource source) { registry->source = std::move(source); }

TexturePtr BakedPicture(const std::string& atlas) { return Texture::FromFile(BakedFolder() / (atlas + ".png")); }

}  // namespace Atlases
}  // namespace olvane
