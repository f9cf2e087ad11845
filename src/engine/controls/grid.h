#pragma once

#include "engine/controls/arrangement.h"

namespace olvane {

// Cells of one size, with each child's origin in the middle of its cell. One column unless set.
class Grid : public Arrangement {
  COMPONENT(Grid, Arrangement);

 public:
  Vec2 CellSize() const { return cell; }
  void SetCellSize(Vec2 size) { cell = size; }

 protected:
  Rect RoomOf(const SceneObject&) const override { return {-cell / 2.0f, cell / 2.0f}; }

 private:
  Vec2 cell{100};
};

}  // namespace olvane
