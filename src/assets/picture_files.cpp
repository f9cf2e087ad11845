#include "assets/picture_files.h"

#include <fmt/format.h>

#include "engine/render/picture_cache.h"
#include "engine/scene/clock.h"
#include "framework/debug.h"
#include "platform/files.h"

namespace olvane::PictureFiles {
namespace {

constexpr double STALL_LIMIT_SECONDS = 30;

}  // namespace

HttpRequest Request(std::string url) {
  return {.url = std::move(url), .kind = HttpKind::Picture, .check = [](std::string_view body) {
            return Bitmap::IsWhole(body) ? std::string() : std::string("texture is bogus");
          }};
}

Coroutine<Fetched> Fetch(Host host, std::string url) {
  return Fetch(host, HttpClient::Current().Start(Request(url)), url);
}

HttpQueue Queue(const std::vector<std::string>& urls) {
  std::vector<HttpRequest> requests;
  for (const std::string& url : urls) requests.push_back(Request(url));
  return HttpQueue(std::move(requests));
}

Coroutine<Fetched> Fetch(Host host, std::shared_ptr<HttpTransfer> transfer, std::string url) {
  double progressedAt = Clock::Time();
  std::size_t received = 0;
  co_await Until([&] {
    if (std::exchange(received, transfer->receivedBytes) != transfer->receivedBytes) progressedAt = Clock::Time();
    return transfer->isDone || Clock::Time() - progressedAt > STALL_LIMIT_SECONDS;
  });

  // Its transfer has checked that the picture is whole.
  const std::string error = transfer->isDone ? transfer->error : "timeout";
  if (error.empty()) co_return Fetched{.bytes = std::move(transfer->body)};
  Debug::Log(fmt::format("download error!! path: {}\n{}", url, error));
  co_return Fetched{.error = error};
}

TexturePtr Load(const std::filesystem::path& file) {
  Debug::Log(file.string());
  if (!Exists(file)) return nullptr;
  const std::size_t most = HttpClient::Limits(HttpKind::Picture).maxBytes;
  try {
    std::string bytes = ReadAllBytes(file, most);
    const std::string key = PictureCache::KeyOf(bytes);
    if (TexturePtr texture = Texture::FromBytes(std::move(bytes))) {
      // A file whose header names more than its data holds, as an older build kept, goes once its pixels fail, so
      // that the next look fetches it again; unless a download has put a new one in its place meanwhile.
      texture->WhenRefused([file, key, most] {
        try {
          if (PictureCache::KeyOf(ReadAllBytes(file, most)) == key) std::filesystem::remove(file);
        } catch (const std::system_error& error) {
          Debug::Log(error.what());
        }
      });
      return texture;
    }
    std::filesystem::remove(file);
  } catch (const std::system_error& error) {
    Debug::Log(error.what());
  }
  return nullptr;
}

bool Exists(const std::filesystem::path& file) {
  std::error_code unreachable;
  return std::filesystem::is_regular_file(file, unreachable);
}

}  // namespace olvane::PictureFiles
