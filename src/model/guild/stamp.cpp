/*
 * Binds the stamps and derives each sprite name from the stamp's place in its group.
 */
#include "model/guild/stamp.h"

#include "base/format.h"
#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Stamp, "stamps", COLUMNS(Id, Label, StampGroupId, VersionNumber), LINK(StampGroup, StampGroupId));

int Stamp::StampNumber() const {
  // Ids 11, 14 and 20 in one group give 1, 2 and 3, so gaps do not matter.
  return 1 + Seq::Count(AllBy("StampGroupId", StampGroupId), [&](const auto& other) { return other->Id < Id; });
}

// The third stamp gives `s_03`.
std::string Stamp::SpriteName() const { return Format("s_{0:00}", StampNumber()); }

}  // namespace olvane
