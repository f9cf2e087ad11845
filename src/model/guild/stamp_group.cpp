#include "model/guild/stamp_group.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(StampGroup, "stamp_groups", COLUMNS(Id, Label, VersionNumber, PublishFrom), LINK_BY(Stamps, StampGroupId));

bool StampGroup::IsPublished() const { return !PublishFrom || *PublishFrom < Times::Now(); }

}  // namespace olvane
