#include "home/field/home_quest_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"
#include "engine/scene/scene_object.h"

namespace olvane::HomeQuestUtil {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float WithRandomSign(float value) { return Random::Value() < 0.5f ? -value : value; }

}  // namespace

Vec3 CalcSlimeSpawnPos(Vec3 pos, float radius) {
  const float distance = std::hypot(pos.x, pos.z);
  if (distance == 0) return {0, pos.y, radius};
  return {pos.x * radius / distance, pos.y, pos.z * radius / distance};
}

Vec3 RandomStep(float distance) {
  const float square = distance * distance;
  const float share = Random::Range(0.f, square);
  return {WithRandomSign(std::sqrt(share)), 0, WithRandomSign(std::sqrt(std::max(square - share, 0.f)))};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

void TurnTowards(SceneObject& object, Vec3 direction, float maxRadians) {
  if (direction.x == 0 && direction.z == 0) return;
  const Vec3 forward = object.Forward();
  const float yaw = std::atan2(forward.x, forward.z);
  const float wanted = std::remainder(std::atan2(direction.x, direction.z) - yaw, FULL_TURN);
  object.SetRotation(FromEuler({0, glm::degrees(yaw + std::clamp(wanted, -maxRadians, maxRadians)), 0}));
}

void Face(SceneObject& object, Vec3 direction) { TurnTowards(object, direction, FULL_TURN); }

}  // namespace olvane::HomeQuestUtil
