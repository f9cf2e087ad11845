#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/activity.h"

namespace olvane {

// The local server in a process of its own, so that what a measure of the client counts is the client's alone. The
// process is this program started again with SERVE_APART as its first argument, which the program's main hands to
// `ServeApartIfAsked`. The two talk over a socket, a question a line and an answer its length and bytes: the client's
// side sets the server's clock and asks what it holds.
class ServerProcess {
 public:
  static constexpr std::string_view SERVE_APART = "--serve-apart";

  struct Options {
    std::string scenario;
    double now = 0;
    std::uint64_t seed = 0;
  };

  explicit ServerProcess(const Options& options);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // Ends the process and waits for it.
  ~ServerProcess();

  std::string Url();
  std::string ClientSettings();
  void SetNow(double unixSeconds);
  void PauseActors(bool isPaused);
  int Holding();
  server::Activity Doing();
  // Each bundle the server serves, by its file name and version.
  std::vector<std::pair<std::string, std::int64_t>> Bundles();
  // What went wrong in the server since the last call.
  std::vector<std::string> TakeProblems();

 private:
  std::string Ask(std::string_view question);
  // The CPU time that the process has used, which moves while it works however slow the machine is.
  double CpuSeconds() const;

  pid_t child = -1;
  int socket = -1;
};

// When the arguments ask for a server apart, serves until the other end goes away and gives the exit code: 0, or 1
// after a problem. Otherwise nothing.
std::optional<int> ServeApartIfAsked(int argc, char** argv);

}  // namespace olvane
