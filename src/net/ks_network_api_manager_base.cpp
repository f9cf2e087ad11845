/*
 * Starts API requests through `ApiRequest`, finds the base URL of the chosen server and fetches
 * asset bundles. A bundle is taken from the cache if its version is there and opens within the
 * limits, and is downloaded otherwise. Either way the file is opened and checked before the caller
 * gets it. The waits are coroutines that resume on later frames, so a download does not hold up
 * the frame.
 */
#include "net/ks_network_api_manager_base.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "framework/debug.h"
#include "net/api_request.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/message_pack_reader.h"
#include "net/request_ui.h"
#include "platform/device.h"
#include "platform/http.h"

namespace olvane {
namespace {

std::string BundlePath(const std::string& name) {
  return fmt::format("asset_bundle/{}/android/{}{}", LocalSetting::GetAssetBundleFolder(), name,
                     LocalSetting::GetAssetBundleExtension());
}

}  // namespace

DEFINE_COMPONENT(KsNetworkApiManagerBase, FIELDS(TIMEOUT_LIMIT_SECONDS, IgnoreConnectError));

Request KsNetworkApiManagerBase::PostApiConnect(std::string apiName, ApiCommon::FormFactory param, OnSuccess onSuccess,
                                                OnError onError, RequestOptions options) {
  // A null factory is all that sets a `GetApiConnect` request apart when it reaches `ApiRequest`,
  // so a post without one must get the fixed fields here.
  if (!param) param = ApiCommon::CreateParam();
  return ApiRequest::Start(this,
                           {std::move(apiName), std::move(param), std::move(onSuccess), std::move(onError), options});
}

Request KsNetworkApiManagerBase::GetApiConnect(std::string apiName, OnSuccess onSuccess, OnError onError,
                                               LoadingType loadingType) {
  return ApiRequest::Start(this,
                           {std::move(apiName), nullptr, std::move(onSuccess), std::move(onError), {loadingType}});
}

double KsNetworkApiManagerBase::RetryDelay() const {
  if (failuresInARow == 0) return 0;
  // The first failure gives 1 second, then 2, 4, 8 and 16; from the sixth on, 32 and more are cut
  // to 30. A count so large that `ldexp` gives infinity is still held to the cap.
  return std::min(MAX_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::ldexp(1.0, failuresInARow - 1));
}

void KsNetworkApiManagerBase::FillUrls() {
  for (const auto type : EnumValues<KsConst::UrlType>()) urls[type] = ConfiguredUrl(type);
}

std::string KsNetworkApiManagerBase::Url(KsConst::UrlType type) const {
  const auto found = urls.find(type);
  // A type that is not in the map, as before `FillUrls` has run, falls back to the settings.
  return found != urls.end() ? found->second : LocalSetting::GetUrl(type);
}

KsConst::UrlType KsNetworkApiManagerBase::GetUrlType() const { return urlType ? *urlType : LocalSetting::GetUrlType(); }

AnswerDecoder KsNetworkApiManagerBase::Decoder() {
  // The limit is read now and captured, so that the decoder, which runs apart from the frames,
  // need not touch the settings.
  return [maxValues = LocalSetting::GetAnswerMaxValues()](std::string body) {
    return DecodedAnswer{MessagePackReader::Unpack(std::move(body), nullptr, maxValues)};
  };
}

void KsNetworkApiManagerBase::GoTitlePage() { RequestUi::Current().GoTitlePage(); }
void KsNetworkApiManagerBase::GoStoreApp(const std::string& url) { Device::Current().OpenWebAddress(url); }
void KsNetworkApiManagerBase::GoMaintenancePage(const std::string& url) { RequestUi::Current().GoMaintenancePage(url); }

std::string KsNetworkApiManagerBase::RemoteAssetBundlePath(const std::string& name) const {
  return UrlBase() + "/" + BundlePath(name);
}

std::string KsNetworkApiManagerBase::AssetBundlePath(const std::string& name) { return BundlePath(name) + ","; }

Coroutine<AssetBundleOrError> KsNetworkApiManagerBase::RequestAssetBundle(std::string name, int version,
                                                                          LoadingType loadingType,
                                                                          std::shared_ptr<HttpTransfer> ahead) {
  // Held across the waits below; if the coroutine is destroyed midway, this goes with its other
  // locals.
  std::shared_ptr<void> loading = RequestUi::Current().HoldLoading(loadingType);
  const std::string url = RemoteAssetBundlePath(name);
  Debug::Log("サーバーからassetbundleを取得します: " + url);

  // One kept from before is checked as one that has just arrived: the data folder's files come from outside too.
  std::string error;
  const std::string file = AssetBundleCache::FileOf(name, version);
  const BundleLimits limits = LocalSetting::GetBundleLimits();
  std::shared_ptr<AssetBundle> bundle;
  if (AssetBundleCache::IsVersionCached(name, version)) {
    // A cached file that fails the check leaves `bundle` null and so leads to a download, not to
    // an error.
    bundle = co_await AssetBundleCache::OpenVerifiedApart(this, file, limits);
  }
  if (!bundle) {
    error = co_await DownloadBundle(url, file, std::move(ahead));
    if (error.empty()) bundle = co_await AssetBundleCache::OpenVerifiedApart(this, file, limits);
    if (bundle) AssetBundleCache::KeepOnly(name, version);
  }

  loading.reset();
  if (bundle) co_return AssetBundleOrError(bundle);
  // An empty `error` here means that the transfer succeeded but its file did not open as a bundle.
  // The log gets the detail, the caller only the general connection text.
  ApiRequest::LogError(fmt::format("requestAssetBundleImpl: {}\n{}", error.empty() ? "not a bundle" : error, url));
  co_return AssetBundleOrError(CONNECTION_ERROR_TEXT);
}

HttpRequest KsNetworkApiManagerBase::BundleAhead(const std::string& name, int version) const {
  return {.url = RemoteAssetBundlePath(name),
          .downloadTo = AssetBundleCache::AheadFileOf(name, version),
          .kind = HttpKind::Bundle};
}

Coroutine<std::string> KsNetworkApiManagerBase::DownloadBundle(std::string url, std::string file,
                                                               std::shared_ptr<HttpTransfer> transfer) {
  // Must be read before the next line, which fills `transfer` in and so ends the difference
  // between the two cases.
  const bool isAhead = transfer != nullptr;
  if (!isAhead) transfer = HttpClient::Current().Start({.url = url, .downloadTo = file, .kind = HttpKind::Bundle});
  double progressedAt = Clock::Time();
  std::size_t received = 0;
  while (!transfer->isDone) {
    // `exchange` stores the new count and gives the old one, so any frame in which bytes arrived
    // restarts the wait. A slow download is therefore not cut off while it still moves.
    if (std::exchange(received, transfer->receivedBytes) != transfer->receivedBytes) progressedAt = Clock::Time();
    // The limit is that of the game server's manager, even when another manager runs the download.
    if (Clock::Time() - progressedAt > KsNetworkApiManager::Instance()->TIMEOUT_LIMIT_SECONDS) {
      Debug::Log("timeout");
      co_return "timeout";
    }
    co_await NextFrame();
  }
  // A transfer started here wrote straight to `file`, so its error, or the empty text, is the
  // whole result. One that ran ahead lies in a file of its own and must still be moved.
  if (!transfer->error.empty() || !isAhead) co_return transfer->error;
  co_return AssetBundleCache::TakeAhead(file) ? "" : "the bundle could not be moved into the cache";
}

}  // namespace olvane
