/*
 * Serves the game's requests over HTTP on this machine and plays planned faults into the answers.
 * The listener calls Serve for a request; the router answers from the world, what that publishes
 * lands in the outbox, and DeliverPushes hands it to the polls held open on its channels. Time
 * stands still until SetNow moves it, so a held answer ends by that clock and not by the real one.
 * One mutex guards world, router, clock and holds, and Wait gives it up while a request is held. A
 * second, activityMutex, guards only the record of requests at work; it may be taken while the
 * first is held.
 */
#include "server/local_server.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <set>
#include <utility>

#include "server/codec.h"
#include "server/population.h"
#include "server/route.h"
#include "server/strangers.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// What follows the prefix is the channel: "sub/abc" polls "abc".
constexpr std::string_view kPollPath = "sub/";
// Long enough to bridge the gap between two polls; a later visitor of the channel must not get stale news.
constexpr Time kPushLifetime = 5;
// Nothing signals the condition when a client hangs up, so a waiting request wakes this often to
// look.
constexpr std::chrono::milliseconds kHangUpCheckInterval{200};

// Runs in the initializer list, because the world and the router are built from the folder that it
// fills in.
LocalServer::Options WithBuildFolder(LocalServer::Options options) {
  if (options.buildFolder.empty()) options.buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return options;
}

// Turns the types of the top level round: a row or list becomes text, anything else becomes a row.
// Keys that begin with an underscore keep their values, here and in the changes below.
void Mistype(Row& answer) {
  for (const auto& [key, value] : answer.Columns()) {
    const bool isNested = std::holds_alternative<Row>(value.Variant()) || std::holds_alternative<List>(value.Variant());
    if (!key.starts_with('_')) answer[key] = isNested ? Value("wrong") : Value(Row{{"wrong", 1}});
  }
}

// Replaces integers at every depth and leaves other kinds of value alone. With 99, {"level": 3,
// "names": ["a", 7], "_now": 9} becomes {"level": 99, "names": ["a", 99], "_now": 9}.
Value Extreme(const Value& value, std::int64_t number) {
  if (std::holds_alternative<std::int64_t>(value.Variant())) return Value(number);
  if (const List* items = std::get_if<List>(&value.Variant())) {
    List changed;
    for (const Value& item : *items) changed.push_back(Extreme(item, number));
    return Value(std::move(changed));
  }
  if (const Row* row = std::get_if<Row>(&value.Variant())) {
    Row changed = *row;
    for (const auto& [key, cell] : row->Columns()) {
      if (!key.starts_with('_')) changed[key] = Extreme(cell, number);
    }
    return Value(std::move(changed));
  }
  return value;
}

// A copy's ids lie this far beyond its original's for each time round the list, clear of the world's own.
constexpr std::int64_t kCopiedIdsApart = 10'000'000;

// Brings every list of rows to `count` rows, inner lists first, so that copies carry lists already
// lengthened. Rows with ids 5 and 6 and a count of 5 gain the ids 10000005, 10000006 and 20000005.
// Empty lists and lists that hold anything but rows keep their length.
Value Lengthened(const Value& value, std::size_t count) {
  if (const List* items = std::get_if<List>(&value.Variant())) {
    List changed;
    for (const Value& item : *items) changed.push_back(Lengthened(item, count));
    const bool ofRows = !changed.empty() && std::ranges::all_of(changed, [](const Value& item) {
      return std::holds_alternative<Row>(item.Variant());
    });
    if (!ofRows) return Value(std::move(changed));
    const std::size_t originals = changed.size();
    for (std::size_t at = originals; at < count; ++at) {
      Row copy = changed[at % originals].Fields();
      if (const Value& id = std::as_const(copy)["id"]; std::holds_alternative<std::int64_t>(id.Variant())) {
        const std::int64_t own = id.Int() + static_cast<std::int64_t>(at / originals) * kCopiedIdsApart;
        copy["id"] = own;
      }
      changed.push_back(Value(std::move(copy)));
    }
    // Matters when the list began longer than `count`: three rows and a count of 1 leave the
    // first.
    changed.resize(std::min(changed.size(), count));
    return Value(std::move(changed));
  }
  if (const Row* row = std::get_if<Row>(&value.Variant())) {
    Row changed = *row;
    for (const auto& [key, cell] : row->Columns()) {
      if (!key.starts_with('_')) changed[key] = Lengthened(cell, count);
    }
    return Value(std::move(changed));
  }
  return value;
}

// Adds the first row of each list of rows again at its end, with the same id: [a, b] becomes [a,
// b, a].
Value Repeated(const Value& value) {
  if (const List* items = std::get_if<List>(&value.Variant())) {
    List changed;
    for (const Value& item : *items) changed.push_back(Repeated(item));
    const bool ofRows = !changed.empty() && std::ranges::all_of(changed, [](const Value& item) {
      return std::holds_alternative<Row>(item.Variant());
    });
    if (ofRows) changed.push_back(changed.front());
    return Value(std::move(changed));
  }
  if (const Row* row = std::get_if<Row>(&value.Variant())) {
    Row changed = *row;
    for (const auto& [key, cell] : row->Columns()) {
      if (!key.starts_with('_')) changed[key] = Repeated(cell);
    }
    return Value(std::move(changed));
  }
  return value;
}

// The changes to the answer must come before it is encoded, and garbling after, as it works on
// bytes: a body of 10 bytes becomes 0xC1 and the first 5. Encoding moves the answer out, so a
// caller that still needs it copies it first.
void Finish(Reply& reply, const Fault& fault, Time now) {
  if (reply.answer) {
    (*reply.answer)["_now"] = now;
    reply.answer->Set(fault.added);
    if (fault.mistypes) Mistype(*reply.answer);
    if (fault.extreme) *reply.answer = Extreme(Value(*reply.answer), *fault.extreme).Fields();
    if (fault.lengthened) *reply.answer = Lengthened(Value(*reply.answer), *fault.lengthened).Fields();
    if (fault.repeats) *reply.answer = Repeated(Value(*reply.answer)).Fields();
    reply.body = ToMessagePack(std::move(*reply.answer));
    reply.contentType = "application/x-msgpack";
  }
  // 0xC1 starts no MessagePack value and no picture.
  if (fault.garbles) reply.body = '\xC1' + reply.body.substr(0, reply.body.size() / 2);
  // A fault that plans no special delivery leaves the reply's own, so a reply already marked as
  // dropped stays dropped.
  if (fault.delivery != Reply::Delivery::Whole) reply.delivery = fault.delivery;
}

}  // namespace

LocalServer::LocalServer(Options given)
    : options(WithBuildFolder(std::move(given))),
      world(options.buildFolder / "world", options.scenario, static_cast<Time>(options.now), options.seed),
      router(world, settings, options.buildFolder),
      now(options.now) {
  settings.Read(options.buildFolder / "content" / "local_setting.txt");
  if (!options.settingsFile.empty()) settings.Read(options.settingsFile);
  // The saved changes go onto the fresh scenario before the listener exists, so no request meets
  // the world without them. Without a state file the scenario stands as it is.
  if (!options.stateFile.empty() && exists(options.stateFile)) {
    world.ApplyChanges(FromJson(ReadFile(options.stateFile)).Fields());
  }
  GoOnline();
}

LocalServer::~LocalServer() { GoOffline(); }

// Holds the mutex until isOnline is set: a request that arrives at once waits in Serve, and does
// not find the server offline and give up its wait.
void LocalServer::GoOnline() {
  const Lock lock(mutex);
  if (isOnline) return;
  listener = std::make_unique<HttpListener>(options.port, std::bind_front(&LocalServer::Serve, this),
                                            std::bind_front(&LocalServer::Report, this));
  // Keeps the port that the listener really has, so going online again asks for the same one.
  options.port = listener->Port();
  // Answers that name a page of this server give its whole address.
  settings.Set("ServerUrl", Url());
  isOnline = true;
}

void LocalServer::GoOffline() {
  Lock lock(mutex);
  isOnline = false;
  changed.notify_all();
  // Held requests need the mutex to leave Wait, so it is released before the listener is
  // destroyed.
  lock.unlock();
  listener.reset();
}

Reply LocalServer::Rehearse(const Call& call) {
  const Lock lock(mutex);
  return router.Rehearse(call);
}

// Also true while offline on purpose; false means that the listener stopped although the server is
// meant to be online. The order of the test matters, as there is no listener while offline.
bool LocalServer::IsListening() {
  const Lock lock(mutex);
  return !isOnline || listener->IsListening();
}

std::string LocalServer::Url() const { return fmt::format("http://127.0.0.1:{}/", options.port); }

std::string LocalServer::ClientSettings() {
  const Lock lock(mutex);
  std::string text = fmt::format("UrlType,Develop\nLocalUrl,{0}\nLocalPubSubUrl,{0}\n", Url());
  if (const Row* player = world["users"].Find(world["scenario"].First()["start_user_id"])) {
    text += fmt::format("StartUserKey,{}\n", (*player)["_key"].Text());
  }
  return text;
}

// Holds go by fractions of a second, the world by whole ones. From 100.2 to 100.9 nothing ticks,
// but an answer held until 100.5 is let go; from 100.9 to 103 the hooks run once, at 103, not
// three times.
void LocalServer::SetNow(double unixSeconds) {
  const Lock lock(mutex);
  now = unixSeconds;
  if (const auto second = static_cast<Time>(now); second != world.Now()) {
    world.SetNow(second);
    Population::Run(world, std::bind_front(&LocalServer::Report, this));
    for (const auto tick : Hooks::Registered().onTick) {
      try {
        tick(world);
      } catch (const std::exception& error) {
        Report(fmt::format("tick: {}", error.what()));
      }
    }
    // What the world did by itself is kept as what a request did: a push may already have told the player of it.
    SaveState();
  }
  DeliverPushes();
}

void LocalServer::Publish(std::string channel, Row message, bool isStamped) {
  const Lock lock(mutex);
  world.Publish(std::move(channel), std::move(message), isStamped);
  DeliverPushes();
}

void LocalServer::PlanPush(std::string channel, PushFault fault) {
  const Lock lock(mutex);
  world.PlanPush(std::move(channel), fault);
}

void LocalServer::PauseActors(bool isPaused) {
  const Lock lock(mutex);
  world.actorsPaused = isPaused;
}

void LocalServer::StepActors(std::string_view only) {
  const Lock lock(mutex);
  Population::StepAll(world, std::bind_front(&LocalServer::Report, this), only);
  DeliverPushes();
}

void LocalServer::MakeStrangers(std::string text) {
  const Lock lock(mutex);
  // The qualifier is needed: inside the class the bare name finds this method and not the free
  // function.
  server::MakeStrangers(world, world["scenario"].First()["start_user_id"].Int(), std::move(text));
}

int LocalServer::Holding() {
  const Lock lock(mutex);
  // An ended hold stays in the list until its own thread wakes and removes it, hence the test for
  // waiting.
  return static_cast<int>(
      std::ranges::count_if(holds, [this](const Hold* hold) { return IsWaiting(*hold) && !hold->peer.HasHungUp(); }));
}

bool LocalServer::HasAPushOnItsWay() {
  const Lock lock(mutex);
  // A hold with a push but no channel is a poll's answer that Serve delays after the poll took its
  // push.
  return std::ranges::any_of(holds, [this](const Hold* hold) {
    return hold->channel.empty() && hold->push && IsWaiting(*hold) && !hold->peer.HasHungUp();
  });
}

LocalServer::Serving::Serving(LocalServer& server, std::string path)
    : server(server), path(std::move(path)), since(std::chrono::steady_clock::now()) {
  // Must run on the serving thread; through this clock Doing can read that thread's CPU time from
  // another one.
  pthread_getcpuclockid(pthread_self(), &cpuClock);
  stageCpuStart = CpuSeconds();
  const Lock lock(server.activityMutex);
  server.serving.push_back(this);
}

LocalServer::Serving::~Serving() {
  // Leaving the list and adding to the total happen under one lock, so Doing counts a request's
  // seconds once, never twice or not at all.
  const Lock lock(server.activityMutex);
  server.serving.remove(this);
  ++server.answered;
  server.finishedSeconds += WorkedSeconds();
}

void LocalServer::Serving::Enter(Stage next) {
  const double now = CpuSeconds();
  const Lock lock(server.activityMutex);
  // CPU time used while held is not counted as work.
  if (stage != Stage::Holding) worked += now - stageCpuStart;
  stage = next;
  stageCpuStart = now;
}

// Adds the stretch still running to the finished ones. Needs activityMutex held, since Enter
// changes the same fields.
double LocalServer::Serving::WorkedSeconds() const {
  return stage == Stage::Holding ? worked : worked + CpuSeconds() - stageCpuStart;
}

std::string LocalServer::Serving::Describe(std::chrono::steady_clock::time_point now) const {
  // Indexed by Stage, so the order must follow that of the enum.
  constexpr std::string_view kStages[] = {"waits for another request", "is being answered", "is held"};
  return fmt::format("{} {} for {:.1f} s, with {:.2f} s of CPU", path, kStages[static_cast<int>(stage)],
                     std::chrono::duration<double>(now - since).count(), WorkedSeconds());
}

double LocalServer::Serving::CpuSeconds() const {
  timespec used{};
  clock_gettime(cpuClock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Takes activityMutex alone, so it can tell what goes on even while a request keeps the main mutex
// for long. Held requests count towards the total but not towards the longest.
Activity LocalServer::Doing() {
  const auto now = std::chrono::steady_clock::now();
  const Lock lock(activityMutex);
  Activity activity{.answered = answered, .cpuSeconds = finishedSeconds};
  for (const Serving* request : serving) {
    const double worked = request->WorkedSeconds();
    activity.doing.push_back(request->Describe(now));
    activity.cpuSeconds += worked;
    if (request->CurrentStage() != Serving::Stage::Holding) {
      activity.longestCpuSeconds = std::max(activity.longestCpuSeconds, worked);
    }
  }
  return activity;
}

Reply LocalServer::Serve(const Call& call, Peer peer) {
  // Made before the mutex is taken, so the time spent waiting for another request is on record
  // too.
  Serving serving(*this, call.path);
  Lock lock(mutex);
  serving.Enter(Serving::Stage::Answering);
  // The callbacks run with the mutex held and hold up the other requests meanwhile.
  const std::optional<Fault> planned = options.onCall ? options.onCall(call) : std::nullopt;
  const Fault fault = planned.value_or(Fault());
  // Both delays add up: at 100, a delay of 2 and 3 more behind pushes hold the answer until 105.
  // With neither, the wait ends at once.
  Hold delay{.peer = peer, .until = now + fault.delay + fault.answerBehindPushes};

  Reply reply;
  const bool isApi = !call.path.starts_with(kPollPath) && !call.path.starts_with("web/") && Route::Find(call.path);
  if (fault.instead) {
    reply = *fault.instead;
    if (isApi && options.onAnswer) {
      // The world must not change for a request answered by a planned reply, so the router only
      // rehearses what it would have said.
      if (const Reply would = router.Rehearse(call); would.answer) options.onAnswer(call, *would.answer);
    }
  } else if (call.path.starts_with(kPollPath)) {
    serving.Enter(Serving::Stage::Holding);
    reply = AnswerPoll(lock, call.path.substr(kPollPath.size()), peer);
  } else {
    if (fault.pushesHeld > 0) Population::StepAll(world, std::bind_front(&LocalServer::Report, this));
    // Outbox entries from this index on come from the request itself, those before it are older.
    // HoldPushes must move their times before DeliverPushes runs below, or a waiting poll would
    // get them at once.
    const std::size_t answerFrom = world.Outbox().size();
    reply = router.Answer(call);
    if (fault.pushesHeld > 0) {
      HoldPushes(static_cast<Time>(fault.pushesHeld), static_cast<Time>(fault.ownPushesLater), answerFrom);
    }
    if (fault.answerBehindPushes > 0) PublishNewerPushes(answerFrom);
    if (isApi && options.onAnswer && reply.answer) options.onAnswer(call, *reply.answer);
    // A page that acted leads on elsewhere; one that refused shows why instead.
    if (call.path.starts_with("web/") && reply.status == 302 && options.onPageDone) options.onPageDone(call);
    if (!reply.problem.empty()) Report(reply.problem);
    if (!call.path.starts_with("asset_bundle/")) SaveState();
    DeliverPushes();
  }

  // What a poll took off the channel, kept until it is known to have arrived.
  std::optional<Row> taken = call.path.starts_with(kPollPath) ? reply.answer : std::nullopt;
  // An answer held on its way may never arrive: meanwhile the other answers bring again the tables that it carries.
  if (delay.until > now) router.ForgetSentTables();
  delay.push = taken;
  serving.Enter(Serving::Stage::Holding);
  const bool isHungUp = !Wait(lock, delay);
  if (isHungUp) reply.delivery = Reply::Delivery::Dropped;
  serving.Enter(Serving::Stage::Answering);
  // The mutex was free during the wait, so the time stamped here is that of sending, not of
  // answering.
  Finish(reply, fault, world.Now());
  if (reply.delivery != Reply::Delivery::Whole || fault.garbles) {
    router.ForgetSentTables();
    // A channel keeps what it could not send: a push whose poll hung up before it goes to the next poll. One sent
    // cut or spoiled is gone, as the server cannot tell.
    if (taken && isHungUp) {
      // Goes to the front, ahead of newer pushes, and is due now, which starts its lifetime
      // afresh. `taken` was copied before Finish, so it carries none of the fault's changes.
      world.Outbox().push_front(
          {.channel = call.path.substr(kPollPath.size()), .message = std::move(*taken), .deliverAt = world.Now()});
      DeliverPushes();
    }
  }
  return reply;
}

Reply LocalServer::AnswerPoll(Lock& lock, std::string channel, Peer peer) {
  if (channel.empty()) return {.status = 404};
  MakeRoomForAPoll();
  // The hooks run before the wait, so this same poll can take what they publish.
  for (const auto hook : Hooks::Registered().onPoll) {
    try {
      hook(world, channel);
    } catch (const std::exception& error) {
      Report(fmt::format("poll: {}", error.what()));
    }
  }
  Hold poll{.peer = peer, .channel = std::move(channel)};
  Wait(lock, poll);
  // No push means that the poll was ended, hung up or cut off by going offline.
  if (!poll.push) return {.delivery = Reply::Delivery::Dropped};
  return {.answer = std::move(poll.push)};
}

void LocalServer::MakeRoomForAPoll() {
  const auto isHeldPoll = [](const Hold* hold) { return !hold->channel.empty() && !hold->isEnded; };
  if (std::ranges::count_if(holds, isHeldPoll) < kMostHeldPolls) return;
  // Holds join at the back of the list, so the first poll found is the one held longest. One
  // already ended no longer counts, even if its thread has yet to leave.
  Hold& longest = **std::ranges::find_if(holds, isHeldPoll);
  longest.isEnded = true;
  Report(fmt::format("ended the poll of a channel held longest, to make room: {} are held", kMostHeldPolls));
  changed.notify_all();
}

// The list points at the caller's own Hold, so it must be taken out before returning. Returns true
// only when the hold got what it waited for, or was ended, with the client still there.
bool LocalServer::Wait(Lock& lock, Hold& hold) {
  holds.push_back(&hold);
  // Comes after joining the list, so a push already in the outbox is taken without waiting.
  DeliverPushes();
  while (IsWaiting(hold) && isOnline && !hold.peer.HasHungUp()) changed.wait_for(lock, kHangUpCheckInterval);
  holds.remove(&hold);
  return !IsWaiting(hold) && !hold.peer.HasHungUp();
}

bool LocalServer::IsWaiting(const Hold& hold) const {
  if (hold.isEnded) return false;
  return hold.channel.empty() ? now < hold.until : !hold.push;
}

std::vector<std::string> LocalServer::TakeMoves() {
  const Lock lock(mutex);
  // The first call starts the journal and gives nothing; later ones give the moves since the call
  // before.
  if (!world.movesJournal) world.movesJournal.emplace();
  return std::exchange(*world.movesJournal, {});
}

HeldPushes LocalServer::LastHeld() {
  const Lock lock(mutex);
  return lastHeld;
}

void LocalServer::HoldPushes(Time seconds, Time ownLater, std::size_t answerFrom) {
  std::list<Push>& outbox = world.Outbox();
  std::set<std::string> answersChannels;
  for (const Push& push : outbox | std::views::drop(answerFrom)) answersChannels.insert(push.channel);
  lastHeld = {.all = static_cast<int>(outbox.size())};
  for (const Push& push : outbox | std::views::take(answerFrom)) {
    lastHeld.beforeTheAnswer += answersChannels.contains(push.channel) ? 1 : 0;
  }
  std::size_t at = 0;
  for (Push& push : outbox) {
    // At 100, with 4 seconds and 2 more for its own, older pushes become due at 104 and the
    // request's own at 106. A push already due later keeps its time.
    const Time heldFor = at++ < answerFrom ? seconds : seconds + ownLater;
    push.deliverAt = std::max(push.deliverAt, world.Now() + heldFor);
  }
}

void LocalServer::PublishNewerPushes(std::size_t answerFrom) {
  std::list<Push>& outbox = world.Outbox();
  std::set<std::string> answersChannels;
  for (const Push& push : outbox | std::views::drop(answerFrom)) answersChannels.insert(push.channel);
  const std::size_t newerFrom = outbox.size();
  // The actors move after the answer is made, so their pushes can reach the client while the older
  // answer is still held.
  Population::StepAll(world, std::bind_front(&LocalServer::Report, this));
  lastHeld = {.all = static_cast<int>(outbox.size())};
  for (const Push& push : outbox | std::views::drop(newerFrom)) {
    lastHeld.afterTheAnswer += answersChannels.contains(push.channel) ? 1 : 0;
  }
}

// A push due at 100 can be taken up to 105 and is discarded at 106. Every free poll on the channel
// gets a copy, but a poll takes only one push, so the next stays for the poll that follows.
void LocalServer::DeliverPushes() {
  world.Outbox().remove_if([this](const Push& push) {
    if (world.Now() < push.deliverAt) return false;
    if (world.Now() - push.deliverAt > kPushLifetime) return true;
    bool isTaken = false;
    for (Hold* hold : holds) {
      if (hold->channel != push.channel || hold->push || hold->peer.HasHungUp()) continue;
      hold->push = push.message;
      isTaken = true;
    }
    return isTaken;
  });
  if (std::ranges::any_of(holds, [this](const Hold* hold) { return !IsWaiting(*hold); })) changed.notify_all();
}

void LocalServer::SaveState() {
  if (options.stateFile.empty()) return;
  try {
    std::string state = ToJson(world.Changes());
    if (state != savedState) WriteFile(options.stateFile, state);
    // Set only after the write succeeded, so a failed write is tried again at the next save.
    savedState = std::move(state);
  } catch (const std::exception& error) {
    Report(error.what());
  }
}

void LocalServer::Report(const std::string& problem) const {
  if (options.onProblem) options.onProblem(problem);
}

}  // namespace olvane::server
