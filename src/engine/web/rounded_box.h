#pragma once

#include "engine/widgets/widget.h"

namespace olvane {

// A rectangle of plain colour with round corners, or only its rim.
class RoundedBox : public Widget {
  COMPONENT(RoundedBox, Widget);

 public:
  // A thickness of 0 fills it.
  void SetShape(float cornerRadius, float rimThickness);
  void Draw(Canvas& canvas) override;

 private:
  // Covers what lies between the outlines at two distances from the edge.
  void DrawBand(Canvas& canvas, float outer, Color outerColor, float inner, Color innerColor) const;

  float radius = 0;
  float thickness = 0;
};

}  // namespace olvane
