/*
 * Gives the arrangement a cell's extent relative to the cell's own position, or an empty room
 * where nothing can be measured.
 */
#include "engine/controls/table.h"

#include "engine/controls/extent.h"

namespace olvane {

DEFINE_COMPONENT(Table);

Rect Table::RoomOf(const SceneObject& cell) const {
  const std::optional<Rect> extent = ExtentOf(cell);
  const Vec2 position = cell.LocalPosition();
  return extent ? Rect{extent->min - position, extent->max - position} : Rect();
}

}  // namespace olvane
