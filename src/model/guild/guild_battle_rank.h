#pragma once

namespace olvane {

/// A member's place in the order of battle, from 1. The first five are the front line.
class GuildBattleRank {
 public:
  explicit GuildBattleRank(int place) : real(place) {}

  bool IsFront() const { return real <= LastFrontPlace; }
  bool IsBack() const { return !IsFront(); }
  /// The number shown. The back line counts from 2.
  int Rank() const { return IsFront() ? real : real - (LastFrontPlace - 1); }

 private:
  static constexpr int LastFrontPlace = 5;

  int real;
};

}  // namespace olvane
