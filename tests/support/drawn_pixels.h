#pragma once

#include <cstdint>

#include "platform/draw_list.h"

namespace olvane {

// A drawn image whose pixels are a small square: it counts how often the window lets them go, and its revision is
// moved by hand to stand for pixels drawn again.
class Pixels : public DrawImage {
 public:
  const Bitmap& DrawPixels(int) const override { return bitmap; }
  void ForgetPixels() const override { ++forgotten; }
  std::uint64_t Revision(int) const override { return revision; }

  Bitmap bitmap{4, 4};
  std::uint64_t revision = 1;
  mutable int forgotten = 0;
};

}  // namespace olvane
