#pragma once

#include "engine/world3d/surface.h"

namespace olvane {

// A picture in a 3D scene, filling its object's box and seen from both sides. A side of the box that is not given
// keeps the image's proportions; with neither, it is one unit high. Without an image it shows only when `solid`.
class Quad : public Surface {
  COMPONENT(Quad, Surface);

 public:
  void Draw(Canvas& canvas) override;

  bool flipX = false;
  bool solid = false;

 private:
  void FitBox() override;
};

}  // namespace olvane
