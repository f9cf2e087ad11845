#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/ks_const.h"
#include "framework/ks_singleton_component.h"
#include "net/api.h"
#include "net/api_common.h"
#include "net/asset_bundle_or_error.h"
#include "net/table_sync.h"

namespace olvane {

struct HttpRequest;
struct HttpTransfer;

// The connection to one server. It sends one request at a time; `ApiRequest` is the course of each.
class KsNetworkApiManagerBase : public KsSingletonBase {
  COMPONENT(KsNetworkApiManagerBase, KsSingletonBase);

 public:
  // In game time.
  static constexpr int DEFAULT_TIMEOUT_SECONDS = 30;
  int TIMEOUT_LIMIT_SECONDS = DEFAULT_TIMEOUT_SECONDS;
  // Quiet: no touch blocker, no indicator, and neither alert nor callback for a failed connection.
  bool IgnoreConnectError = false;

  // Without `param` the form holds only the fixed fields.
  Request PostApiConnect(std::string apiName, ApiCommon::FormFactory param = {}, OnSuccess onSuccess = {},
                         OnError onError = {}, RequestOptions options = {});
  Request GetApiConnect(std::string apiName, OnSuccess onSuccess = {}, OnError onError = {},
                        LoadingType loadingType = LoadingType::Loading);
  // A quiet manager's request that failed waits before the next goes out, so that a loop of long polls does not ask a
  // refusing server every frame: the first second, doubling to the cap, and not at all once one is answered.
  static constexpr double FIRST_RETRY_SECONDS = 1;
  static constexpr double MAX_RETRY_SECONDS = 30;
  // After an answer that brings nothing but the envelope, however soon it came, a quiet manager's next request goes out
  // no sooner than this after the last went out, so that a server that answers at once cannot have a loop of polls ask
  // it every frame. One that brings a push is followed at once, so that the pushes that a battle sends together, one
  // to a poll, do not pile up.
  static constexpr double POLL_FLOOR_SECONDS = 0.25;
  double RetryDelay() const;
  // Lets the next request go out beside the one in flight, such as the long poll of an earlier battle.
  void InterruptRequestApiConnectForRaidBattle() { _MutexFlag = false; }

  // These end in "/".
  std::string UrlBase() const { return Url(GetUrlType()); }
  std::string Url(KsConst::UrlType type) const;
  void SetUrl(KsConst::UrlType type, std::string url) { urls[type] = std::move(url); }
  void SetInputUrl(std::string url) { SetUrl(KsConst::UrlType::InputURL, std::move(url)); }
  KsConst::UrlType GetUrlType() const;
  void ChangeUrlType(KsConst::UrlType type) { urlType = type; }

  // From the cache when it holds that version. It neither waits for other requests nor blocks touches. Given the
  // transfer of a `BundleAhead` request, it takes that up instead of starting one.
  Coroutine<AssetBundleOrError> RequestAssetBundle(std::string name, int version,
                                                   LoadingType loadingType = LoadingType::LoadingSmall,
                                                   std::shared_ptr<HttpTransfer> ahead = {});
  // A bundle's transfer for a queue that runs ahead of its requests. It goes to a file of its own, which comes into
  // the cache only once its request has checked it.
  HttpRequest BundleAhead(const std::string& name, int version) const;
  std::string RemoteAssetBundlePath(const std::string& name) const;
  // An entry of a download list, with its trailing comma.
  static std::string AssetBundlePath(const std::string& name);

  static void GoTitlePage();
  static void GoStoreApp(const std::string& url);
  static void GoMaintenancePage(const std::string& url);

 protected:
  // The manager's own base URLs, as the settings give them.
  virtual std::string ConfiguredUrl(KsConst::UrlType type) const = 0;
  virtual std::string BeforeRequest(std::string url) { return url; }
  // How an answer's bytes are decoded, apart from the frames, and what the decoded answer then gives, on the frame.
  virtual AnswerDecoder Decoder();
  virtual Data AfterRequest(DecodedAnswer decoded) { return std::move(decoded.answer); }

  void FillUrls();

 private:
  friend class ApiRequest;

  // Gives the error; empty when the file is there.
  Coroutine<std::string> DownloadBundle(std::string url, std::string file, std::shared_ptr<HttpTransfer> transfer);

  std::map<KsConst::UrlType, std::string> urls;
  // Set once the title screen has chosen a server.
  std::optional<KsConst::UrlType> urlType;
  bool _MutexFlag = false;
  // Of a quiet manager, since the last answer.
  int failuresInARow = 0;
  // Of a quiet manager: when its next request may go out, in game time.
  double nextSendAt = 0;
};

}  // namespace olvane
