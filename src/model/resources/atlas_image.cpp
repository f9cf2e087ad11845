/*
 * Maps the atlas pictures to their table and finds one by its exact file name.
 */
#include "model/resources/atlas_image.h"

#include "model/core/table.h"

namespace olvane {

TABLE(AtlasImage, "atlas_images", COLUMNS(Id, FileName, VersionAndroid, VersionIos));

Rec<AtlasImage> AtlasImage::FindByName(std::string_view name) {
  const RecList<AtlasImage> named = Where([&](const AtlasImage& image) { return image.FileName == name; });
  // Two rows of one name give null, just as none does.
  return named.size() == 1 ? named.front() : nullptr;
}

}  // namespace olvane
