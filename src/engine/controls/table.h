#pragma once

#include "engine/controls/arrangement.h"

namespace olvane {

// Rows as high, and columns as wide, as the largest cell in them (see `ExtentOf`). One column unless set.
class Table : public Arrangement {
  COMPONENT(Table, Arrangement);

 protected:
  Rect RoomOf(const SceneObject& cell) const override;
};

}  // namespace olvane
