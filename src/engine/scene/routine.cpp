/*
 * Parks coroutines at their waits, resumes them when these are over and frees the frames of those
 * that were stopped. A `co_await` reaches `Wait::Suspend`, which notes the wait in the waiter's
 * `Task`; the scheduler's passes then walk the shared task list and resume what is due. Ending a
 * routine only marks it and queues its waiters in `released`, which the passes drain. Frames left
 * over by stopping or cancelling stay until `Sweep`.
 */
#include "engine/scene/routine.h"

#include <fmt/format.h>

#include <deque>
#include <filesystem>

#include "base/exception_log.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace olvane {
namespace {

using detail::Task;
using Kind = Wait::Kind;
using Status = Task::Status;

// Frame times are sums of rounded steps; without this a wait of a whole number of frames could take one more.
constexpr double TIME_SLACK = 1e-6;

void StopEverything();

struct State {
  State() { BeforeEndOfRun(StopEverything); }

  std::vector<std::shared_ptr<Task>> tasks;
  // Those whose awaited routine has just ended.
  std::deque<std::shared_ptr<Task>> released;
};
PerRun<State> state;

void StopEverything() {
  // Loops because the locals of a frame that `Sweep` frees may start new routines.
  while (!state->tasks.empty()) {
    for (const auto& task : state->tasks) task->End(Status::Stopped);
    state->released.clear();
    Scheduler::Sweep();
  }
}

void LogError(const Task& task) {
  const std::filesystem::path file = task.place.file_name();
  Log::Exception(ErrorText(task.error), fmt::format("routine {} ({}:{})", task.place.function_name(),
                                                    file.filename().string(), task.place.line()));
}

// A condition that throws counts as met, so that the routine resumes and `await_resume` rethrows
// the exception inside it.
bool Holds(Wait& wait) {
  try {
    return wait.condition();
  } catch (...) {
    wait.conditionError = std::current_exception();
    return true;
  }
}

// The frame check makes `Seconds(0)` begun in frame 10 due in frame 11 at the earliest. Cancelling
// cuts short a wait for a condition, but a timed wait still runs out first. Waits for another
// routine are not due here: they go through `released`.
bool IsDue(const Task& task) {
  if (task.waitFrame == Clock::FrameCount()) return false;
  switch (task.wait->kind) {
    case Kind::Frame: return true;
    case Kind::GameTime: return Clock::Time() + TIME_SLACK >= task.waitUntil;
    case Kind::RealTime: return Clock::RealTime() + TIME_SLACK >= task.waitUntil;
    case Kind::Condition: return task.cancelled || Holds(*task.wait);
    default: return false;
  }
}

// `wait` points into the coroutine's frame and would dangle once it goes on, so it is cleared
// first. A cancelled routine is not resumed: its error is stored for whoever awaits the result,
// and it ends as finished so that its waiters go on.
void Resume(Task& task) {
  if (task.status != Status::Running) return;
  task.wait = nullptr;
  if (!task.cancelled) return task.frame.resume();
  task.error = std::make_exception_ptr(CoroutineCancelledException());
  task.errorRead = true;
  task.End(Status::Finished);
}

void ResumeReleased() {
  while (!state->released.empty()) {
    const std::shared_ptr<Task> task = std::move(state->released.front());
    state->released.pop_front();
    Resume(*task);
  }
}

// Walks by index up to the count at the start, since a resumed routine may start others and make
// the list reallocate; those newcomers are not tested in this pass. Draining `released` after each
// step lets a chain of awaiting routines unwind within one frame.
template <class Test>
void ResumeWhere(Test test) {
  ResumeReleased();
  for (std::size_t i = 0, count = state->tasks.size(); i < count; ++i) {
    Task& task = *state->tasks[i];
    if (task.status != Status::Running || !task.wait || !test(task)) continue;
    Resume(task);
    ResumeReleased();
  }
}

}  // namespace

Wait NextFrame() { return {.kind = Kind::Frame}; }
Wait EndOfFrame() { return {.kind = Kind::EndOfFrame}; }
Wait Seconds(float seconds) { return {.kind = Kind::GameTime, .seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.kind = Kind::RealTime, .seconds = seconds}; }
Wait Until(std::function<bool()> condition) { return {.kind = Kind::Condition, .condition = std::move(condition)}; }
Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }
Wait FrameRoom(float seconds) {
  Clock::NotePiece();
  return Clock::FrameWorkSeconds() < seconds ? Until([] { return true; }) : NextFrame();
}
Wait Ended(const Routine& routine) { return {.kind = Kind::End, .awaited = routine.task}; }

// Returning false lets the waiter go on at once. A waiter that was itself stopped is parked with
// no wait noted, so that no pass resumes it. Plainly awaiting a stopped routine parks for good,
// while `Ended` goes on.
bool Wait::Suspend(Task& waiter) {
  if (waiter.status != Status::Running) return true;
  if (kind == Kind::Condition && Holds(*this)) return false;
  if (kind == Kind::Finish || kind == Kind::End) {
    if (!awaited || awaited->status == Status::Finished) return false;
    if (awaited->status == Status::Stopped && kind == Kind::End) return false;
    awaited->waiters.push_back(waiter.weak_from_this());
  }
  waiter.wait = this;
  waiter.waitFrame = Clock::FrameCount();
  waiter.waitUntil = (kind == Kind::RealTime ? Clock::RealTime() : Clock::Time()) + seconds;
  return true;
}

bool Routine::IsRunning() const { return task && task->status == Status::Running; }

std::exception_ptr Routine::Error() const { return task ? task->error : nullptr; }

void Routine::Stop() const {
  if (task) task->End(Status::Stopped);
}

const Routine& Routine::HostOn(Host host) const {
  if (IsRunning()) task->SetHost(host.component);
  return *this;
}

namespace detail {

Task::~Task() {
  if (error && !errorRead) LogError(*this);
}

void Task::Begin(std::source_location where) {
  place = where;
  state->tasks.push_back(shared_from_this());
}

// On a host that is already gone, a routine runs up to its first wait and no further.
void Task::SetHost(const Ref<Component>& component) {
  host = component.Get();
  if (!component) return End(Status::Stopped);
  component->hostsRoutines = true;
}

void Task::Fail(std::exception_ptr exception) {
  error = std::move(exception);
  if (keepsError) return;
  errorRead = true;
  LogError(*this);
}

// The first status stands: a routine that was stopped and still runs to its end stays stopped.
// Waiters are queued, not resumed here, so that none runs inside the call that ended the routine.
void Task::End(Status how) {
  if (status != Status::Running) return;
  status = how;
  for (const auto& weak : std::exchange(waiters, {})) {
    const std::shared_ptr<Task> waiter = weak.lock();
    if (!waiter || waiter->status != Status::Running) continue;
    if (how == Status::Finished || waiter->wait->kind == Kind::End) state->released.push_back(waiter);
  }
}

void Task::RethrowError() {
  errorRead = true;
  if (error) std::rethrow_exception(error);
}

// Runs both when a routine finishes by itself and when `Sweep` destroys its frame; the null tells
// `Sweep` to drop the task.
PromiseBase::~PromiseBase() { task->frame = nullptr; }

std::shared_ptr<Task> RoutinePromise::NewTask() { return std::make_shared<Task>(); }

Routine RoutinePromise::get_return_object() {
  task->frame = std::coroutine_handle<RoutinePromise>::from_promise(*this);
  return Routine(task);
}

}  // namespace detail

namespace Scheduler {

void ResumeDue() { ResumeWhere(IsDue); }

void ResumeAtEndOfFrame() {
  ResumeWhere([](const Task& task) { return task.wait->kind == Kind::EndOfFrame; });
}

// Must not be called from within a routine: one that had stopped itself would lose the frame it is
// running in.
void Sweep() {
  // By index: the locals of a freed frame may start or stop other routines.
  for (std::size_t i = 0; i < state->tasks.size(); ++i) {
    const Task& task = *state->tasks[i];
    if (task.status != Status::Running && task.frame) task.frame.destroy();
  }
  std::erase_if(state->tasks, [](const auto& task) { return !task->frame; });
}

void StopHostedOn(const Component* host) {
  for (const auto& task : state->tasks) {
    if (task->host == host) task->End(Status::Stopped);
  }
}

}  // namespace Scheduler
}  // namespace olvane
