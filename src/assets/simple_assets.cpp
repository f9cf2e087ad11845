/*
 * Holds one asset bundle and loads templates and textures from it by name. The asynchronous loads
 * wait a frame and then call the immediate ones, so a subclass's name check applies to both. Once
 * disposed, a set gives null for its lookups.
 */
#include "assets/simple_assets.h"

#include <algorithm>
#include <stdexcept>

#include "assets/assets_factory.h"
#include "base/text.h"
#include "engine/content/bundle_contents.h"
#include "framework/debug.h"
#include "model/resources/bundle_asset.h"
#include "net/ks_network_api_manager.h"
#include "net/request_ui.h"

namespace olvane {

// The name is taken by value because it is read after the wait, when the caller's string may be
// gone.
Coroutine<Template> IAssets::LoadSceneObjectAsync(std::string name, Host behavior) {
  co_await NextFrame();
  co_return LoadSceneObjectImmediately(name);
}

Coroutine<TexturePtr> IAssets::LoadTextureAsync(std::string name, Host behavior) {
  co_await NextFrame();
  co_return LoadTextureImmediately(name);
}

SimpleAssets::SimpleAssets(std::shared_ptr<AssetBundle> ab, const Rec<BundleAsset>& ua) : m_AssetBundle(std::move(ab)) {
  if (!ua) return;
  const std::string assetName = ua->AssetName();
  // Keeps what follows the first slash: "event/summer" gives "summer". Without a slash, find gives
  // npos, adding 1 wraps to 0, and the whole name is kept.
  EventFolderName = Camelize(assetName.substr(assetName.find('/') + 1));
}

Coroutine<std::shared_ptr<AssetBundle>> SimpleAssets::RequestBundle(Rec<BundleAsset> ua, bool showDialogOnError) {
  if (!ua) {
    co_await NextFrame();
    co_return nullptr;
  }
  // The loading display is asked for only when the bundle is not cached yet.
  const LoadingType loading = AssetsFactory::IsCached(ua) ? LoadingType::None : LoadingType::Loading;
  const AssetBundleOrError result =
      co_await KsNetworkApiManager::Instance()->RequestAssetBundle(ua->FileName, ua->Version(), loading);
  if (result.Error() && showDialogOnError) RequestUi::Current().ShowAlertDialog(*result.Error(), {});
  co_return result.AssetBundle();
}

Template SimpleAssets::LoadSceneObjectImmediately(const std::string& name) {
  return m_AssetBundle ? BundleContents::LoadTemplate(*m_AssetBundle, name) : nullptr;
}

TexturePtr SimpleAssets::LoadTextureImmediately(const std::string& name) {
  return m_AssetBundle ? BundleContents::LoadTexture(*m_AssetBundle, name) : nullptr;
}

void SimpleAssets::Dispose() {
  if (m_AssetBundle) Debug::Log("Dispose");
  // Drops just this set's share; the bundle lives on while another owner holds it. A second call
  // does nothing.
  m_AssetBundle = nullptr;
}

Template TemplateAssets::LoadSceneObjectImmediately(const std::string& name) {
  checkResourcePath(name);
  return SimpleAssets::LoadSceneObjectImmediately(name);
}

TexturePtr TemplateAssets::LoadTextureImmediately(const std::string& name) {
  checkResourcePath(name);
  return SimpleAssets::LoadTextureImmediately(name);
}

void TemplateAssets::checkResourcePath(const std::string& name) const {
  // Throws for a name outside the accepted ones before the bundle is touched, even if no bundle is
  // held.
  if (std::ranges::count(AcceptedNames(), name) == 0) {
    throw std::invalid_argument(name + " does not belong to the assets of " + EventFolderName);
  }
}

}  // namespace olvane
