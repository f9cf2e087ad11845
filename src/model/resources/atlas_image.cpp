#include "model/resources/atlas_image.h"

#include "model/core/table.h"

namespace olvane {

TABLE(AtlasImage, "atlas_images", COLUMNS(Id, FileName, VersionAndroid, VersionIos));

Rec<AtlasImage> AtlasImage::FindByName(std::string_view name) {
  const auto matches = Where([&](const AtlasImage& image) { return image.FileName == name; });
  return matches.size() == 1 ? matches.front() : nullptr;
}

}  // namespace olvane
