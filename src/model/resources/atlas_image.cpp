#include "model/resources/atlas_image.h"

#include "model/core/table.h"

namespace olvane {

TABLE(AtlasImage, "atlas_images", COLUMNS(Id, FileName, VersionAndroid, VersionIos));

}  // namespace olvane
