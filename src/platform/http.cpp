/*
 * Keeps the limits of each kind of transfer and the clock for the current run, looks up answer
 * headers, and runs the queue that starts transfers ahead of their taker. The queue moves a window
 * over its requests: `Next` hands out the transfer at its front, then `StartAhead` fills the far
 * end.
 */
#include "platform/http.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "base/per_run.h"

namespace olvane {
namespace {

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

struct Settings {
  // By kind, in the order of `HttpKind`.
  std::array<HttpLimits, 6> limits{{
      {.maxBytes = 64 * MEGABYTE, .deadlineSeconds = 120, .stallSeconds = 60},
      {.maxBytes = 16 * MEGABYTE, .deadlineSeconds = 120, .stallSeconds = 30},
      {.maxBytes = 256 * MEGABYTE, .deadlineSeconds = 600, .stallSeconds = 30},
      {.maxBytes = 32 * MEGABYTE, .deadlineSeconds = 300, .stallSeconds = 30},
      {.maxBytes = 512 * MEGABYTE, .deadlineSeconds = 900, .stallSeconds = 30},
      {.maxBytes = 8 * MEGABYTE, .deadlineSeconds = 60, .stallSeconds = 30},
  }};
  double (*clock)() = nullptr;
};

PerRun<Settings> settings;

}  // namespace

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // When a header is repeated, the first one wins.
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, sameLetter)) return value;
  }
  return std::nullopt;
}

HttpLimits HttpClient::Limits(HttpKind kind) { return settings->limits.at(static_cast<std::size_t>(kind)); }

void HttpClient::SetLimits(HttpKind kind, HttpLimits limits) {
  settings->limits.at(static_cast<std::size_t>(kind)) = limits;
}

void HttpClient::UseClock(double (*seconds)()) { settings->clock = seconds; }

// The parameter has been moved from by the time `started` is sized, hence `this->requests`. At
// least one is started ahead, so `Next` finds its transfer already under way.
HttpQueue::HttpQueue(std::vector<HttpRequest> requests, std::size_t ahead)
    : requests(std::move(requests)), started(this->requests.size()), ahead(std::max<std::size_t>(ahead, 1)) {
  StartAhead();
}

HttpQueue::Taken HttpQueue::Next() {
  if (taken >= requests.size()) throw std::out_of_range("no request is left in the queue");
  // The queue gives up its own pointer, so the taker alone decides when to drop the transfer.
  Taken next = std::exchange(started[taken++], {});
  StartAhead();
  return next;
}

void HttpQueue::StartAhead() {
  // With 20 requests and `ahead` 16, the constructor starts 0 to 15 and the first `Next` starts
  // 16.
  for (std::size_t i = taken; i < std::min(requests.size(), taken + ahead); ++i) {
    if (started[i].transfer) continue;
    started[i] = {.transfer = HttpClient::Current().Start(std::move(requests[i])), .startedAt = HttpClient::Now()};
  }
}

double HttpClient::Now() {
  if (settings->clock) return settings->clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace olvane
