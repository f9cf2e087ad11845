/*
 * Binds the stamp groups and tells whether a group is published.
 */
#include "model/guild/stamp_group.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(StampGroup, "stamp_groups", COLUMNS(Id, Label, VersionNumber), MOMENTS(PublishFrom),
      LINK_BY(Stamps, StampGroupId));

bool StampGroup::IsPublished() const {
  // Asked of the clock at each call, so a group can appear during play.
  return Term::HasCome(PublishFrom, Times::Now(), {.ends = Term::Ends::Excluded});
}

}  // namespace olvane
