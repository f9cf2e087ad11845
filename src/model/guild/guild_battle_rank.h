#pragma once

namespace olvane {

// A member's place in the order of battle, from 1. The first five are the front line.
class GuildBattleRank {
 public:
  explicit GuildBattleRank(int place) : real(place) {}

  bool IsFront() const { return real <= LAST_FRONT_PLACE; }
  bool IsBack() const { return !IsFront(); }
  // The number shown. The back line counts from 2.
  int Rank() const { return IsFront() ? real : real - (LAST_FRONT_PLACE - 1); }

 private:
  static constexpr int LAST_FRONT_PLACE = 5;

  int real;
};

}  // namespace olvane
