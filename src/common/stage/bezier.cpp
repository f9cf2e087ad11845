/*
 * Evaluates a curve by repeated interpolation between neighbouring points, and moves an object
 * along it by the share of the duration that has passed.
 */
#include "common/stage/bezier.h"

#include <array>

#include "engine/scene/clock.h"

namespace olvane {

Vec2 InnerPoint(Vec2 p1, Vec2 p2, float m, float n) { return (p2 * m + p1 * n) / (m + n); }

Vec2 PositionOnBezier(const std::vector<Vec2>& points, float t) {
  if (points.empty()) return Vec2(0);
  // Curves of effects have a handful of points; longer ones take the slower road.
  std::array<Vec2, 8> small{};
  std::vector<Vec2> large;
  Vec2* work = small.data();
  if (points.size() > small.size()) {
    large = points;
    work = large.data();
  } else {
    std::copy(points.begin(), points.end(), small.begin());
  }
  for (std::size_t count = points.size(); count > 1; count--) {
    // Going upwards makes it possible to work in place, since work[i + 1] still holds the previous
    // round's value. At t = 0.5, x values 0, 10, 40 become 5, 25 and then 15.
    for (std::size_t i = 0; i + 1 < count; i++) work[i] = InnerPoint(work[i], work[i + 1], t, 1 - t);
  }
  return work[0];
}

Routine MoveAlongBezier(Host host, Ref<SceneObject> object, std::vector<Vec2> points, float duration,
                        std::function<void()> done) {
  float elapsed = 0;
  while (true) {
    // Time is added before the first move, so the object starts a frame's step into the curve.
    elapsed += Clock::DeltaTime();
    if (elapsed / duration > 1) break;
    const Vec2 at = PositionOnBezier(points, elapsed / duration);
    object->SetLocalPosition({at.x, at.y, 0});
    co_await NextFrame();
  }
  if (done) done();
}

}  // namespace olvane
