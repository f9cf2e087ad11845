#pragma once

#include "model/core/record.h"
#include "model/units/subbreak.h"

namespace olvane {

// The sub break of an owned sub dragon.
struct UserBeastSubbreak : Record<UserBeastSubbreak> {
  std::int64_t UserId = 0;
  std::int64_t UserBeastId = 0;
  std::int64_t SubbreakId = 0;
  int Level = 0;
  int MaxLevel = 0;  // no rule reads it: the master's cap holds

  One<struct User> User;
  One<struct UserBeast> UserBeast;
  One<struct Subbreak> Subbreak;

  bool IsMaxLevel() const { return !Subbreak() || Level >= Subbreak()->MaxLevel; }
  // The dragon gained it by limit break.
  bool IsLimitbreakSubbreak() const;
};

}  // namespace olvane
