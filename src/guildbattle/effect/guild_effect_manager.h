#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace olvane {

// Moves the battle screen's effect objects along Bezier curves, as the battle-point light flies to its counter.
class GuildEffectManager : public Component {
  COMPONENT(GuildEffectManager, Component);

 public:
  // A position in the parent's local 2D space.
  using Point = Vec2;

  // Null, without a word, where there is none.
  static Ref<GuildEffectManager> Instance();

  // The caller starts it as a routine of its own component, with `host`.
  static Routine MoveAlongBezier(Host host, Ref<SceneObject> object, std::vector<Point> points, float duration,
                                 std::function<void()> done = {});
  static Point GetPositionByBezier(const std::vector<Point>& points, float t);
  static Point innerPoint(Point p1, Point p2, float m, float n);
};

}  // namespace olvane
