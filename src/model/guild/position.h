#pragma once

#include "model/core/record.h"

namespace olvane {

// A role in a guild, with what its holder gains from the slimes of the home field.
struct Position : Record<Position> {
  std::string Name;
  std::string Label;
  std::string Text;
  OptionalId ParentId;  // the position under which it is shown and counted
  // The player levels, both included, at which the bonuses apply.
  int LevelFrom = 0;
  int LevelTo = 0;
  int SortOrder = 0;
  bool Initial = false;
  std::int64_t IconId = 0;
  float SlimeExpRate = 0;
  float SlimePennyRate = 0;
  float SlimeGachapRate = 0;
  float SlimeHomePointRate = 0;
  // Further shares, for each member of the guild.
  float SlimeExpCoopRate = 0;
  float SlimePennyCoopRate = 0;
  float SlimeGachapCoopRate = 0;
  float SlimeHomePointCoopRate = 0;

  One<struct Icon> Icon;

  bool IsLeader() const { return Name.starts_with("leader"); }
  bool IsSubLeader() const { return Name.starts_with("sub_leader"); }
  // Its icon, or else the first one.
  Rec<struct Icon> ShownIcon() const;
};

}  // namespace olvane
