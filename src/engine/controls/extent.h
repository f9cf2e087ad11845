#pragma once

#include <optional>

#include "base/geometry.h"

namespace olvane {

class SceneObject;

// The room that an object takes in a list, in its parent's space and whatever its turn; none for one that shows
// nothing. One that draws, takes touches or arranges others takes its box. A mere group takes what its shown children
// take, and its own box too if it has one.
std::optional<Rect> ExtentOf(const SceneObject& object);
// What its shown children take, in its own space.
std::optional<Rect> ExtentOfChildren(const SceneObject& object);

}  // namespace olvane
