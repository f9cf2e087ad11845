#include "base/geometry.h"

#include <algorithm>
#include <cmath>

namespace olvane {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const bool upright = std::abs(sinX) > 0.99999f;
  const Vec3 angles{std::asin(sinX), upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                    upright ? 0.0f : std::atan2(m[0][1], m[1][1])};
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (forward == Vec3(0)) return FromEuler(Vec3(0));
  if (glm::cross(forward, up) == Vec3(0)) up = {0, 0, 1};
  return glm::quatLookAtLH(glm::normalize(forward), up);
}

}  // namespace olvane
