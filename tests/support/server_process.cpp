/*
 * Runs the local server in a child process and carries questions to it over a socket pair. The
 * constructor starts this same program again with the socket as its standard input, and
 * `ServeApartIfAsked` leads that child into `Serve`. Each public call goes through `Ask`, which
 * sends one line and blocks until the whole answer is in. Closing the parent's end is the signal
 * to stop: the child's reader meets the end of the stream and `Serve` returns the exit code. Both
 * sides read through `Reader`, but only the parent's gives up on a peer that does no work.
 */
#include "tests/support/server_process.h"

#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "server/local_server.h"

// POSIX leaves this declaration to the program. The child is given the parent's environment
// through it.
extern char** environ;

namespace olvane {
namespace {

using namespace std::chrono_literals;

// As long as a journey waits for a server that does no work.
constexpr auto PATIENCE = 120s;
// How often a wait with a measure looks whether the other end has worked.
constexpr int POLL_MS = 1000;
// Problems are texts of their own, which may hold line breaks.
constexpr char PROBLEM_END = '\0';

// `send` may take only part of the bytes, so the rest is sent in turn. MSG_NOSIGNAL turns a
// vanished peer into an error here, where SIGPIPE would end the program.
void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) throw std::system_error(errno, std::generic_category(), "the server's process went away");
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// What the other end sent up to the next `end`, or nothing once it has gone away. Given a measure of the other end's
// work, it waits as long as that moves.
class Reader {
 public:
  explicit Reader(int socket, std::function<double()> work = {}) : socket(socket), work(std::move(work)) {}

  // Cuts the end mark off and keeps what follows it for the next call: "holding\nurl" gives
  // "holding" and leaves "url". `searched` spares scanning old bytes again after each fill. An
  // unfinished text at the end of the stream is dropped.
  std::optional<std::string> Until(char end) {
    for (std::size_t searched = 0;;) {
      if (const std::size_t at = buffer.find(end, searched); at != buffer.npos) return Take(at, 1);
      searched = buffer.size();
      if (!Fill()) return std::nullopt;
    }
  }

  // A count of 0 gives an empty text without reading, which is how an empty answer arrives.
  std::optional<std::string> Bytes(std::size_t count) {
    while (buffer.size() < count) {
      if (!Fill()) return std::nullopt;
    }
    return Take(count, 0);
  }

 private:
  std::string Take(std::size_t count, std::size_t skipped) {
    std::string taken = buffer.substr(0, count);
    buffer.erase(0, count + skipped);
    return taken;
  }

  // Adds at least one byte to the buffer, or gives false when the stream has ended or failed. One
  // call may bring part of an answer, so the callers loop.
  bool Fill() {
    pollfd ready{.fd = socket, .events = POLLIN};
    auto movedAt = std::chrono::steady_clock::now();
    double worked = work ? work() : 0;
    for (;;) {
      const int polled = poll(&ready, 1, work ? POLL_MS : -1);
      if (polled > 0) break;
      if (polled < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
      // A change in the measure starts the two minutes anew, so a slow but busy server is never
      // given up.
      if (const double now = work(); now != worked) {
        worked = now;
        movedAt = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - movedAt > PATIENCE) {
        throw std::runtime_error("the server's process does not answer, and has done no work for two minutes");
      }
    }
    char bytes[4096];
    ssize_t received;
    while ((received = recv(socket, bytes, sizeof bytes, 0)) < 0 && errno == EINTR) {
    }
    if (received <= 0) return false;
    buffer.append(bytes, static_cast<std::size_t>(received));
    return true;
  }

  int socket;
  std::function<double()> work;
  std::string buffer;
};

// The length goes first because answers may hold line breaks themselves: "7" is sent as "1\n7", an
// empty text as "0\n".
std::string Answer(std::string_view text) { return fmt::format("{}\n{}", text.size(), text); }

int Serve(const ServerProcess::Options& options, int socket) {
  // Declared before the server, the lock and the list outlive it and the callback that uses them.
  std::mutex mutex;
  std::vector<std::string> problems;
  server::LocalServer local({
      .scenario = options.scenario,
      .now = options.now,
      .seed = options.seed,
      .onProblem =
          [&](const std::string& problem) {
            const std::scoped_lock lock(mutex);
            problems.push_back(problem);
            fmt::print(stderr, "server: {}\n", problem);
          },
  });
  bool hadProblems = false;
  Reader questions(socket);
  while (const std::optional<std::string> question = questions.Until('\n')) {
    std::string answer;
    if (*question == "url") {
      answer = local.Url();
    } else if (*question == "settings") {
      answer = local.ClientSettings();
    } else if (question->starts_with("now ")) {
      // Commands are answered too, with an empty text, so the asker goes on only after they have
      // taken effect.
      local.SetNow(std::stod(question->substr(4)));
    } else if (*question == "holding") {
      answer = std::to_string(local.Holding());
    } else if (question->starts_with("pause ")) {
      local.PauseActors(*question == "pause 1");
    } else if (*question == "doing") {
      const server::Activity activity = local.Doing();
      answer = fmt::format("{}\t{}\t{}\n", activity.answered, activity.cpuSeconds, activity.longestCpuSeconds);
      for (const std::string& line : activity.doing) answer += line + "\n";
    } else if (*question == "bundles") {
      for (const server::Row& row : local.World()["bundle_assets"].All()) {
        answer += fmt::format("{}\t{}\n", row["file_name"].Text(), row["version_android"].Int());
      }
    } else if (*question == "problems") {
      const std::scoped_lock lock(mutex);
      for (const std::string& problem : problems) answer += problem + PROBLEM_END;
      // Remembered because the list is cleared next: problems already handed over still make the
      // exit code 1.
      hadProblems = hadProblems || !problems.empty();
      problems.clear();
    } else {
      fmt::print(stderr, "server: no such question: {}\n", *question);
      return 2;
    }
    SendAll(socket, Answer(answer));
  }
  const std::scoped_lock lock(mutex);
  return hadProblems || !problems.empty() ? 1 : 0;
}

}  // namespace

ServerProcess::ServerProcess(const Options& options) {
  int ends[2];
  // With SOCK_CLOEXEC the child does not inherit the parent's end. Holding a copy of it, the child
  // would never see its input end. The duplicate made on standard input does not carry the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's end becomes its standard input, which it answers on as well.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  // `argv` points into these strings, so they must live until the spawn has returned.
  std::string serve(SERVE_APART), scenario = options.scenario, now = fmt::format("{:.6f}", options.now),
                                  seed = std::to_string(options.seed);
  char* argv[] = {program.data(), serve.data(), scenario.data(), now.data(), seed.data(), nullptr};
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // Only the child may hold its end now, or its exit would not show here as the end of the stream.
  close(ends[1]);
  socket = ends[0];
  // `posix_spawn` returns its error number. The destructor does not run after a throwing
  // constructor, so the socket is closed by hand.
  if (spawned != 0) {
    close(socket);
    throw std::system_error(spawned, std::generic_category(), "starting the server's process");
  }
}

ServerProcess::~ServerProcess() {
  // The child ends once its standard input ends; one that hangs on is ended.
  close(socket);
  const auto limit = std::chrono::steady_clock::now() + 30s;
  int status = 0;
  // 0 means the child still runs. Any other result, an error included, ends the loop.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limit) {
      // The blocking wait after the kill collects the child, so no zombie stays behind.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(5ms);
  }
}

std::string ServerProcess::Url() { return Ask("url"); }
std::string ServerProcess::ClientSettings() { return Ask("settings"); }
void ServerProcess::SetNow(double unixSeconds) { Ask(fmt::format("now {:.6f}", unixSeconds)); }
void ServerProcess::PauseActors(bool isPaused) { Ask(isPaused ? "pause 1" : "pause 0"); }

int ServerProcess::Holding() {
  const std::string answer = Ask("holding");
  int holding = 0;
  std::from_chars(answer.data(), answer.data() + answer.size(), holding);
  return holding;
}

// Reads back what `Serve` wrote for "doing": a first line of three figures parted by tabs, then
// one line for each request.
server::Activity ServerProcess::Doing() {
  const std::string answer = Ask("doing");
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = answer.find('\n', start)) != answer.npos; start = end + 1) {
    lines.push_back(answer.substr(start, end - start));
  }
  server::Activity activity;
  if (lines.empty()) return activity;
  std::istringstream(lines[0]) >> activity.answered >> activity.cpuSeconds >> activity.longestCpuSeconds;
  activity.doing.assign(lines.begin() + 1, lines.end());
  return activity;
}

// User and system ticks are added and divided by the ticks in a second: 150 and 50 at 100 a second
// give 2.0. A stat file that cannot be read gives 0.
double ServerProcess::CpuSeconds() const {
  // The fields after the command's name, which is in brackets and may hold spaces: utime and stime are the 12th and
  // 13th of them.
  std::ifstream file(fmt::format("/proc/{}/stat", child));
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The last bracket is sought, as the name may hold one itself. When there is none, `npos + 1`
  // wraps to 0 and the whole text is read.
  std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<std::pair<std::string, std::int64_t>> ServerProcess::Bundles() {
  std::vector<std::pair<std::string, std::int64_t>> bundles;
  const std::string answer = Ask("bundles");
  for (std::size_t start = 0, end; (end = answer.find('\n', start)) != answer.npos; start = end + 1) {
    const std::string_view line = std::string_view(answer).substr(start, end - start);
    const std::size_t tab = line.find('\t');
    std::int64_t version = 0;
    std::from_chars(line.data() + tab + 1, line.data() + line.size(), version);
    bundles.emplace_back(line.substr(0, tab), version);
  }
  return bundles;
}

// The server clears its list as it answers, so each problem is given once.
std::vector<std::string> ServerProcess::TakeProblems() {
  std::vector<std::string> problems;
  const std::string answer = Ask("problems");
  for (std::size_t start = 0, end; (end = answer.find(PROBLEM_END, start)) != answer.npos; start = end + 1) {
    problems.push_back(answer.substr(start, end - start));
  }
  return problems;
}

// A fresh `Reader` for each answer loses nothing, because the next question is sent only after
// this answer is complete.
std::string ServerProcess::Ask(std::string_view question) {
  SendAll(socket, fmt::format("{}\n", question));
  Reader answer(socket, [this] { return CpuSeconds(); });
  const std::optional<std::string> length = answer.Until('\n');
  std::size_t size = 0;
  if (length) std::from_chars(length->data(), length->data() + length->size(), size);
  const std::optional<std::string> text = length ? answer.Bytes(size) : std::nullopt;
  if (!text) throw std::runtime_error(fmt::format("the server's process ended before it answered \"{}\"", question));
  return *text;
}

// Nothing lets main go on as usual. A wrong number of arguments gives 2; a figure that cannot be
// parsed throws inside the try and gives 1.
std::optional<int> ServeApartIfAsked(int argc, char** argv) {
  if (argc < 2 || argv[1] != ServerProcess::SERVE_APART) return std::nullopt;
  if (argc != 5) {
    fmt::print(stderr, "usage: {} {} SCENARIO NOW SEED\n", argv[0], ServerProcess::SERVE_APART);
    return 2;
  }
  try {
    return Serve({.scenario = argv[2], .now = std::stod(argv[3]), .seed = std::stoull(argv[4])}, STDIN_FILENO);
  } catch (const std::exception& error) {
    fmt::print(stderr, "server: {}\n", error.what());
    return 1;
  }
}

}  // namespace olvane
