#pragma once

#include <optional>

#include "model/home/my_slime.h"

namespace olvane {

// A kind of slime that the player owns, with what it gives at its level and at the next.
struct UserSlime : Record<UserSlime, MySlime> {
  OptionalId UserId;
  OptionalId SlimeId;
  int Level = 0;
  int Gachap = 0;
  int Penny = 0;
  int NextExp = 0;
  int NextPenny = 0;
  int NextGachap = 0;
  int NextAp = 0;
  int PointCost = 0;  // of the next level
  int PennyCost = 0;

  // Read through the operations of `MySlime` that have their names.
  std::optional<int> exp;
  int weight = 0;
  int ap = 0;

  One<struct User> User;

  static Rec<UserSlime> FindBySlime(const Rec<olvane::Slime>& slime);
  static bool IsBought(const Rec<olvane::Slime>& slime) { return FindBySlime(slime) != nullptr; }
  // The player's first gacha-point slime, which sets what event slimes give.
  static Rec<UserSlime> NormalSlime();

  // Draws the next slime of the field; null when the drawn group has no candidate.
  static Rec<MySlime> SelectAppearSlime();
  // Draws among the raid slimes alone; null outside a raid event.
  static Rec<MySlime> SelectRaidSlime();
  // Turns a saved kind back into a slime; null when it is gone, as after its event.
  static Rec<MySlime> ReCreateSlime(const Rec<olvane::Slime>& slime);
  // Each gives its slime once for each token of the server, and null otherwise.
  static Rec<MySlime> AppearRewardlSlime();
  static Rec<MySlime> AppearLotterylSlime();
  static Rec<MySlime> SelectAppearSpecialSlime();

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(SlimeId); }
  SlimeDrop DropItem() const override;
  std::optional<int> Exp() const override { return exp; }
  int Ap() const override { return ap; }
  int Weight() const override { return weight; }
};

}  // namespace olvane
