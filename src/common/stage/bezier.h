#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace olvane {

// The point that divides p1 to p2 in the ratio m : n.
Vec2 InnerPoint(Vec2 p1, Vec2 p2, float m, float n);
// De Casteljau's construction over the control points; t runs from 0 to 1. Leaves the list as it is.
Vec2 PositionOnBezier(const std::vector<Vec2>& points, float t);

// Moves the object's local position along the curve, a step a frame, for that many seconds of game time, and then
// calls `done`. The last step lies before the end of the curve, and the object stays there.
Routine MoveAlongBezier(Host host, Ref<SceneObject> object, std::vector<Vec2> points, float duration,
                        std::function<void()> done);

}  // namespace olvane
