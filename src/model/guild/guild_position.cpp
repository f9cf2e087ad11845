/*
 * Ties the seats of a guild to their table and answers, through the linked position, whether a
 * seat leads and under which position it is listed.
 */
#include "model/guild/guild_position.h"

#include "model/core/table.h"
#include "model/guild/position.h"

namespace olvane {

TABLE(GuildPosition, "guild_positions", COLUMNS(GainDay, Id, GuildId, PositionId, GuildUserId),
      LINK(Position, PositionId), LINK(Guild, GuildId), LINK(GuildUser, GuildUserId));

// A seat whose position is not found counts as having no leader role.
bool GuildPosition::HasLeaderRole() const {
  const auto position = Position();
  return position && (position->IsLeader() || position->IsSubLeader());
}

// Goes up one level only: the parent's own parent is not followed. Null if the seat's position is
// not found.
Rec<Position> GuildPosition::ShownPosition() const {
  const auto own = Position();
  return own && own->ParentId ? olvane::Position::Find(own->ParentId) : own;
}

}  // namespace olvane
