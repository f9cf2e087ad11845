/*
 * Runs tweens as coroutines. The public functions wrap their change in a callback that takes the
 * eased progress and hand it to Start, which records the routine under its owner and lets Run call
 * it frame by frame. The Toward helpers add a start value that is read late, at the first call.
 * The shared list of running tweens is what StopAll searches.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <vector>

#include "base/per_run.h"
#include "engine/animation/animated_value.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/clock.h"

namespace olvane::Tween {
namespace {

struct Running {
  Ref<Destroyable> owner;
  Routine routine;
};
PerRun<std::vector<Running>> running;

using Show = std::function<void(float progress)>;

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Routine Run(Ref<Destroyable> owner, Options options, Show show) {
  // Time starts below zero by the delay, and what overshoots it counts: a delay of 0.5 with frames
  // of 0.2 first shows at 0.1. The owner is tested again after each wait.
  for (double time = -options.delay; owner; time += options.realTime ? Clock::RealDeltaTime() : Clock::DeltaTime()) {
    if (time >= 0) {
      const bool ended = time + ClipPlayer::SLACK >= options.duration;
      // The last pass uses exactly 1, not a quotient that may miss it.
      const float progress = ended ? 1 : static_cast<float>(time / options.duration);
      show(options.curve.Empty() ? Eased(options.ease, progress) : options.curve.Evaluate(progress));
      if (ended && options.onEnd) options.onEnd();
      if (ended) co_return;
    }
    co_await NextFrame();
  }
}

Routine Start(const Ref<Destroyable>& owner, Options options, Show show) {
  // Ended tweens are swept out here, so the list does not grow with every tween ever started.
  std::erase_if(*running, [](const Running& tween) { return !tween.routine.IsRunning(); });
  const Routine routine = Run(owner, std::move(options), std::move(show));
  running->push_back({owner, routine});
  return routine;
}

template <class Get, class Set>
Routine Toward(const Ref<SceneObject>& object, Vec4 to, Options options, Get get, Set set) {
  return Start(object, std::move(options), [=, from = std::optional<Vec4>()](float progress) mutable {
    // Read once, after the delay, and kept for the later frames, which would otherwise blend from
    // an already moved value.
    if (!from) from = get();
    set(glm::mix(*from, to, progress));
  });
}

Routine Toward(const Ref<SceneObject>& object, std::string_view name, Vec4 to, Options options) {
  if (!object) return {};
  // Shared, so that the getter and the setter work on one AnimatedValue for as long as the routine
  // holds them.
  const auto value = std::make_shared<AnimatedValue>(object, name);
  return Toward(
      object, to, std::move(options), [value] { return value->Get(); }, [value](Vec4 now) { value->Set(now); });
}

}  // namespace

Routine Value(Ref<Destroyable> owner, float from, float to, Options options, std::function<void(float)> report) {
  return Start(owner, std::move(options), [=](float progress) { report(std::lerp(from, to, progress)); });
}

Routine Count(Ref<Destroyable> owner, std::int64_t from, std::int64_t to, Options options,
              std::function<void(std::int64_t)> report) {
  return Start(owner, std::move(options), [=](float progress) {
    // At the end `to` is passed on untouched, since a double cannot hold every 64-bit integer.
    // From 10 to 20, a progress of 0.26 reports 10 + 3 = 13.
    report(progress == 1 ? to : from + std::llround(static_cast<double>(to - from) * progress));
  });
}

Routine Value(Ref<Destroyable> owner, Color from, Color to, Options options, std::function<void(Color)> report) {
  return Start(owner, std::move(options),
               [=](float progress) { report(FromNumbers<Color>(glm::mix(ToNumbers(from), ToNumbers(to), progress))); });
}

Routine MoveTo(Ref<SceneObject> object, Vec3 localPosition, Options options) {
  return Toward(object, "position", ToNumbers(localPosition), std::move(options));
}

Routine MoveToWorld(Ref<SceneObject> object, Vec3 position, Options options) {
  return Toward(
      object, ToNumbers(position), std::move(options), [object] { return ToNumbers(object->Position()); },
      [object](Vec3 now) { object->SetPosition(now); });
}

Routine ScaleTo(Ref<SceneObject> object, Vec3 scale, Options options) {
  return Toward(object, "scale", ToNumbers(scale), std::move(options));
}

Routine RotateTo(Ref<SceneObject> object, Vec3 localEuler, Options options) {
  const auto nearestStart = [object, localEuler] {
    const Vec3 from = object->LocalEuler();
    // Shifts the start by whole turns and leaves the target exact: from 350 to 10, -340 / 360
    // rounds to -1, so the blend runs from -10 to 10.
    return ToNumbers(from + glm::round((localEuler - from) / 360.0f) * 360.0f);
  };
  return Toward(object, ToNumbers(localEuler), std::move(options), nearestStart,
                [object](Vec3 now) { object->SetLocalEuler(now); });
}

Routine FadeTo(Ref<SceneObject> object, float alpha, Options options) {
  return Toward(object, "alpha", Vec4(alpha), std::move(options));
}

Routine ColorTo(Ref<SceneObject> object, Color color, Options options) {
  return Toward(object, "color", ToNumbers(color), std::move(options));
}

Routine Shake(Ref<SceneObject> object, Vec3 range, Options options) {
  // Radians a second, unrelated on the three axes so that the path never repeats.
  constexpr Vec3 RATES{83, 107, 67};
  // Keeps progress proportional to time, so that without a curve, progress * duration below is
  // seconds and the rates hold.
  options.ease = Ease::Linear;
  const float duration = options.duration;
  return Start(object, std::move(options), [=, offset = AnimatedValue(object, "offset")](float progress) mutable {
    // The sine is 0 at the start and the last factor is 0 at the end, so the offset is zero at
    // both; half way, a range of 10 reaches at most 5.
    offset.Set(ToNumbers(range * glm::sin(RATES * progress * duration) * (1 - progress)));
  });
}

void StopAll(const Ref<Destroyable>& owner) {
  for (const Running& tween : *running) {
    if (tween.owner == owner) tween.routine.Stop();
  }
}

}  // namespace olvane::Tween
