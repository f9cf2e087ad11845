#pragma once

#include <cstdint>
#include <functional>

#include "base/color.h"
#include "engine/animation/curve.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

// Tweens from code. Each is a routine that can be awaited or stopped. It goes on while its owner is hidden, and ends
// without `onEnd` once the owner is destroyed.
//
//   co_await Tween::MoveTo(icon, slot, {.duration = 0.4f, .ease = Ease::OutCirc});
namespace olvane::Tween {

struct Options {
  float duration = 0;
  Ease ease = Ease::OutQuad;
  // When it has keys, it takes the place of the ease.
  Curve curve;
  float delay = 0;
  bool realTime = false;
  std::function<void()> onEnd;
};

// The last value reported is exactly `to`.
Routine Value(Ref<Destroyable> owner, float from, float to, Options options, std::function<void(float)> report);
Routine Count(Ref<Destroyable> owner, std::int64_t from, std::int64_t to, Options options,
              std::function<void(std::int64_t)> report);
Routine Value(Ref<Destroyable> owner, Color from, Color to, Options options, std::function<void(Color)> report);

// These start from what they find when the delay is over.
Routine MoveTo(Ref<SceneObject> object, Vec3 localPosition, Options options);
Routine MoveToWorld(Ref<SceneObject> object, Vec3 position, Options options);
Routine ScaleTo(Ref<SceneObject> object, Vec3 scale, Options options);
// Each angle turns the short way round.
Routine RotateTo(Ref<SceneObject> object, Vec3 localEuler, Options options);
Routine FadeTo(Ref<SceneObject> object, float alpha, Options options);
// The "color" of the first component that has one.
Routine ColorTo(Ref<SceneObject> object, Color color, Options options);
// Jolts within the range on each axis, ever less, and ends where it began.
Routine Shake(Ref<SceneObject> object, Vec3 range, Options options);

// Stops the tweens of that owner where they stand.
void StopAll(const Ref<Destroyable>& owner);

}  // namespace olvane::Tween
