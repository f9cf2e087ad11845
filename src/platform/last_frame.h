#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw_list.h"

namespace olvane {

// What a window showed last, so that a frame that would show the same again is not drawn: a game at rest then costs
// the machine next to nothing.
class LastFrame {
 public:
  // Whether `list` at `size` shows what was shown last. If it does not, it becomes what was shown last.
  bool Repeats(const DrawList& list, PixelSize size);
  // The next frame is drawn whatever it holds, as when the window has been uncovered.
  void Forget() { known = false; }

 private:
  struct Batch {
    std::weak_ptr<const DrawImage> image;
    std::uint64_t revision = 0;
    int level = 0;
    PixelRect clip;
    int firstVertex = 0, firstIndex = 0, vertexCount = 0, indexCount = 0;
    bool quads = false;

    explicit Batch(const DrawBatch& batch);
    bool Shows(const DrawBatch& batch) const;
  };

  bool Matches(const DrawList& list, PixelSize size) const;

  bool known = false;
  PixelSize size;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace olvane
