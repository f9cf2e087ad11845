/*
 * Reads the icons and finds one by id, with row 1 as the stand-by.
 */
#include "model/masters/icon.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Icon, "icons", COLUMNS(Id, ImageNumber, VersionNumber));

Rec<Icon> Icon::FindOrDefault(OptionalId id) {
  constexpr std::int64_t DEFAULT_ICON_ID = 1;
  const Rec<Icon> icon = Find(id);
  // Still null if the default row is absent too.
  return icon ? icon : Find(DEFAULT_ICON_ID);
}

}  // namespace olvane
