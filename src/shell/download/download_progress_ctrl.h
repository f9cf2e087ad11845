#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "assets/download_error.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {

class Bar;
struct BundleAsset;
class Label;

// Fetches in one pass whatever the device lacks: atlases, sounds, backgrounds, movies and bundles. It is placed with
// <DownloadProgress id="…"/>, and shows only while it works.
class DownloadProgressCtrl : public Component {
  COMPONENT(DownloadProgressCtrl, Component);

 public:
  // The number of missing files. Backgrounds and movies always count. Those that the server lists are looked for over
  // as many frames as their number takes.
  Coroutine<int> GetResourceTotalCount(bool isOnlyInitialResource);
  static RecList<BundleAsset> GetDownloadBundleAssetList(bool isOnlyInitialResource);

  // Gives whether everything was fetched; otherwise the player has been told. A background download shows no progress.
  Coroutine<bool> DownloadResources(bool isOnlyInitialResource, bool isBackDownload = false,
                                    std::optional<int> resourceTotalCount = {});
  // Tells the size of what `GetResourceTotalCount` found. False when the server does not say, and the game is back at
  // the title.
  Coroutine<bool> ShowDownloadSize();

  static std::string displaySize(std::int64_t size);

 private:
  Coroutine<bool> DownloadFiles(bool isOnlyInitialResource);
  Coroutine<bool> DownloadBundles(bool isOnlyInitialResource);
  Coroutine<RecList<BundleAsset>> DownloadBundleAssetsOverFrames(bool isOnlyInitialResource);
  // Closes the display and gives false, after an alert if there is a message.
  Coroutine<bool> Abort(std::string message);
  std::string MissingFiles() const;
  void UpdateDownloadProgress();
  void ResetDownloadProgress();
  void ShowProgress();
  void HideProgress();

  Wired<SceneObject> downloadProgressRoot{this, "downloadProgressRoot"};
  Wired<Label> progressLabel{this, "progressLabel"};
  Wired<Bar> progressBar{this, "progressBar"};

  int audioCount = 1;
  int atlasCount = 1;
  int imageCount = 1;
  int movieCount = 1;
  int assetBundleCount = 1;
  int totalCount = 1;
  int progressCount = 0;
  bool isInvisibleUI = false;
  // The indicator under the bar while it shows; a download that shows no bar holds none, and so hides nobody's.
  std::optional<LoadingHold> progressLoading;
};

}  // namespace olvane
