/*
 * Binds the `positions` table and picks the icon to show for a position.
 */
#include "model/guild/position.h"

#include "model/core/table.h"
#include "model/masters/icon.h"

namespace olvane {

TABLE(Position, "positions",
      COLUMNS(Id, Name, Label, Text, ParentId, LevelFrom, LevelTo, SortOrder, Initial, IconId, SlimeExpRate,
              SlimePennyRate, SlimeGachapRate, SlimeHomePointRate, SlimeExpCoopRate, SlimePennyCoopRate,
              SlimeGachapCoopRate, SlimeHomePointCoopRate),
      LINK(Icon, IconId));

// `olvane::` is needed because inside `Position` the plain name `Icon` means the link.
Rec<Icon> Position::ShownIcon() const { return Icon() ? Icon() : olvane::Icon::Find(1); }

}  // namespace olvane
