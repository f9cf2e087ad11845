/*
 * Gives tests one server to talk to, either inside the process or apart in another, and keeps what
 * the inner one reports: calls, refusals, problems and answers that a planned fault spoiled. Each
 * call that the inner one takes passes through Receive, where Plan logs it and picks a fault, and
 * the answer callbacks then use the flags that Plan has set. Beside this runs a record of whether
 * the game has heard of changes to the world, kept by World, Plan and IsKnownToTheGame. Callbacks
 * and readers share this state under one mutex, which comes after the server's own lock in the
 * order of locking.
 */
#include "tests/support/test_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "server/local_server.h"
#include "tests/support/server_process.h"

namespace olvane {
namespace {

bool PathMatches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

}  // namespace

TestServer::TestServer() : TestServer(Options()) {}

TestServer::TestServer(const Options& options) {
  // Exactly one of the two servers is made. The one apart gets no callbacks, so the log stays
  // empty with it.
  if (options.isApart) {
    if (!options.stateFile.empty()) throw std::invalid_argument("a server apart keeps no state file");
    apart = std::make_unique<ServerProcess>(
        ServerProcess::Options{.scenario = options.scenario, .now = options.now, .seed = options.seed});
    return;
  }
  local = std::make_unique<server::LocalServer>(server::LocalServer::Options{
      .stateFile = options.stateFile,
      .scenario = options.scenario,
      .now = options.now,
      .seed = options.seed,
      .onCall = [this](const server::Call& call) { return Receive(call); },
      .onProblem =
          [this](const std::string& problem) {
            const std::scoped_lock lock(mutex);
            problems.push_back(problem);
          },
      .onAnswer =
          [this](const server::Call& call, const server::Row& answer) {
            // Copied under the lock and called after it, so that the watcher can use methods here
            // that lock the mutex themselves.
            std::function<void(const server::Call&, server::World&, const server::Row&)> answered;
            {
              const std::scoped_lock lock(mutex);
              if (std::exchange(isSpoiling, false)) spoiledAnswers[call.path] = answer;
              if (const server::Value& errors = answer["_errors"]; !errors.IsNull()) {
                std::vector<std::string>& said = refusals[call.path];
                for (const server::Value& error : errors.Items()) said.push_back(error.Text());
                // A refusal with an empty list is kept as one empty text, so that it still shows
                // among the refusals.
                if (errors.Items().empty()) said.emplace_back();
              }
              if (!isAnsweredInstead) answered = serving.answered;
            }
            if (answered) answered(call, local->World(), answer);
          },
      .onPageDone =
          [this](const server::Call& call) {
            std::function<void(const server::Call&, server::World&, const server::Row&)> answered;
            {
              const std::scoped_lock lock(mutex);
              if (!isAnsweredInstead) answered = serving.answered;
            }
            if (answered) answered(call, local->World(), server::Row());
          },
  });
}

TestServer::~TestServer() {
  // An exception must not leave the destructor, so a failure to fetch the problems is reported as
  // a problem itself.
  try {
    if (apart) std::ranges::move(apart->TakeProblems(), std::back_inserter(problems));
  } catch (const std::exception& error) {
    problems.emplace_back(error.what());
  }
  // The servers end before the list is read, as they may add to it up to then.
  local.reset();
  apart.reset();
  for (const std::string& problem : problems) ADD_FAILURE() << "server: " << problem;
}

// Several methods call this only for its throw: without it, a server apart would seem to have
// received no calls.
server::LocalServer& TestServer::Local() const {
  if (!local) throw std::logic_error("the server runs apart, reached by its address and its clock only");
  return *local;
}

std::string TestServer::Url() const { return apart ? apart->Url() : local->Url(); }
std::string TestServer::ClientSettings() { return apart ? apart->ClientSettings() : local->ClientSettings(); }
void TestServer::SetSetting(std::string_view key, std::string_view value) { Local().Settings().Set(key, value); }
void TestServer::SetNow(double unixSeconds) {
  if (apart) return apart->SetNow(unixSeconds);
  {
    // The actors and the server's ticks act as a second of the clock begins.
    const std::scoped_lock lock(mutex);
    // Fractions are cut off, so moving from 100.2 to 100.9 counts no change, and moving on to
    // 101.0 counts one. Plan stores the same second as the time of a call.
    const auto second = static_cast<std::int64_t>(unixSeconds);
    if (second != lastSecond) ++serverChanges;
    lastSecond = second;
  }
  local->SetNow(unixSeconds);
}
int TestServer::Holding() { return apart ? apart->Holding() : local->Holding(); }
server::Activity TestServer::Doing() { return apart ? apart->Doing() : local->Doing(); }
void TestServer::GoOffline() { Local().GoOffline(); }
void TestServer::GoOnline() { Local().GoOnline(); }
// Handing out the world counts as a change, even when the caller only reads it. The fingerprint is
// taken at the first call since an answer and kept at later ones, because the comparison has to
// start from what the game last knew.
server::World& TestServer::World() {
  server::World& world = Local().World();
  const std::scoped_lock lock(mutex);
  // The world as the game knows it, before the test can change it through what this hands over.
  if (!isTouched || answeredSinceTouch > 0) {
    // The remembered fingerprint serves as long as no request, actor step or new second has come
    // since.
    touchedFrom = lastKnown && lastKnown->second == serverChanges ? lastKnown->first : world.FingerprintOfChanges();
  }
  isTouched = true;
  answeredSinceTouch = 0;
  return world;
}

// Leaves no trace in the record of touches, so a change made through it goes unnoticed; for
// reading only.
server::World& TestServer::Peek() { return Local().World(); }

bool TestServer::IsKnownToTheGame() {
  // Asked before the lock: the server takes its own lock, and then this one, for each call.
  if (local && local->HasAPushOnItsWay()) return false;
  const std::scoped_lock lock(mutex);
  if (!isTouched || answeredSinceTouch > 0) return true;
  // No fingerprint is left once a change has been found or an answer spoiled, and then only a
  // whole answer settles it.
  if (!touchedFrom || !local) return false;
  // A look that changed nothing leaves the world as the game knew it. One that changed it waits for an answer.
  const std::uint64_t now = local->World().FingerprintOfChanges();
  // Clearing the fingerprint makes a found change stick: later calls return above without
  // computing it again.
  if (now != *std::exchange(touchedFrom, std::nullopt)) return false;
  isTouched = false;
  lastKnown = {now, serverChanges};
  return true;
}

// Unlike IsKnownToTheGame, this neither compares nor changes anything, so it is also true while a
// comparison is still open.
bool TestServer::MayBeKnownToTheGame() const {
  if (local && local->HasAPushOnItsWay()) return false;
  const std::scoped_lock lock(mutex);
  return !isTouched || answeredSinceTouch > 0 || touchedFrom.has_value();
}

bool TestServer::IsChangedBehindTheGame() const {
  const std::scoped_lock lock(mutex);
  return isTouched && answeredSinceTouch == 0 && !touchedFrom;
}

std::vector<std::pair<std::string, std::int64_t>> TestServer::Bundles() {
  if (apart) return apart->Bundles();
  std::vector<std::pair<std::string, std::int64_t>> bundles;
  // Peek, since World would mark the world as touched.
  for (const server::Row& row : Peek()["bundle_assets"].All()) {
    bundles.emplace_back(row["file_name"].Text(), row["version_android"].Int());
  }
  return bundles;
}
server::Row& TestServer::Member(server::Id userId) { return World()["guild_users"].AtBy({{"user_id", userId}}); }

server::Row& TestServer::Me() { return World()["users"].At(World()["scenario"].First()["start_user_id"]); }

void TestServer::Publish(std::string channel, server::Row message, bool isStamped) {
  Local().Publish(std::move(channel), std::move(message), isStamped);
}

void TestServer::DropNextPush(std::string channel) {
  Local().PlanPush(std::move(channel), {.kind = server::PushFault::Kind::Drop});
}

void TestServer::RepeatNextPush(std::string channel) {
  Local().PlanPush(std::move(channel), {.kind = server::PushFault::Kind::Repeat});
}

void TestServer::DelayNextPush(std::string channel, double seconds) {
  Local().PlanPush(std::move(channel),
                   {.kind = server::PushFault::Kind::Delay, .seconds = static_cast<server::Time>(seconds)});
}

void TestServer::SwapNextPushes(std::string channel) {
  Local().PlanPush(std::move(channel), {.kind = server::PushFault::Kind::Reorder});
}

// Pausing and holding are separate reasons to stand still: with the actors held,
// PauseActors(false) is remembered but sets nothing moving until the hold ends.
void TestServer::PauseActors(bool isPaused) {
  areActorsPaused = isPaused;
  const bool isStill = areActorsPaused || areActorsHeld;
  apart ? apart->PauseActors(isStill) : Local().PauseActors(isStill);
}

void TestServer::HoldActors(bool isHeld) {
  areActorsHeld = isHeld;
  PauseActors(areActorsPaused);
}

server::HeldPushes TestServer::LastHeld() { return Local().LastHeld(); }
std::vector<std::string> TestServer::TakeMoves() { return Local().TakeMoves(); }
void TestServer::MakeStrangers(std::string text) {
  // The world changes under the game, which learns it from the next answers.
  World();
  Local().MakeStrangers(std::move(text));
}

void TestServer::StepActors(std::string_view only) {
  Local().StepActors(only);
  const std::scoped_lock lock(mutex);
  // The actors may have changed the world, so a remembered fingerprint is out of date.
  ++serverChanges;
}

std::vector<server::Call> TestServer::Calls(std::string_view path) const {
  Local();
  const std::scoped_lock lock(mutex);
  std::vector<server::Call> calls;
  for (const server::Call& call : log) {
    if (PathMatches(path, call.path)) calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> TestServer::Paths(std::string_view path) const {
  std::vector<std::string> paths;
  for (const server::Call& call : Calls(path)) paths.push_back(call.path);
  return paths;
}

int TestServer::Count(std::string_view path) const {
  Local();
  const std::scoped_lock lock(mutex);
  return static_cast<int>(std::ranges::count_if(log, [&](const auto& call) { return PathMatches(path, call.path); }));
}

std::size_t TestServer::Logged() const {
  Local();
  const std::scoped_lock lock(mutex);
  return log.size();
}

std::vector<server::Call> TestServer::CallsFrom(std::size_t first) const {
  Local();
  const std::scoped_lock lock(mutex);
  // A position taken from Logged before a ClearLog can lie past the end.
  if (first >= log.size()) return {};
  return {log.begin() + static_cast<std::ptrdiff_t>(first), log.end()};
}

server::Call TestServer::Last(std::string_view path) const {
  const std::vector<server::Call> calls = Calls(path);
  if (calls.empty()) throw std::runtime_error(fmt::format("the server received no {}", path));
  return calls.back();
}

// Takes an exact path, without a star, and gives the second of the test's clock.
std::optional<std::int64_t> TestServer::LastReceivedAt(std::string_view path) const {
  const std::scoped_lock lock(mutex);
  const auto found = receivedAt.find(path);
  return found == receivedAt.end() ? std::nullopt : std::optional(found->second);
}

void TestServer::ClearLog() {
  const std::scoped_lock lock(mutex);
  // Also the room it grew to, which a long journey would otherwise keep to the end.
  log = {};
  receivedAt.clear();
  spoiledAnswers.clear();
  refusals.clear();
}

std::vector<std::string> TestServer::Refusals(std::string_view path) const {
  Local();
  const std::scoped_lock lock(mutex);
  std::vector<std::string> said;
  for (const auto& [refused, errors] : refusals) {
    if (PathMatches(path, refused)) said.insert(said.end(), errors.begin(), errors.end());
  }
  return said;
}

// The reference leads into the list of plans. Set the fault up before the game sends the call, for
// Plan removes the plan when it uses it.
server::Fault& TestServer::Next(std::string_view path) {
  Local();
  const std::scoped_lock lock(mutex);
  return faults.emplace_back(PlannedFault{.path = std::string(path)}).fault;
}

server::Fault& TestServer::Always(std::string_view path) {
  Local();
  const std::scoped_lock lock(mutex);
  return faults.emplace_back(PlannedFault{.path = std::string(path), .repeats = true}).fault;
}

void TestServer::ClearFaults() {
  const std::scoped_lock lock(mutex);
  faults.clear();
}

std::optional<server::Row> TestServer::SpoiledAnswer(std::string_view path) const {
  Local();
  const std::scoped_lock lock(mutex);
  const auto found = spoiledAnswers.find(path);
  return found == spoiledAnswers.end() ? std::nullopt : std::optional(found->second);
}

std::optional<server::Row> TestServer::Rehearse(const server::Call& call) {
  server::Reply reply = Local().Rehearse(call);
  if (!reply.answer) return std::nullopt;
  return std::move(*reply.answer);
}

// What is taken here is not reported again by the destructor.
std::vector<std::string> TestServer::TakeProblems() {
  if (apart) return apart->TakeProblems();
  const std::scoped_lock lock(mutex);
  return std::exchange(problems, {});
}

void TestServer::WatchServing(Serving watch) {
  const std::scoped_lock lock(mutex);
  serving = std::move(watch);
}

std::optional<server::Fault> TestServer::Receive(const server::Call& call) {
  // Plan comes first, since it decides whether a fault replaces the answer; the watcher does not
  // hear of such a call.
  std::optional<server::Fault> fault = Plan(call);
  std::function<void(const server::Call&, server::World&)> taking;
  {
    const std::scoped_lock lock(mutex);
    if (!isAnsweredInstead) taking = serving.taking;
  }
  if (taking) taking(call, local->World());
  return fault;
}

std::optional<server::Fault> TestServer::Plan(const server::Call& call) {
  const std::scoped_lock lock(mutex);
  log.push_back(call);
  receivedAt.insert_or_assign(call.path, lastSecond);
  ++serverChanges;
  // The earliest plan that fits wins, so a Next added after an Always for the same path is not
  // reached while that stands.
  const auto planned =
      std::ranges::find_if(faults, [&](const auto& plan) { return PathMatches(plan.path, call.path); });
  // A fault that only holds the answer's pushes back leaves the answer itself whole.
  isSpoiling = planned != faults.end() && !planned->fault.LeavesTheAnswerWhole();
  // A request of the game's own server, not a push's poll, a page or a file: its answer brings the tables that the
  // game is behind in, unless it is spoiled, when the game may not have heard what the world now holds.
  const bool isAnswer =
      !call.path.starts_with("sub/") && !call.path.starts_with("web/") && call.path.find('.') == std::string::npos;
  // A page may change the world too, and brings the game none of it; one that only shows it leaves the world as the
  // game knew it, which the watch finds by the world's fingerprint, so that what the page shows is held to it too.
  if (isSpoiling) {
    // Touched and without a fingerprint: only the next whole answer can bring the game up to date.
    isTouched = true;
    answeredSinceTouch = 0;
    touchedFrom.reset();
  } else if (call.path.starts_with("web/")) {
    // Taken before the page runs, to compare with afterwards. An earlier fingerprint that no
    // answer has followed is kept.
    if (!isTouched || answeredSinceTouch > 0) touchedFrom = local->World().FingerprintOfChanges();
    isTouched = true;
    answeredSinceTouch = 0;
  } else if (isAnswer) {
    // "shop/buy" counts here, while "img/a.png" has a dot and does not.
    ++answeredSinceTouch;
  }
  isAnsweredInstead = planned != faults.end() && planned->fault.instead.has_value();
  if (planned == faults.end()) return std::nullopt;
  // Copied before the erase, which destroys the plan.
  server::Fault fault = planned->fault;
  if (!planned->repeats) faults.erase(planned);
  return fault;
}

}  // namespace olvane
