#include "assets/picture_files.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdint>

#include "engine/scene/apart.h"
#include "engine/scene/clock.h"
#include "framework/debug.h"
#include "platform/files.h"

namespace olvane::PictureFiles {
namespace {

constexpr double STALL_LIMIT_SECONDS = 30;

// Pictures up to this many pixels decode in about a millisecond, so a frame checks them itself and goes on to
// the next file that has come; larger ones are checked apart.
constexpr std::int64_t PIXELS_DECODED_IN_A_FRAME = 512 * 512;

// A header may name a size its data does not hold, so a picture is only whole once it decodes at that size. Its
// pixels are let go at once.
Coroutine<bool> Decodes(Host, std::shared_ptr<const std::string> bytes, PixelSize size) {
  if (std::int64_t{size.width} * size.height <= PIXELS_DECODED_IN_A_FRAME) {
    co_return Bitmap::Decode(*bytes, size).has_value();
  }
  struct Check {
    std::atomic<bool> isDone = false;
    bool isWhole = false;
  };
  const auto check = std::make_shared<Check>();
  Apart::Start([check, bytes, size] {
    check->isWhole = Bitmap::Decode(*bytes, size).has_value();
    check->isDone = true;
  });
  while (!check->isDone) co_await NextFrame();
  co_return check->isWhole;
}

}  // namespace

Coroutine<Fetched> Fetch(Host host, std::string url) {
  return Fetch(host, HttpClient::Current().Get(url, HttpKind::Picture), url);
}

HttpQueue Queue(const std::vector<std::string>& urls) {
  std::vector<HttpRequest> requests;
  for (const std::string& url : urls) requests.push_back({.url = url, .kind = HttpKind::Picture});
  return HttpQueue(std::move(requests));
}

Coroutine<Fetched> Fetch(Host host, std::shared_ptr<HttpTransfer> transfer, std::string url) {
  double progressedAt = Clock::Time();
  std::size_t received = 0;
  co_await Until([&] {
    if (std::exchange(received, transfer->receivedBytes) != transfer->receivedBytes) progressedAt = Clock::Time();
    return transfer->isDone || Clock::Time() - progressedAt > STALL_LIMIT_SECONDS;
  });

  std::string error = transfer->isDone ? transfer->error : "timeout";
  const std::optional<PixelSize> size = error.empty() ? Bitmap::PeekSize(transfer->body) : std::nullopt;
  if (error.empty() && !size) error = "texture is bogus";
  if (error.empty()) {
    auto bytes = std::make_shared<const std::string>(std::move(transfer->body));
    if (co_await Decodes(host, bytes, *size)) co_return Fetched{.bytes = *bytes};
    error = "texture is bogus";
  }
  Debug::Log(fmt::format("download error!! path: {}\n{}", url, error));
  co_return Fetched{.error = error};
}

TexturePtr Load(const std::filesystem::path& file) {
  Debug::Log(file.string());
  if (!Exists(file)) return nullptr;
  try {
    if (TexturePtr texture = Texture::FromBytes(ReadAllBytes(file, HttpClient::Limits(HttpKind::Picture).maxBytes)))
      return texture;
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
