#pragma once

#include "engine/widgets/widget.h"

namespace olvane {

// A rectangle of plain colour, or of a gradient.
class ColorBox : public Widget {
  COMPONENT(ColorBox, Widget);

 public:
  void SetGradient(Color top, Color bottom);
  void Draw(Canvas& canvas) override;

 private:
  Color gradientTop, gradientBottom, gradientLeft, gradientRight;
};

}  // namespace olvane
