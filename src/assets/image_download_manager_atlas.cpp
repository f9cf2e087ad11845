
/*
 * Packs a list of pictures into one texture and shows them from it through sprites. CreateAtlas
 * takes the pictures one by one, downloading those whose file is missing, and Pack then lays them
 * out on a grid and files each under its cacheKey(). ShowSprite asks for that same key, so a
 * sprite needs a description that gives the key used at packing.
 */
#include <cmath>

#include "assets/image_download_manager.h"
#include "base/ordered_map.h"
#include "engine/render/atlas.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

struct Cell {
  PixelRect area;
  std::function<Bitmap()> paint;
};

// Lays the pictures out on a square grid, in a texture no larger than they need. Cells shrink if they would not fit.
AtlasPtr Pack(const OrderedMap<std::string, TexturePtr>& textures, PixelSize cell, int maxSide) {
  const auto table = std::make_shared<SpriteTable>();
  // Without a picture there is no first one to measure, and a column count of 0 would be a divisor
  // below.
  if (textures.empty()) return std::make_shared<Atlas>("runtime", table);

  const Texture& first = *textures.begin()->second;
  const int count = textures.size();
  const int columns = std::ceil(std::sqrt(count));
  const int rows = (count + columns - 1) / columns;
  // Five pictures make 3 columns and 2 rows, so with a maxSide of 2048 a cell is at most 682 by
  // 1024. A size that is not positive, such as NO_RESIZE, means that of the first picture, which
  // then holds for the whole sheet.
  const int width = std::min(cell.width > 0 ? cell.width : first.Width(), maxSide / columns);
  const int height = std::min(cell.height > 0 ? cell.height : first.Height(), maxSide / rows);
  table->size = {columns * width, rows * height};

  std::vector<Cell> cells;
  for (const auto& [key, texture] : textures) {
    const int index = cells.size();
    const PixelRect area{index % columns * width, index / columns * height, width, height};
    texture->Resize(width, height);
    table->sprites[key] = {area};
    cells.push_back({area, texture->Painter()});
  }
  // The painter owns its size and cells, so it can still run when Pack has returned and its locals
  // are gone.
  const auto paint = [size = table->size, cells = std::move(cells)] {
    Bitmap sheet(size.width, size.height);
    for (const Cell& placed : cells) sheet.Paste(placed.paint(), placed.area.x, placed.area.y);
    return sheet;
  };
  return std::make_shared<Atlas>("runtime", table, Texture::FromPainter(table->size, paint));
}

}  // namespace

Coroutine<AtlasPtr> ImageDownloadManager::CreateAtlas(std::vector<ImageInfo> infos, int width, int height,
                                                      AtlasCallback onCreateAtlas, bool isSkillAtlas) {
  OrderedMap<std::string, TexturePtr> textures;
  for (ImageInfo& described : infos) {
    // Loaded with the description that was downloaded with, so that a picture that could not be saved still shows.
    const auto info = std::make_shared<ImageInfo>(std::move(described));
    // Tested before the download, so a picture listed twice costs neither a second transfer nor a
    // second cell.
    if (textures.contains(info->cacheKey())) continue;
    if (!IsImageFileExist(*info)) co_await Instance()->Download(info);
    if (TexturePtr texture = LoadLocalTexture(*info)) textures.Set(info->cacheKey(), texture);
  }
  co_await NextFrame();

  const AtlasPtr atlas = Pack(textures, {width, height}, isSkillAtlas ? MAX_SKILL_ATLAS_SIZE : MAX_ATLAS_SIZE);
  if (onCreateAtlas) onCreateAtlas(atlas);
  co_return atlas;
}

int ImageDownloadManager::MaxCardCountToCreateAtlas(int width, int height) {
  // Counts whole cells: 300 by 300 gives 6 * 6 = 36. The test for 0 comes first because both sizes
  // are divisors.
  return width == 0 || height == 0 ? 0 : (MAX_ATLAS_SIZE / height) * (MAX_ATLAS_SIZE / width);
}

void ImageDownloadManager::ShowSprite(const ImageInfo& info, const Ref<Sprite>& sprite, const AtlasPtr& atlas) {
  sprite->SetAtlas(atlas);
  sprite->SetSprite(info.cacheKey());
}

void ImageDownloadManager::LoadTexture(const Rec<IUnit>& unit, CARD_PING_TYPE type, const Ref<Sprite>& sprite,
                                       const std::vector<AtlasPtr>& atlases) {
  const ImageInfo info = CreateImageInfo(unit, type);
  for (const AtlasPtr& atlas : atlases) {
    if (atlas->Find(info.cacheKey())) ShowSprite(info, sprite, atlas);
  }
}

}  // namespace olvane
