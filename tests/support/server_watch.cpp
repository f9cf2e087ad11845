#include "tests/support/server_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/http.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// Less than this is the noise of reading the clocks.
constexpr double LEAST_WORK_SECONDS = 1e-3;

std::string Describe(const server::Activity& activity) {
  if (activity.doing.empty()) return "it is working on no request, so an answer or a request was lost on the way";
  return fmt::format("it has {} request(s): {}", activity.doing.size(), fmt::join(activity.doing, "; "));
}

}  // namespace

ServerWatch::ServerWatch(std::function<server::Activity()> doing, std::chrono::milliseconds patience,
                         double mostCpuSeconds)
    : doing(std::move(doing)), patience(patience), mostCpuSeconds(mostCpuSeconds), last(this->doing()) {}

void ServerWatch::Check() {
  server::Activity now = doing();
  if (now.longestCpuSeconds > mostCpuSeconds) {
    throw std::runtime_error(fmt::format("the server is stuck in a request that has used {:.0f} s of CPU time; {}",
                                         now.longestCpuSeconds, Describe(now)));
  }
  if (now.answered != last.answered || now.cpuSeconds - last.cpuSeconds >= LEAST_WORK_SECONDS) {
    last = std::move(now);
    movedAt = Steady::now();
  } else if (Steady::now() - movedAt > patience) {
    throw std::runtime_error(
        fmt::format("the server does not answer, and has done no work for {} s; {}",
                    std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - movedAt).count(), Describe(now)));
  }
}

void WaitForServer(TestServer& server, const std::function<bool()>& isWaiting) {
  std::optional<ServerWatch> watch;
  while (isWaiting()) {
    if (!watch) watch.emplace([&] { return server.Doing(); });
    watch->Check();
    HttpClient::Current().WaitForProgress(std::chrono::milliseconds(2));
  }
}

}  // namespace olvane
