#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/activity.h"
#include "server/call.h"
#include "server/fault.h"
#include "server/world.h"

namespace olvane {

class ServerProcess;

namespace server {
class LocalServer;
}

// The local server inside a test, on a free port. Its clock stands still until it is set. A bad signature, a missing
// field or a handler that throws fails the test.
class TestServer {
 public:
  // Wednesday 2024-06-12 10:00:00 in Asia/Tokyo.
  static constexpr double START = 1718154000;

  struct Options {
    std::string scenario;
    double now = START;
    std::uint64_t seed = 1;
    std::filesystem::path stateFile;
    // In a process of its own, so that a measure of this one counts the client alone. Such a server is reached by its
    // address and its clock only: it keeps no log, and its world, its faults and its pushes are out of reach.
    bool isApart = false;
  };

  TestServer();
  explicit TestServer(const Options& options);
  ~TestServer();

  std::string Url() const;
  bool IsApart() const { return apart != nullptr; }
  // "key,value" lines that point a client at this server, as the scenario's ready-made player.
  std::string ClientSettings();
  void SetSetting(std::string_view key, std::string_view value);
  // Each bundle it serves, by its file name and version.
  std::vector<std::pair<std::string, std::int64_t>> Bundles();

  void SetNow(double unixSeconds);
  // Requests that wait for a push or for the clock. While the client has more than these in flight, the server is
  // working on one, and virtual time should stand still.
  int Holding();
  // What it is doing, to tell a server that is slow from one that is stuck.
  server::Activity Doing();

  // What was received, GETs included. A path has no leading "/"; one that ends in "*" stands for all that start so.
  std::vector<server::Call> Calls(std::string_view path = "*") const;
  std::vector<std::string> Paths(std::string_view path = "*") const;
  int Count(std::string_view path) const;
  // How many calls the log holds, and those from the one at `first` on.
  std::size_t Logged() const;
  std::vector<server::Call> CallsFrom(std::size_t first) const;
  server::Call Last(std::string_view path) const;
  // The second of the server's clock at which it last received a request of that path since the log was cleared.
  std::optional<std::int64_t> LastReceivedAt(std::string_view path) const;
  // The refusals (the "_errors" of an answer) that the server gave to requests of that path since the log was cleared,
  // as it gave them.
  std::vector<std::string> Refusals(std::string_view path) const;
  void ClearLog();

  // What to do to the next request of that path, or to every one until ClearFaults.
  server::Fault& Next(std::string_view path);
  server::Fault& Always(std::string_view path);
  void ClearFaults();
  // What the handler answered to the last request of that path that a fault spoiled since the log was cleared, before
  // the fault did; where the fault kept the handler from running, what it would have answered, of which the world
  // keeps nothing.
  std::optional<server::Row> SpoiledAnswer(std::string_view path) const;
  // What the handler would answer to that call now, as to a request that never reached the server, of which the world
  // keeps nothing; none for a path without a handler.
  std::optional<server::Row> Rehearse(const server::Call& call);
  // While offline, connections are refused.
  void GoOffline();
  void GoOnline();

  // A change goes out with the next answer. Reached this way, the world may have changed behind the game's back: what
  // the screen shows is held to it again once the game has been answered since, or once the world is found as it was
  // when it was reached (the test only looked).
  server::World& World();
  // The world as it is, for a look that changes nothing.
  server::World& Peek();
  // Whether the game has been answered since the world was last reached by `World` or an answer was spoiled, so
  // that the screen can know what it holds; or the world, reached by `World` alone since, holds what it held then.
  // Asked where no request is on its way; it takes the world's fingerprint, once, where the test reached it.
  bool IsKnownToTheGame();
  // Whether the game is known to be answered, or the world is reached by `World` alone and not yet found changed.
  bool MayBeKnownToTheGame() const;
  // Whether the world was found changed behind the game's back (by the test, or by an answer that a fault spoiled),
  // and the game has not been answered since: until it is, no screen can be held to the world.
  bool IsChangedBehindTheGame() const;
  server::Table& operator[](std::string_view table) { return World()[table]; }
  // The ready-made player's row of "users".
  server::Row& Me();
  // A player's row of "guild_users", his membership of his guild, whose id is its own and not the player's.
  server::Row& Member(server::Id userId);
  // As given: a push that the server's own features publish is stamped "sended_at" unless `isStamped` is false.
  void Publish(std::string channel, server::Row message, bool isStamped = false);
  // The next push of the channel is dropped, sent twice, delayed by `seconds` of the clock, or sent after the next.
  void DropNextPush(std::string channel);
  void RepeatNextPush(std::string channel);
  void DelayNextPush(std::string channel, double seconds);
  void SwapNextPushes(std::string channel);
  // The other players act on the clock by themselves; paused, they act only when stepped, each once (or, given
  // `only`, that actor alone, as the king's attack without the mates' blows beside it).
  void PauseActors(bool isPaused = true);
  void StepActors(std::string_view only = {});
  // Every other player and guild writes `text`: what they wrote, and what they write from now on.
  void MakeStrangers(std::string text);
  // Held, they stand still whatever PauseActors says, until let go; then they go on as PauseActors last said.
  void HoldActors(bool isHeld = true);
  // What the last answer whose pushes were held late held.
  server::HeldPushes LastHeld();
  // The other players' acts that changed the world since the last call, each as a line of who acted, when and what
  // it published; the first call begins the journal.
  std::vector<std::string> TakeMoves();

  // Told of each request that a handler does, on the server's thread with its world in hand: as the server takes it,
  // and as the handler has answered it (a web page with no answer, once it has acted and leads on). A request that a
  // fault answers in the handler's place is never done.
  struct Serving {
    std::function<void(const server::Call&, server::World&)> taking;
    std::function<void(const server::Call&, server::World&, const server::Row&)> answered;
  };
  void WatchServing(Serving watch);

  // Hands over the problems so far, which then do not fail the test.
  std::vector<std::string> TakeProblems();

 private:
  struct PlannedFault {
    std::string path;
    bool repeats = false;
    server::Fault fault;
  };

  std::optional<server::Fault> Receive(const server::Call& call);
  std::optional<server::Fault> Plan(const server::Call& call);
  server::LocalServer& Local() const;

  mutable std::mutex mutex;
  std::vector<server::Call> log;
  std::map<std::string, std::int64_t, std::less<>> receivedAt;
  std::list<PlannedFault> faults;
  bool isSpoiling = false;
  Serving serving;
  // Whether the call being served is answered by a fault in the handler's place.
  bool isAnsweredInstead = false;
  bool areActorsPaused = false;
  bool areActorsHeld = false;
  // Since the world was reached behind the game's back: none yet, or the answers of the game's server that came whole.
  int answeredSinceTouch = 0;
  bool isTouched = false;
  // The world's fingerprint as the game knew it, while only the test has reached it since and it is not yet found
  // changed.
  std::optional<std::uint64_t> touchedFrom;
  // Rises whenever the server may change its world by itself: a request, a second of the clock, the actors stepped.
  std::uint64_t serverChanges = 0;
  std::int64_t lastSecond = 0;
  // The fingerprint last found as the game knew it, and at which of the server's changes.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> lastKnown;
  std::map<std::string, server::Row, std::less<>> spoiledAnswers;
  std::map<std::string, std::vector<std::string>, std::less<>> refusals;
  std::vector<std::string> problems;
  std::unique_ptr<server::LocalServer> local;
  std::unique_ptr<ServerProcess> apart;
};

}  // namespace olvane
