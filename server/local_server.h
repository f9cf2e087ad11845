#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/activity.h"
#include "server/fault.h"
#include "server/http_listener.h"
#include "server/router.h"

namespace olvane::server {

// The stand-in for the game's server and for its publish/subscribe server. It answers one request at a time, on
// threads of its own, and has no clock: its owner tells it the time.
class LocalServer {
 public:
  struct Options {
    std::filesystem::path buildFolder;  // holds content/, world/ and baked/; the program's own folder if empty
    std::filesystem::path settingsFile;
    std::filesystem::path stateFile;
    std::string scenario;
    int port = 0;
    double now = 0;  // Unix seconds
    std::uint64_t seed = 0;
    // Both are called with the server locked.
    std::function<std::optional<Fault>(const Call&)> onCall;
    std::function<void(const std::string&)> onProblem;
    // Each answer of an API route as its handler made it, before a fault spoils it; for a fault that keeps the
    // handler from running, the answer it would have made, of which the world then keeps nothing.
    std::function<void(const Call&, const Row&)> onAnswer;
    // Each web page that did what it was asked, as a purchase that leads on to its shop.
    std::function<void(const Call&)> onPageDone;
  };

  explicit LocalServer(Options options);
  ~LocalServer();

  std::string Url() const;
  // The overrides of the client's settings with which it reaches this server as the scenario's player.
  std::string ClientSettings();

  void SetNow(double unixSeconds);
  void Publish(std::string channel, Row message, bool isStamped);
  void PlanPush(std::string channel, PushFault fault);
  // The other players act on the clock unless paused; StepActors has each act once, now.
  void PauseActors(bool isPaused);
  void StepActors(std::string_view only = {});
  // Every other player and guild a stranger who writes `text` (see strangers.h).
  void MakeStrangers(std::string text);
  // From the first call on, the other players' acts are journaled: hands over those since the last call.
  std::vector<std::string> TakeMoves();

  // How many live requests wait for a push or for the clock. Any other request is being worked on.
  int Holding();
  // Whether a push that a poll took is held on its way to the game by a test's fault.
  bool HasAPushOnItsWay();
  // What the last answer whose pushes were held late held.
  HeldPushes LastHeld();
  // The long polls held at once, which leave the other workers to the game's requests; a poll beyond them ends the one
  // held longest, as empty, for its client to ask again.
  static constexpr int kMostHeldPolls = HttpListener::kWorkers / 2;

  // It takes no lock that a request holds, so it answers even while one is stuck.
  Activity Doing();

  // What the server would answer to that call now, of which the world then keeps nothing: for a request that never
  // reached it.
  Reply Rehearse(const Call& call);

  // Closes the port, dropping what is held, and opens the same port again.
  void GoOffline();
  void GoOnline();
  // False when the port stopped taking connections while the server was online.
  bool IsListening();

  // Not locked: for use while no request is being worked on.
  server::World& World() { return world; }
  server::Settings& Settings() { return settings; }

 private:
  struct Hold {
    Peer peer;
    std::string channel;  // of a long poll
    std::optional<Row> push;
    double until = 0;
    bool isEnded = false;  // to make room for another poll
  };
  using Lock = std::unique_lock<std::mutex>;
  // A request from its arrival to its answer, in the list of what the server is doing.
  class Serving {
   public:
    enum class Stage { Queued, Answering, Holding };
    Serving(LocalServer& server, std::string path);
    Serving(const Serving&) = delete;
    ~Serving();
    void Enter(Stage next);
    // With the activity locked.
    Stage CurrentStage() const { return stage; }
    // The CPU time used while not held on purpose, which only work and not waiting takes.
    double WorkedSeconds() const;
    std::string Describe(std::chrono::steady_clock::time_point now) const;

   private:
    double CpuSeconds() const;

    LocalServer& server;
    std::string path;
    clockid_t cpuClock{};
    std::chrono::steady_clock::time_point since;
    Stage stage = Stage::Queued;
    double worked = 0;
    double stageCpuStart = 0;
  };

  Reply Serve(const Call& call, Peer peer);
  Reply AnswerPoll(Lock& lock, std::string channel, Peer peer);
  void MakeRoomForAPoll();
  // False when the client or the server went away first.
  bool Wait(Lock& lock, Hold& hold);
  bool IsWaiting(const Hold& hold) const;
  void DeliverPushes();
  // Holds back what the outbox holds, for a fault that delivers the pushes of an answer after it; those before
  // `answerFrom` were published before the handler ran, and those after it wait `ownLater` more.
  void HoldPushes(Time seconds, Time ownLater, std::size_t answerFrom);
  // The other players act once after an answer, whose pushes then come before it.
  void PublishNewerPushes(std::size_t answerFrom);
  void SaveState();
  void Report(const std::string& problem) const;

  Options options;
  server::Settings settings;
  server::World world;
  Router router;
  std::string savedState;

  std::mutex mutex;
  std::condition_variable changed;
  std::list<Hold*> holds;
  HeldPushes lastHeld;
  double now;
  bool isOnline = false;
  std::unique_ptr<HttpListener> listener;

  // Apart from `mutex`, which a stuck request may hold.
  std::mutex activityMutex;
  std::list<Serving*> serving;
  std::int64_t answered = 0;
  double finishedSeconds = 0;
};

}  // namespace olvane::server
