#pragma once

#include <vector>

#include "engine/world3d/surface.h"

namespace olvane {

// A ribbon along the way its object has lately come, narrowing and fading toward its tail. The middle column of its
// image is stretched along it, and the right half is its head. Disabling or hiding it forgets the way.
class Trail : public Surface {
  COMPONENT(Trail, Surface);

 public:
  // Call it after making the object jump.
  void Clear() { points.clear(); }

  void Draw(Canvas& canvas) override;

  // How long a point lasts, in seconds.
  float time = 0.3f;
  // At the head, in local units.
  float thickness = 24;
  // Multiplies the colour at the tail.
  Color tailColor = Color::White().WithAlpha(0);
  bool realTime = false;

 private:
  struct Point {
    Vec3 position;
    float age;
  };

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

  // From the tail to the head, in world space.
  std::vector<Point> points;
};

}  // namespace olvane
