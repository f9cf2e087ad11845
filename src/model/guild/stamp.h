#pragma once

#include "model/core/record.h"

namespace olvane {

// A picture that a player posts in a chat instead of text.
struct Stamp : Record<Stamp> {
  std::string Label;
  std::int64_t StampGroupId = 0;
  int VersionNumber = 0;

  One<struct StampGroup> StampGroup;

  // Its place in its group by id, from 1.
  int StampNumber() const;
  std::string SpriteName() const;
};

}  // namespace olvane
