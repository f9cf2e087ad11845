#pragma once

#include "base/geometry.h"

namespace olvane {
class SceneObject;
}

// The geometry that the hero and the slimes share.
namespace olvane::HomeQuestUtil {

// The point at `radius` from the field's vertical axis, in the direction of `pos`; straight behind for one on the axis.
Vec3 CalcSlimeSpawnPos(Vec3 pos, float radius);

// A level step of exactly that length, in a random direction.
Vec3 RandomStep(float distance);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Both turn the object's forward axis about the vertical, and leave it as it is for a direction without a heading.
void TurnTowards(SceneObject& object, Vec3 direction, float maxRadians);
void Face(SceneObject& object, Vec3 direction);

}  // namespace olvane::HomeQuestUtil
