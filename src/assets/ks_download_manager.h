#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ks_singleton_component.h"

namespace olvane {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;
using KsDownloadTexture2dCallBack = std::function<void(TexturePtr)>;

// Fetches pictures by their web address, one at a time. Nothing is cached.
class KsDownloadManager : public KsSingletonComponent<KsDownloadManager> {
  COMPONENT(KsDownloadManager, KsSingletonComponent);

 public:
  // The callback gets null when the address names no PNG or JPEG, or when the retries have failed too.
  static Routine DownloadTexture2d(std::string url, KsDownloadTexture2dCallBack callBack) {
    return Instance()->DownloadTexture2dCoroutine(std::move(url), std::move(callBack));
  }

 private:
  Routine DownloadTexture2dCoroutine(std::string url, KsDownloadTexture2dCallBack callBack);
  // Gives whether the callback has taken a picture.
  Coroutine<bool> Attempt(std::string url, KsDownloadTexture2dCallBack callBack);

  int _AutoRetryCount = 2;
  bool _MutexFlag = false;
};

// Puts the picture at an address on the `Picture` of its object, which keeps what it shows if the download fails.
class KsDownloadTexture : public Component {
  COMPONENT(KsDownloadTexture, Component);

 public:
  void UpdateTexture(std::string url);
  void SetTexture(TexturePtr texture);
  void ClearTexture() { SetTexture(nullptr); }

 protected:
  void Start() override;

 private:
  void FinishedDownloadTexture(TexturePtr texture);

  std::string _ImageURL;
  bool _DownloadOnAwake = false;
};

}  // namespace olvane
