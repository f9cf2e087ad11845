/*
 * Finds the nearest collider along a ray by testing each enabled one in its own local space.
 * Raycast moves the ray there, and each shape's Entry answers with the distance at which the ray
 * goes in, negative when that lies behind the start.
 */
#include "engine/world3d/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"

namespace olvane {

DEFINE_COMPONENT(Collider, FIELDS(center));
DEFINE_COMPONENT(BoxCollider, FIELDS(sides));
DEFINE_COMPONENT(SphereCollider, FIELDS(radius));

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::optional<RayHit> nearest;
  for (const Ref<Collider>& collider : World::FindComponents<Collider>()) {
    const Mat4& toWorld = collider->Object()->WorldMatrix();
    if (!collider->Enabled() || !(layerMask >> collider->Object()->Layer() & 1)) continue;
    if (glm::determinant(toWorld) == 0) continue;
    // The direction is not normalised after the change of space, so distances stay in world units.
    // With a scale of 2, a start 5 away becomes 2.5 and the direction 0.5; a box with sides of 1
    // is then entered at (2.5 - 0.5) / 0.5 = 4.
    const Mat4 toLocal = glm::inverse(toWorld);
    const std::optional<float> distance =
        collider->Entry(Vec3(toLocal * Vec4(ray.origin, 1)) - collider->center, toLocal * Vec4(ray.direction, 0));
    if (!distance || *distance < 0 || *distance > (nearest ? nearest->distance : maxDistance)) continue;
    nearest = RayHit{collider, *distance, ray.At(*distance)};
  }
  return nearest;
}

std::optional<float> BoxCollider::Entry(Vec3 origin, Vec3 direction) const {
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = sides[axis] / 2;
    // A ray parallel to these faces would divide by zero; it either misses or is not limited by
    // them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float low = (-half - origin[axis]) / direction[axis];
    const float high = (half - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> SphereCollider::Entry(Vec3 origin, Vec3 direction) const {
  const float pace = glm::dot(direction, direction);
  const float closest = -glm::dot(origin, direction) / pace;
  const Vec3 miss = origin + direction * closest;
  const float inside = radius * radius - glm::dot(miss, miss);
  return inside >= 0 ? std::optional(closest - std::sqrt(inside / pace)) : std::nullopt;
}

}  // namespace olvane
