/*
 * Plans a JSON table and a PNG picture for each atlas named in atlases.txt. The drawings of a
 * folder are checked for names already taken, packed onto shelves and written into the table at
 * once, while the picture is drawn only when its product's function is called. Both products come
 * from the same packed atlas, so the positions in the table match the picture.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "tools/bake/planners.h"

namespace olvane::bake {
namespace {

constexpr int kMargin = 2;
constexpr int kLargestAtlas = 4096;

struct Placed {
  Drawing Sprite;
  int X = 0, Y = 0;
};

struct Atlas {
  int Width = 0, Height = 0;
  std::vector<Placed> Sprites;
};

// Fills shelves from left to right. False if a sprite is wider than the atlas.
bool Shelve(Atlas& atlas) {
  int x = 0, shelfTop = 0;
  atlas.Height = 2 * kMargin;
  for (Placed& placed : atlas.Sprites) {
    const int width = placed.Sprite.Width + 2 * kMargin;
    if (width > atlas.Width) return false;
    // A new shelf starts below the lowest sprite so far. In a width of 64, sprites of 30x20, 30x16
    // and 10x10 take 34, 34 and 14 with margins: the first goes to (2, 2), the second no longer
    // fits and goes to (2, 26), the third to (36, 26), and the height ends at 44.
    if (x + width > atlas.Width) x = 0, shelfTop = atlas.Height;
    placed.X = x + kMargin;
    placed.Y = shelfTop + kMargin;
    x += width;
    atlas.Height = std::max(atlas.Height, placed.Y + placed.Sprite.Height + kMargin);
  }
  return true;
}

Atlas Pack(std::vector<Drawing> sprites, const fs::path& folder) {
  // Tallest first keeps the shelves tight, and the stable sort leaves sprites of equal height in
  // their given order, so the same input packs the same way.
  std::ranges::stable_sort(sprites, std::greater(), &Drawing::Height);
  Atlas atlas;
  for (Drawing& sprite : sprites) atlas.Sprites.push_back({std::move(sprite)});
  // Each try lays out the sprites afresh at double the width, until the height is at most twice
  // the width and within the limit. An empty folder gives 4x4.
  for (atlas.Width = 4; atlas.Width <= kLargestAtlas; atlas.Width *= 2) {
    if (Shelve(atlas) && atlas.Height <= std::min(2 * atlas.Width, kLargestAtlas)) return atlas;
  }
  throw ContentError(folder.string(), fmt::format("the sprites do not fit {0} x {0} pixels", kLargestAtlas));
}

std::string TableOf(const Atlas& atlas) {
  std::vector<std::string> lines;
  for (const auto& [sprite, x, y] : atlas.Sprites) {
    lines.push_back(fmt::format("\n{:?}:{{\"x\":{},\"y\":{},\"w\":{},\"h\":{},\"border\":[{}]}}", sprite.Name, x, y,
                                sprite.Width, sprite.Height, fmt::join(sprite.Border, ",")));
  }
  return fmt::format("{{\"width\":{},\"height\":{},\"sprites\":{{{}}}}}\n", atlas.Width, atlas.Height,
                     fmt::join(lines, ","));
}

std::string PictureOf(const Atlas& atlas) {
  Image picture(atlas.Width, atlas.Height);
  for (const auto& [sprite, x, y] : atlas.Sprites) picture.Paste(Image::Render(sprite), x, y, kMargin);
  return picture.EncodePng();
}

// The client fetches a fixed list of atlases, so a folder outside it would never reach the screen.
std::vector<std::string> AtlasNames(const fs::path& art) {
  const std::vector<std::string> names = Words(ReadFile(art / "atlases.txt"));
  for (const auto& entry : fs::directory_iterator(art)) {
    if (entry.is_directory() && std::ranges::count(names, entry.path().filename().string()) == 0)
      throw ContentError(entry.path().string(), "is no atlas of atlases.txt");
  }
  return names;
}

}  // namespace

std::vector<Product> PlanAtlases(const Sheets& sheets, const fs::path& content) {
  std::vector<Product> products;
  // Shared by the whole loop, so a sprite name must be unique across the atlases and not just
  // within its own.
  std::map<std::string, std::string> places;
  for (const std::string& name : AtlasNames(content / "art")) {
    const fs::path folder = content / "art" / name;
    std::vector<Drawing> sprites = sheets.DrawingsUnder(folder);
    for (const Drawing& sprite : sprites) {
      if (const auto [first, isNew] = places.emplace(sprite.Name, sprite.Place); !isNew)
        throw ContentError(sprite.Place, fmt::format("sprite \"{}\" is already at {}", sprite.Name, first->second));
    }
    // Shared ownership keeps the atlas alive for the picture's function, which runs after this
    // loop turn has ended.
    const auto atlas = std::make_shared<const Atlas>(Pack(std::move(sprites), folder));
    const std::string table = TableOf(*atlas);
    // The recipe joins the table to the source of each drawing, so it changes when a position, a
    // size or a shape does.
    std::string recipe = "atlas " + table;
    for (const Placed& placed : atlas->Sprites) recipe += placed.Sprite.Svg;
    products.push_back({"atlases/" + name + ".json", table, [table] { return table; }});
    products.push_back({"atlases/" + name + ".png", recipe, [atlas] { return PictureOf(*atlas); }});
  }
  return products;
}

}  // namespace olvane::bake
