#pragma once

#include "engine/widgets/widget.h"

namespace olvane {

// What sprites and pictures share: an image with a size of its own, which can be mirrored and kept in proportion.
class ImageWidget : public Widget {
  COMPONENT(ImageWidget, Widget);

 public:
  // In pixels of the image; 0 when it shows none.
  virtual Vec2 NaturalSize() const = 0;

  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { flipX = value; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value) { flipY = value; }
  // Fits the image into the middle of the box instead of stretching it.
  void SetKeepAspect(bool value) { keepAspect = value; }

 protected:
  // With one side given, the other keeps the image's proportions.
  Vec2 SizeFor(Vec2 given) const override;
  // The part of the box that the image covers, on whole pixels where that is possible.
  Rect CoveredArea(const Canvas& canvas) const;
  Rect Mirrored(Rect uv) const;

 private:
  bool flipX = false;
  bool flipY = false;
  bool keepAspect = false;
};

}  // namespace olvane
