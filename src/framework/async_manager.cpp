/*
 * Moves objects and feeds callbacks over a duration, and makes delayed calls. The moves
 * interpolate from the position the object had when they began, and set the exact goal after the
 * loop. Delay puts a copy of the template under a shared holder, and the copy's CallbackObject
 * counts down, destroys its object and calls back.
 */
#include "framework/async_manager.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace olvane {
namespace {

constexpr auto CALLBACKS_NAME = "callbacks";

}  // namespace

DEFINE_COMPONENT(AsyncManager, FIELDS(callbackObjectTemplate));
DEFINE_COMPONENT(CallbackObject, FIELDS(delaytime));

Routine AsyncManager::StartWaitCoroutines(std::vector<Routine> routines) {
  for (const Routine& routine : routines) co_await routine;
}

Routine AsyncManager::StartToWorldPosition(Ref<SceneObject> target, float duration, float x, float y, float z) {
  const Vec3 start = target->Position(), goal(x, y, z);
  // Without a positive duration the loop is skipped, which avoids dividing by 0, and the object
  // goes straight to the goal.
  for (float elapsed = 0; duration > 0 && elapsed <= duration;) {
    target->SetPosition(start + (goal - start) * (elapsed / duration));
    elapsed += Clock::DeltaTime();
    co_await NextFrame();
  }
  target->SetPosition(goal);
}

Routine AsyncManager::StartToPosition(Ref<SceneObject> target, float duration, float x, float y, float z) {
  if (!target) co_return;
  const Vec3 start = target->LocalPosition(), goal(x, y, z);
  // The target is tested again after each wait, before it is touched.
  for (float elapsed = 0; target && duration > 0 && elapsed <= duration;) {
    target->SetLocalPosition(start + (goal - start) * (elapsed / duration));
    elapsed += Clock::DeltaTime();
    co_await NextFrame();
  }
  if (target) target->SetLocalPosition(goal);
}

Routine AsyncManager::to(float duration, float from, float to, std::function<void(float)> callback) {
  for (float elapsed = 0; elapsed <= duration;) {
    // From 30 to 10 over 2 seconds, this reports 5 at 0.5 seconds. With a duration of 0 it reports
    // the whole 20 at once.
    callback(std::abs(to - from) * (duration > 0 ? elapsed / duration : 1));
    elapsed += Clock::DeltaTime();
    co_await NextFrame();
  }
}

void AsyncManager::Delay(float seconds, std::function<void()> callback) {
  // Found by name and made on demand, so that the timers share one parent.
  Ref<SceneObject> holder = World::Find(CALLBACKS_NAME);
  if (!holder) {
    holder = Template::Load("Empty").Instantiate();
    holder->SetName(CALLBACKS_NAME);
  }
  const Ref<CallbackObject> timer = callbackObjectTemplate.Instantiate<CallbackObject>(holder);
  timer->delaytime = seconds;
  timer->callback = std::move(callback);
}

void CallbackObject::Update() {
  delaytime -= Clock::DeltaTime();
  // A delay of 0 or less calls back in the first update.
  if (delaytime > 0) return;
  // First, so that a callback that throws is not called again in every frame.
  Object()->Destroy();
  callback();
}

}  // namespace olvane
