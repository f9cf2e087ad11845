/*
 * Looks up both pictures by name in the given skins and returns them under those names; a null
 * result keeps its entry in the map.
 */
#include "home/field/event_components.h"

#include "assets/makeover_assets.h"

namespace olvane {

DEFINE_COMPONENT(CaptureFieldComponent);

CaptureFieldComponent::Textures CaptureFieldComponent::GetAssetBundleTextures(
    const std::vector<std::shared_ptr<MakeoverAssets>>& skins) {
  Textures textures;
  for (const char* name : {TEXTURE_NAME_EVENT_INFO, TEXTURE_NAME_FEVER_ICON}) {
    textures[name] = MakeoverAssets::LoadTextureImmediately(name, skins);
  }
  return textures;
}

}  // namespace olvane
