#pragma once

#include <array>
#include <string>

#include "base/enum.h"

namespace olvane {

// The free cost points that the player is about to add to the four cost ceilings, and the texts that preview the
// result. The server applies the change.
class AllocatePoint {
 public:
  NESTED_ENUM(ALLOCATE_TYPE, ORB, BEAST, SUBBEAST, SKILL);
  static constexpr std::size_t KIND_COUNT = 4;

  // The pending amounts.
  int GetCost(ALLOCATE_TYPE type) const { return costs.at(static_cast<std::size_t>(type)); }
  void SetCost(ALLOCATE_TYPE type, int amount) { costs.at(static_cast<std::size_t>(type)) = amount; }
  // Gives out all the points.
  void SetCostAuto();

  static int RemainCostBefore();
  int RemainCost() const;

  static int GetCostBefore(ALLOCATE_TYPE type);
  int GetCostAfter(ALLOCATE_TYPE type) const { return GetCostBefore(type) + GetCost(type); }
  std::string GetCostAfterWithColor(ALLOCATE_TYPE type) const;
  std::string GetCostAfterWithDiff(ALLOCATE_TYPE type) const;

  // A reset leaves room for the player's cheapest orb and cheapest dragon.
  static int GetCostAfterReset(ALLOCATE_TYPE type);
  static std::string GetCostAfterResetWithDiff(ALLOCATE_TYPE type);
  static std::string GetRemainCostAfterReset();

 private:
  std::array<int, KIND_COUNT> costs{};
};

}  // namespace olvane
