/*
 * Fills a bundle holder with the named templates, waiting a frame before each so that the loading
 * is spread out.
 */
#include "assets/asset_bundle_util.h"

#include "engine/content/bundle_contents.h"
#include "framework/debug.h"

namespace olvane {

Routine AssetBundleUtil::getPfbFromDefineMembe(std::shared_ptr<IAssetBundleManage> assetData,
                                               std::vector<std::string> names) {
  assetData->sceneObjects.clear();
  for (const std::string& name : names) {
    co_await NextFrame();
    // Unload may have run during the wait; the loading then ends, keeping the templates loaded so
    // far.
    if (!assetData->asset) co_return;
    if (const Template loaded = BundleContents::LoadTemplate(*assetData->asset, name)) {
      // The key is the template's own name, not the one asked for.
      assetData->sceneObjects[loaded.Name()] = loaded;
      Debug::Log(loaded.Name());
    } else {
      Debug::LogError("the bundle holds no template " + name);
    }
  }
  co_await NextFrame();
}

}  // namespace olvane
