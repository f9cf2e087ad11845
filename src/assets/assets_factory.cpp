/*
 * Starts asset loads on the factory's instance and finds a movie's template in its bundle.
 */
#include "assets/assets_factory.h"

#include "assets/makeover_assets.h"
#include "engine/content/asset_bundle.h"
#include "model/resources/bundle_asset.h"
#include "model/resources/movie.h"

namespace olvane {

DEFINE_COMPONENT(AssetsFactory);

Coroutine<MakeoverAssets::Ptr> AssetsFactory::LoadFromCacheOrDownload(const Rec<Makeover>& makeover,
                                                                      bool showDialogOnError) {
  const auto load = MakeoverAssets::LoadFromCacheOrDownload(makeover, showDialogOnError);
  load.HostOn(Instance());
  return load;
}

bool AssetsFactory::IsCached(const Rec<BundleAsset>& ua) {
  // The version counts too: a file cached under an older one is not a hit.
  return AssetBundleCache::IsVersionCached(ua->FileName, ua->Version());
}

// The movie is taken by value, so the coroutine has its own reference across the wait.
Coroutine<Template> UnitmovieAssetsFinder::FindMovieAsset(Rec<Movie> movie) {
  const std::string id = std::to_string(movie->Id);
  // Movie 12 is looked up as "unitmovie/unitmovie_movie12".
  const Rec<BundleAsset> row = BundleAsset::FindBundleAssetByString("unitmovie/unitmovie_movie" + id);
  const auto assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row);
  if (!assets) co_return nullptr;
  assets->EventFolderName = "UnitMovie/" + id;
  const Template found = assets->LoadSceneObjectImmediately("UnitMovie");
  // The set is disposed of only after the template has been taken out of it.
  assets->Dispose();
  co_return found;
}

}  // namespace olvane
