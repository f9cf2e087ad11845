#pragma once

#include <vector>

#include "base/geometry.h"

namespace olvane {
class Camera;
class SceneObject;
}  // namespace olvane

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

// Where each picture of a figure (the hero, a slime) that shows falls on the camera's screen.
std::vector<Rect> Pictures(const SceneObject& figure, const Camera& camera);
// All of them together; empty for none shown.
Rect Footprint(const std::vector<Rect>& pictures);
// The share of `target`, from 0 to 1, that the pictures cover, as a grid of points over it finds it.
float Covered(const Rect& target, const std::vector<Rect>& pictures);

}  // namespace olvane::HomeQuestUtil
