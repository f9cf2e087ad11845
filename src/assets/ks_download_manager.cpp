/*
 * Queues picture downloads behind one shared flag and hands each result to a callback. A request
 * waits its turn, makes its attempts and then frees the flag for the next. The widget component
 * starts such a request and takes the texture back through its bound callback.
 */
#include "assets/ks_download_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/picture_files.h"
#include "engine/widgets/picture.h"
#include "framework/ks_log_manager.h"

namespace olvane {

DEFINE_COMPONENT(KsDownloadManager, FIELDS(_AutoRetryCount));
DEFINE_COMPONENT(KsDownloadTexture, FIELDS(_ImageURL, _DownloadOnAwake));

namespace {

constexpr char TAG[] = "KsDownloadManager";

// Tests the very end of the address, so "photo.png?v=2" does not count, nor does a mixed-case
// "Png".
bool NamesPicture(std::string_view url) {
  constexpr std::string_view ENDINGS[] = {"png", "jpg", "jpeg", "PNG", "JPG", "JPEG"};
  return std::ranges::any_of(ENDINGS, [&](std::string_view ending) { return url.ends_with(ending); });
}

}  // namespace

Routine KsDownloadManager::DownloadTexture2dCoroutine(std::string url, KsDownloadTexture2dCallBack callBack) {
  bool delivered = false;
  if (NamesPicture(url)) {
    while (_MutexFlag) co_await NextFrame();
    // Nothing suspends between the last test of the flag and this line, so waiters resumed in the
    // same frame cannot both get through.
    _MutexFlag = true;
    KsLogManager::Instance()->Log(TAG, "download image >> " + url);
    // With a retry count of 2 this makes at most three attempts, and the flag stays taken
    // throughout.
    for (int retries = 0; !delivered && retries <= _AutoRetryCount; ++retries) {
      if (retries > 0) KsLogManager::Instance()->Log(TAG, fmt::format("retry count >> {} >> {}", retries, url));
      delivered = co_await Attempt(url, callBack);
    }
    _MutexFlag = false;
  }
  if (!delivered && callBack) callBack(nullptr);
}

Coroutine<bool> KsDownloadManager::Attempt(std::string url, KsDownloadTexture2dCallBack callBack) {
  std::string error;
  try {
    PictureFiles::Fetched fetched = co_await PictureFiles::Fetch(this, url);
    error = fetched.error;
    if (error.empty() && callBack) callBack(Texture::FromBytes(std::move(fetched.bytes)));
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  if (!error.empty()) KsLogManager::Instance()->LogError(TAG, error + " >> " + url);
  co_return error.empty();
}

void KsDownloadTexture::Start() {
  if (_DownloadOnAwake) UpdateTexture(_ImageURL);
}

void KsDownloadTexture::UpdateTexture(std::string url) {
  KsDownloadManager::DownloadTexture2d(url, Bind(this, &KsDownloadTexture::FinishedDownloadTexture));
  _ImageURL = std::move(url);
}

void KsDownloadTexture::FinishedDownloadTexture(TexturePtr texture) {
  // A null texture stops here, while ClearTexture passes its null straight to SetTexture.
  if (texture && Alive()) SetTexture(std::move(texture));
}

void KsDownloadTexture::SetTexture(TexturePtr texture) { Get<Picture>()->SetTexture(std::move(texture)); }

}  // namespace olvane
