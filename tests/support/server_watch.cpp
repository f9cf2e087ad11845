/*
 * Decides whether a wait for the server is still worth it, by work done and not by time alone.
 * `WaitForServer` calls `Check` between short waits on the network, and `Check` throws when a
 * request or a frame uses too much CPU time, or when server and game have both stood still past
 * the patience.
 */
#include "tests/support/server_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/scene/clock.h"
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

std::string Describe(const GameProgress& game, double cpuAtFrame) {
  return fmt::format("the game has ended {} frame(s), and used {:.3f} s of CPU time since the last", game.frames,
                     game.cpuSeconds - cpuAtFrame);
}

server::Activity Figures(const server::Activity& activity) {
  return {.answered = activity.answered, .cpuSeconds = activity.cpuSeconds};
}

double CpuSeconds(clockid_t clock) {
  timespec used{};
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace

// The parameter has been moved from by the time `last` is set, hence `this->doing`.
ServerWatch::ServerWatch(std::function<server::Activity()> doing, std::function<GameProgress()> game,
                         std::chrono::milliseconds patience, double mostCpuSeconds)
    : doing(std::move(doing)),
      game(std::move(game)),
      patience(patience),
      mostCpuSeconds(mostCpuSeconds),
      last(Figures(this->doing())),
      lastGame(Game()),
      cpuAtFrame(lastGame.cpuSeconds) {}

void ServerWatch::Check() {
  server::Activity now = doing();
  const GameProgress gameNow = Game();
  // Tested apart from the patience, since a request in an endless loop keeps using CPU time and
  // would pass for work.
  if (now.longestCpuSeconds > mostCpuSeconds) {
    throw std::runtime_error(fmt::format("the server is stuck in a request that has used {:.0f} s of CPU time; {}",
                                         now.longestCpuSeconds, Describe(now)));
  }
  // A new frame restarts the game's allowance: with a frame seen at 10 s and a limit of 60, the
  // throw comes past 70.
  if (gameNow.frames != lastGame.frames) cpuAtFrame = gameNow.cpuSeconds;
  if (gameNow.cpuSeconds - cpuAtFrame > mostCpuSeconds) {
    throw std::runtime_error(
        fmt::format("the game is stuck: {}; the server: {}", Describe(gameNow, cpuAtFrame), Describe(now)));
  }
  // `last` stays put while nothing counts as work, so small amounts add up: three checks of 0.4 ms
  // each pass the threshold together.
  const bool serverWorked = now.answered != last.answered || now.cpuSeconds - last.cpuSeconds >= LEAST_WORK_SECONDS;
  const bool gameWorked =
      gameNow.frames != lastGame.frames || gameNow.cpuSeconds - lastGame.cpuSeconds >= LEAST_WORK_SECONDS;
  if (serverWorked || gameWorked) {
    // The figures only: the watch lives as long as a journey, whose heap a benchmark counts.
    last = Figures(now);
    lastGame = gameNow;
    movedAt = Steady::now();
  } else if (Steady::now() - movedAt > patience) {
    throw std::runtime_error(
        fmt::format("the server does not answer, and neither it nor the game has done any work for {} s; {}; {}",
                    std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - movedAt).count(), Describe(now),
                    Describe(gameNow, cpuAtFrame)));
  }
}

GameProgress GameInProcess(double serverCpuSeconds) {
  // The calling thread's own time is left out, so its polling does not count as the game's work.
  const double others = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  return {.frames = Clock::FrameCount(), .cpuSeconds = others - serverCpuSeconds};
}

ServerWatch WatchOf(TestServer& server) {
  // A server apart works in a process of its own.
  return ServerWatch([&server] { return server.Doing(); },
                     [&server] { return GameInProcess(server.IsApart() ? 0 : server.Doing().cpuSeconds); });
}

// Returns at once when there is nothing to wait for; otherwise ends when the condition falls or
// `Check` throws.
void WaitForServer(ServerWatch& watch, const std::function<bool()>& isWaiting) {
  while (isWaiting()) {
    watch.Check();
    HttpClient::Current().WaitForProgress(std::chrono::milliseconds(2));
  }
}

}  // namespace olvane
