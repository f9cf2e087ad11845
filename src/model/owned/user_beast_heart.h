#pragma once

#include "model/core/record.h"
#include "model/units/heart.h"

namespace olvane {

// The dragon break of an owned main dragon.
struct UserBeastHeart : Record<UserBeastHeart> {
  int Level = 0;
  int MaxLevel = 0;  // no rule reads it: the master's cap holds
  std::int64_t UserId = 0;
  std::int64_t UserBeastId = 0;
  std::int64_t HeartId = 0;
  // Where set, these replace the master's times.
  std::optional<int> ActualLatencySecs;
  std::optional<int> ActualReactionSecs;

  One<struct UserBeast> UserBeast;
  One<struct Heart> Heart;

  bool IsMaxLevel() const { return !Heart() || Level >= Heart()->MaxLevel; }
  // The dragon gained it by limit break.
  bool IsLimitbreakHeart() const;
};

}  // namespace olvane
