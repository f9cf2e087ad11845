/*
 * Computes positions, headings and screen coverage for figures on the home field. Headings are
 * worked out in the x-z plane, with yaw measured from +z towards +x. For coverage, Pictures
 * projects a figure's visible parts to screen rects, which Footprint joins into one and Covered
 * tests a target against.
 */
#include "home/field/home_quest_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/world3d/quad.h"

namespace olvane::HomeQuestUtil {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float WithRandomSign(float value) { return Random::Value() < 0.5f ? -value : value; }

}  // namespace

Vec3 CalcSlimeSpawnPos(Vec3 pos, float radius) {
  const float distance = std::hypot(pos.x, pos.z);
  // A point on the axis has no direction to scale and would divide by zero. Otherwise x 3 and z 4
  // with radius 10 become 6 and 8, with y unchanged.
  if (distance == 0) return {0, pos.y, radius};
  return {pos.x * radius / distance, pos.y, pos.z * radius / distance};
}

Vec3 RandomStep(float distance) {
  const float square = distance * distance;
  const float share = Random::Range(0.f, square);
  // The squares of x and z share the squared length: for distance 1 and a share of 0.36 the step
  // is 0.6 by 0.8 before the signs. The max keeps rounding from putting a negative number under
  // the root.
  return {WithRandomSign(std::sqrt(share)), 0, WithRandomSign(std::sqrt(std::max(square - share, 0.f)))};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Returning the target itself when it is within reach prevents overshoot and, at zero distance,
  // a division by zero.
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

void TurnTowards(SceneObject& object, Vec3 direction, float maxRadians) {
  if (direction.x == 0 && direction.z == 0) return;
  const Vec3 forward = object.Forward();
  const float yaw = std::atan2(forward.x, forward.z);
  // The remainder picks the shorter way round: from 170 to -170 degrees the raw -340 becomes 20.
  const float wanted = std::remainder(std::atan2(direction.x, direction.z) - yaw, FULL_TURN);
  object.SetRotation(FromEuler({0, glm::degrees(yaw + std::clamp(wanted, -maxRadians, maxRadians)), 0}));
}

// No heading is more than half a turn away, so this limit does not cut the turn short.
void Face(SceneObject& object, Vec3 direction) { TurnTowards(object, direction, FULL_TURN); }

std::vector<Rect> Pictures(const SceneObject& figure, const Camera& camera) {
  std::vector<Rect> pictures;
  for (const Ref<Quad>& part : figure.GetAllInChildren<Quad>()) {
    // A part that shows nothing now (the slash between blows) hides nothing.
    if (!part->Enabled() || !part->Object()->ActiveInHierarchy() || part->Alpha() * part->GetColor().a < 0.05f)
      continue;
    if (part->SpriteName().empty() && !part->GetTexture()) continue;
    const Rect box = part->Object()->Box();
    std::optional<Rect> shown;
    for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
      const Vec3 at = camera.WorldToScreen(part->Object()->LocalToWorld(Vec3(corner, 0)));
      if (at.z <= 0) continue;
      const Rect point{Vec2(at), Vec2(at)};
      shown = shown ? shown->Union(point) : point;
    }
    if (shown && !shown->Empty()) pictures.push_back(*shown);
  }
  return pictures;
}

Rect Footprint(const std::vector<Rect>& pictures) {
  if (pictures.empty()) return {};
  Rect all = pictures.front();
  for (const Rect& picture : pictures) all = all.Union(picture);
  return all;
}

float Covered(const Rect& target, const std::vector<Rect>& pictures) {
  constexpr int POINTS = 8;
  if (target.Empty()) return 0;
  int covered = 0;
  for (int column = 0; column < POINTS; ++column) {
    for (int row = 0; row < POINTS; ++row) {
      // Points sit at cell centres: across a target 80 wide they fall at 5, 15 and on to 75. A
      // point under several pictures counts once, so 16 covered points of 64 give 0.25.
      const Vec2 point = target.min + target.Size() * Vec2((column + 0.5f) / POINTS, (row + 0.5f) / POINTS);
      if (std::ranges::any_of(pictures, [&](const Rect& picture) { return picture.Contains(point); })) ++covered;
    }
  }
  return static_cast<float>(covered) / (POINTS * POINTS);
}

}  // namespace olvane::HomeQuestUtil
