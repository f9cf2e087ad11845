#pragma once

#include <memory>

#include "assets/simple_assets.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

class MakeoverAssets;
struct Makeover;
struct Movie;

// Fetches asset sets. The loads run on it, so that they go on when the screen that asked changes.
class AssetsFactory : public KsSingletonComponent<AssetsFactory> {
  COMPONENT(AssetsFactory, KsSingletonComponent);

 public:
  // Null without a row, or when the bundle cannot be had. The indicator shows only while it downloads.
  template <class Set = SimpleAssets>
  static Coroutine<std::shared_ptr<Set>> LoadFromCacheOrDownLoadByBundleAsset(const Rec<BundleAsset>& ua,
                                                                              bool showDialogOnError = true) {
    const auto load = SimpleAssets::LoadFromCacheOrDownload<Set>(ua, showDialogOnError);
    load.HostOn(Instance());
    return load;
  }
  static Coroutine<std::shared_ptr<MakeoverAssets>> LoadFromCacheOrDownload(const Rec<Makeover>& makeover,
                                                                            bool showDialogOnError);

  static bool IsCached(const Rec<BundleAsset>& ua);
};

struct UnitmovieAssetsFinder {
  // Null when the movie has no bundle, or after an alert when it cannot be fetched.
  static Coroutine<Template> FindMovieAsset(Rec<Movie> movie);
};

}  // namespace olvane
