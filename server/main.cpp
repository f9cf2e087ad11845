/*
 * Runs a LocalServer as a command-line program until SIGINT or SIGTERM. The arguments become its
 * options, Run adds the seed, the time and the problem printer, and then a loop on the main thread
 * feeds it the system clock. The exit code is 0 after a stop signal, 1 after an exception and 2
 * for arguments that don't parse.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <span>

#include "server/local_server.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr const char* kUsage =
    "usage: olvane-server [--port N] [--scenario NAME[,NAME...]] [--state FILE] [--settings FILE] "
    "[--client-settings FILE]";
constexpr int kDefaultPort = 8750;
constexpr int kHighestPort = 65535;
// 50 milliseconds, so the server's time moves on about 20 times a second.
constexpr timespec kClockStep{.tv_sec = 0, .tv_nsec = 50'000'000};

struct Arguments {
  LocalServer::Options options{.port = kDefaultPort};
  std::filesystem::path clientSettingsFile;
};

std::optional<Arguments> ParseArguments(std::span<char*> words) {
  // Every option takes a value, so an odd number of words can't be right. An option given twice
  // keeps its last value.
  if (words.size() % 2 != 0) return std::nullopt;
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string_view name = words[i];
    const std::string value = words[i + 1];
    // An empty optional compares below every number, so text that isn't a number fails `port >=
    // 0`. A bad port then matches no other branch and ends in the usage message.
    if (const auto port = ParseInt(value); name == "--port" && port >= 0 && port <= kHighestPort) {
      arguments.options.port = static_cast<int>(*port);
    } else if (name == "--scenario") {
      arguments.options.scenario = value;
    } else if (name == "--state") {
      arguments.options.stateFile = value;
    } else if (name == "--settings") {
      arguments.options.settingsFile = value;
    } else if (name == "--client-settings") {
      arguments.clientSettingsFile = value;
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

double SystemNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Run(Arguments arguments) {
  // Blocked before any thread starts, so that only the loop below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::random_device entropy;
  arguments.options.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
  arguments.options.now = SystemNow();
  arguments.options.onProblem = [](const std::string& problem) { fmt::print(stderr, "olvane-server: {}\n", problem); };
  LocalServer server(arguments.options);
  // Written before the line below is printed, so whoever waits for that line finds the file in
  // place.
  if (!arguments.clientSettingsFile.empty()) WriteFile(arguments.clientSettingsFile, server.ClientSettings());
  fmt::print("listening on {}\n", server.Url());
  // Output to a pipe is buffered, and without the flush a waiting parent process might not see the
  // address while the server runs.
  std::fflush(stdout);

  // Returns the signal's number when a stop is asked for, and -1 when the step runs out, which
  // makes this wait the loop's timer too.
  while (sigtimedwait(&stopSignals, nullptr, &kClockStep) < 0) {
    server.SetNow(SystemNow());
    // A server that no longer answers ends, so that whoever started it learns so.
    if (!server.IsListening()) throw std::runtime_error("the port no longer takes connections");
  }
}

}  // namespace
}  // namespace olvane::server

int main(int argc, char** argv) {
  using namespace olvane::server;
  const std::optional<Arguments> arguments = ParseArguments({argv + 1, argv + argc});
  if (!arguments) {
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
  }
  try {
    Run(*arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "olvane-server: {}\n", error.what());
    return 1;
  }
}
