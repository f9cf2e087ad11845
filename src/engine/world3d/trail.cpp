/*
 * Records the object's recent positions and draws them as a ribbon turned toward the camera, with
 * a quad at the newest end. LateUpdate adds, ages and expires the points; Draw walks them from
 * oldest to newest, joining each edge to the one before.
 */
#include "engine/world3d/trail.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/scene/clock.h"

namespace olvane {

DEFINE_COMPONENT(Trail, FIELDS(time, thickness, tailColor, realTime));

void Trail::LateUpdate() {
  for (Point& point : points) point.age += realTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
  const Vec3 here = Object()->Position();
  // A resting object adds no point, so the list shrinks to one and Draw, which needs two, shows
  // nothing.
  if (points.empty() || points.back().position != here) points.push_back({here, 0});
  // One expired point stays, as the tip of the tail.
  while (points.size() > 1 && points[1].age >= time) points.erase(points.begin());
}

void Trail::Draw(Canvas& canvas) {
  const std::optional<Rect> uv = points.size() < 2 || time <= 0 ? std::nullopt : GetMaterial()->UseOn(canvas);
  if (!uv) return;
  const Vec3 view = canvas.GetCamera().Object()->Forward();
  const float halfThickness = thickness * std::abs(Object()->WorldScale().y) / 2;

  std::array<Vertex, 2> last;
  Vec3 across(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    // Where the way runs along the view this product vanishes, so the previous sideways direction
    // is kept.
    if (const Vec3 side = glm::cross(view, along); glm::length(side) > 1e-6f) across = glm::normalize(side);
    // With `time` 0.3, a point aged 0.15 gets 0.5: half the thickness.
    const float oldness = std::min(points[i].age / time, 1.0f);
    const Vec3 half = across * halfThickness * (1 - oldness);
    const Color color = GetColor() * Lerp(Color::White(), tailColor, oldness);
    const std::array edge = {Vertex{points[i].position - half, {uv->Center().x, uv->min.y}, color},
                             Vertex{points[i].position + half, {uv->Center().x, uv->max.y}, color}};
    if (i > 0) {
      canvas.Triangle(last[0], edge[0], edge[1]);
      canvas.Triangle(last[0], edge[1], last[1]);
    }
    last = edge;
  }

  // Points forward, half as long as the last edge is wide.
  const Vec3 ahead = glm::cross(across, view) * glm::distance(last[0].position, last[1].position) / 2.0f;
  canvas.Quad({last[0].position, last[0].position + ahead, last[1].position + ahead, last[1].position},
              {{uv->Center().x, uv->min.y}, uv->max}, last[0].color);
}

}  // namespace olvane
