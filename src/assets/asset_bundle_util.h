#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_bundle.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace olvane {

// A bundle, with the templates that have been loaded from it.
struct IAssetBundleManage {
  void Unload() { asset = nullptr; }

  std::shared_ptr<AssetBundle> asset;
  std::string crc;
  std::map<std::string, Template> sceneObjects;
};

struct AssetBundleUtil {
  // Replaces the holder's templates with those of these names, one a frame. One that the bundle lacks is logged.
  static Routine getPfbFromDefineMembe(std::shared_ptr<IAssetBundleManage> assetData, std::vector<std::string> names);
};

}  // namespace olvane
