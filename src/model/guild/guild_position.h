#pragma once

#include "model/core/record.h"

namespace olvane {

// A seat: one position of one guild, held by a member or vacant.
struct GuildPosition : Record<GuildPosition> {
  DateTime GainDay;
  std::int64_t GuildId = 0;
  std::int64_t PositionId = 0;
  OptionalId GuildUserId;

  One<struct Position> Position;
  One<struct Guild> Guild;
  One<struct GuildUser> GuildUser;

  bool HasLeaderRole() const;
  // The position under which the pages list the seat: its own position's parent, where that has one.
  Rec<struct Position> ShownPosition() const;
};

}  // namespace olvane
