#include "shell/download/download_progress_ctrl.h"

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <memory>

#include "assets/assets_factory.h"
#include "assets/atlas_manager.h"
#include "assets/image_download_manager.h"
#include "engine/controls/bar.h"
#include "engine/scene/over_frames.h"
#include "engine/widgets/label.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "model/account/init_api.h"
#include "model/core/answer.h"
#include "model/resources/bundle_asset.h"
#include "net/ks_network_api_manager.h"
#include "platform/http.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/movies/movie_util.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(DownloadProgressCtrl);

namespace {

constexpr char UNIT_KB[] = "KB", UNIT_MB[] = "MB", UNIT_GB[] = "GB";
constexpr float SIZE_1KB = 1 << 10, SIZE_1MB = 1 << 20, SIZE_1GB = 1 << 30;
// The most digits that a number of bytes may have to be shown in that unit.
constexpr int LIMIT_DIGIT_KB = 6, LIMIT_DIGIT_MB = 9;

// How long the empty bar and the full bar stand.
constexpr float REST_SECONDS = 2;
constexpr float BEFORE_NOTICE_SECONDS = 1;

constexpr std::size_t BUNDLES_AHEAD = 4;
// A check reads a whole bundle on a thread of its own: while one is taken up, the next two are being checked. The
// threads share the allocator's few arenas, so what a check frees serves the next.
constexpr std::size_t BUNDLES_CHECKED_AT_ONCE = 3;

std::string errorMessage(DOWNLOAD_ERROR error) {
  if (error == DOWNLOAD_ERROR::ConnectinonError) return KsStrings::ERROR_ON_CONNECTION;
  return error == DOWNLOAD_ERROR::IOError ? KsStrings::ERROR_ON_IO : "";
}

std::string getAllBundleAssetsDownloadPath() {
  std::string paths;
  for (const Rec<BundleAsset>& bundle : DownloadProgressCtrl::GetDownloadBundleAssetList(false)) {
    paths += KsNetworkApiManagerBase::AssetBundlePath(bundle->FileName);
  }
  return paths;
}

// Nothing when the request has failed.
std::optional<std::int64_t> TotalSizeOf(const Request& request) {
  if (request.Exception()) return std::nullopt;
  const Data answer = request.Value();
  return ApiCommon::HasError(answer) ? std::nullopt : AnswerOf<InitApi::AssetSizeAnswer>(answer)->TotalSize;
}

// The newest bundle of each name that a download fetches and the device lacks, each given to `missing`, over as many
// frames as the table's length takes.
Routine MissingBundlesOverFrames(Host, bool isOnlyInitialResource,
                                 std::function<void(const Rec<BundleAsset>&)> missing) {
  BundleAsset::NewestOfEachName newest;
  std::size_t taken = 0;
  for (const Rec<BundleAsset>& bundle : BundleAsset::Models()) {
    if (taken++ % BETWEEN_LOOKS_AT_THE_ROOM == 0) co_await FrameRoom(OVER_FRAMES_ROOM_SECONDS);
    newest.Take(bundle);
  }
  for (const Rec<BundleAsset>& bundle : newest.Newest()) {
    if (taken++ % BETWEEN_LOOKS_AT_THE_ROOM == 0) co_await FrameRoom(OVER_FRAMES_ROOM_SECONDS);
    if (BundleAsset::NewestOfEachName::IsChosen(bundle, isOnlyInitialResource) && !AssetsFactory::IsCached(bundle))
      missing(bundle);
  }
  while (newest.Forget(BETWEEN_LOOKS_AT_THE_ROOM)) co_await FrameRoom(OVER_FRAMES_ROOM_SECONDS);
}

}  // namespace

Coroutine<int> DownloadProgressCtrl::GetResourceTotalCount(bool isOnlyInitialResource) {
  // Each kind's list is made in a frame with room for it. Those that the server lists are counted, not kept: a list of
  // tens of thousands let go of at once took a millisecond of its frame.
  atlasCount = AtlasManager::GetTotalDownloadCount(isOnlyInitialResource);
  co_await FrameRoom();
  audioCount = co_await AudioManager::CountDownloadSoundsOverFrames(this, isOnlyInitialResource);
  co_await FrameRoom();
  imageCount = ImageDownloadManager::GetTotalBackgroundImageDownloadCount();
  co_await FrameRoom();
  movieCount = co_await MovieUtil::CountDownloadMoviesOverFrames(this);
  co_await FrameRoom();
  const auto bundles = std::make_shared<int>(0);
  co_await MissingBundlesOverFrames(this, isOnlyInitialResource, [bundles](const Rec<BundleAsset>&) { ++*bundles; });
  assetBundleCount = *bundles;
  co_return atlasCount + audioCount + imageCount + movieCount + assetBundleCount;
}

RecList<BundleAsset> DownloadProgressCtrl::GetDownloadBundleAssetList(bool isOnlyInitialResource) {
  RecList<BundleAsset> bundles = BundleAsset::FindBundleAssetListByClientVersion(isOnlyInitialResource);
  std::erase_if(bundles, &AssetsFactory::IsCached);
  return bundles;
}

Coroutine<RecList<BundleAsset>> DownloadProgressCtrl::DownloadBundleAssetsOverFrames(bool isOnlyInitialResource) {
  const auto missing = std::make_shared<RecList<BundleAsset>>();
  co_await MissingBundlesOverFrames(this, isOnlyInitialResource,
                                    [missing](const Rec<BundleAsset>& bundle) { missing->push_back(bundle); });
  co_return std::move(*missing);
}

Coroutine<bool> DownloadProgressCtrl::DownloadResources(bool isOnlyInitialResource, bool isBackDownload,
                                                        std::optional<int> resourceTotalCount) {
  isInvisibleUI = isBackDownload;
  const bool isCounted = resourceTotalCount && !isOnlyInitialResource;
  totalCount = isCounted ? *resourceTotalCount : co_await GetResourceTotalCount(isOnlyInitialResource);
  if (totalCount < 1) co_return true;

  if (!isInvisibleUI) {
    progressLoading.emplace(LoadingType::LoadingSmall, true);
    downloadProgressRoot->SetActive(true);
  }
  ResetDownloadProgress();
  // The empty bar's rest passes while the files travel and are taken up, which begins at once; the full bar stands
  // its own rest after the last file.
  if (!co_await DownloadFiles(isOnlyInitialResource)) co_return false;
  if (!co_await DownloadBundles(isOnlyInitialResource)) co_return false;
  co_await Seconds(REST_SECONDS);
  HideProgress();
  co_return true;
}

Coroutine<bool> DownloadProgressCtrl::DownloadFiles(bool isOnlyInitialResource) {
  using enum DOWNLOAD_ERROR;
  const std::function<void()> progress = Bind(this, &DownloadProgressCtrl::UpdateDownloadProgress);

  DOWNLOAD_ERROR error = co_await AtlasManager::DownloadAllTextures(progress, isOnlyInitialResource);
  if (error == None) error = co_await AudioManager::DownloadSounds(isOnlyInitialResource, true, progress);
  if (error == None) {
    error = co_await ImageDownloadManager::DownloadAllBackgroundImages(progress);
    // A picture that cannot be saved has shown its own alert.
    if (error == IOError) co_return co_await Abort("");
  }
  if (error == None) error = co_await MovieUtil::DownloadAllMovies(progress);
  if (error != None) co_return co_await Abort(errorMessage(error));
  co_return true;
}

Coroutine<bool> DownloadProgressCtrl::DownloadBundles(bool isOnlyInitialResource) {
  const RecList<BundleAsset> bundles = co_await DownloadBundleAssetsOverFrames(isOnlyInitialResource);
  const Ref<KsNetworkApiManager> network = KsNetworkApiManager::Instance();
  std::vector<HttpRequest> requests;
  for (const Rec<BundleAsset>& bundle : bundles)
    requests.push_back(network->BundleAhead(bundle->FileName, bundle->Version()));
  HttpQueue queue(std::move(requests), BUNDLES_AHEAD);
  // The next bundles travel, and are checked on threads of their own, while one is taken up in the list's order.
  std::deque<Coroutine<AssetBundleOrError>> requested;
  const auto requestUpTo = [&](std::size_t count) {
    for (std::size_t i = bundles.size() - queue.Left(); i < std::min(count, bundles.size()); ++i) {
      requested.push_back(network->RequestAssetBundle(bundles[i]->FileName, bundles[i]->Version(), LoadingType::None,
                                                      queue.Next().transfer));
    }
  };
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    requestUpTo(i + BUNDLES_CHECKED_AT_ONCE);
    const AssetBundleOrError result = co_await requested.front();
    requested.pop_front();
    if (result.Error()) {
      // Those after the first failure are not taken up.
      for (const Coroutine<AssetBundleOrError>& later : requested) later.Stop();
      Abort(*result.Error());
      co_return false;
    }
    Debug::Log("DL: ASSET FILE NAME:" + bundles[i]->FileName);
    UpdateDownloadProgress();
  }
  co_return true;
}

Coroutine<bool> DownloadProgressCtrl::Abort(std::string message) {
  HideProgress();
  if (!message.empty()) co_await KsDialogManager::ShowAlertDialog(message);
  co_return false;
}

Coroutine<bool> DownloadProgressCtrl::ShowDownloadSize() {
  std::optional<LoadingHold> loading(std::in_place, LoadingType::BeforeDownload);
  const Request request = InitApi::AssetSize(MissingFiles());
  co_await Ended(request);
  const std::optional<std::int64_t> size = TotalSizeOf(request);
  if (!size) {
    Debug::LogError("ダウンロードサイズの取得に失敗しました。");
    loading.reset();
    co_await PageManager::GoTitle();
    co_return false;
  }

  co_await Seconds(BEFORE_NOTICE_SECONDS);
  loading.reset();
  co_await KsDialogManager::ShowDialog(
      fmt::format(KsStrings::TITLE_CONNECTION_PRE_DOWNLOAD_TOTAL_SIZE_CONFIRM, displaySize(*size)));
  co_return true;
}

std::string DownloadProgressCtrl::MissingFiles() const {
  std::string files;
  if (atlasCount > 0) files += AtlasManager::GetAllTexturesDownloadPath();
  if (audioCount > 0) files += AudioManager::GetAllSoundsDownloadPath();
  if (imageCount > 0) files += ImageDownloadManager::GetAllBackgroundImagesDownloadPath();
  if (movieCount > 0) files += MovieUtil::GetAllMoviesDownloadPath();
  if (assetBundleCount > 0) files += getAllBundleAssetsDownloadPath();
  return files;
}

std::string DownloadProgressCtrl::displaySize(std::int64_t size) {
  const auto in = [&](float bytes, const char* unit) {
    return fmt::format("{:.3G}{}", static_cast<float>(std::max<std::int64_t>(size, 0)) / bytes, unit);
  };
  const int digits = size < 1 ? 0 : std::ssize(std::to_string(size));
  if (digits <= LIMIT_DIGIT_KB) return in(SIZE_1KB, UNIT_KB);
  return digits <= LIMIT_DIGIT_MB ? in(SIZE_1MB, UNIT_MB) : in(SIZE_1GB, UNIT_GB);
}

void DownloadProgressCtrl::UpdateDownloadProgress() {
  ++progressCount;
  ShowProgress();
}

void DownloadProgressCtrl::ResetDownloadProgress() {
  progressCount = 0;
  ShowProgress();
}

// The managers go on downloading, and reporting, after the screen has gone.
void DownloadProgressCtrl::ShowProgress() {
  if (isInvisibleUI || !Alive()) return;
  progressLabel->SetText(fmt::format("{0}/{1}", progressCount, totalCount));
  progressBar->SetValue(static_cast<float>(progressCount) / totalCount);
}

void DownloadProgressCtrl::HideProgress() {
  downloadProgressRoot->SetActive(false);
  progressLoading.reset();
}

}  // namespace olvane
