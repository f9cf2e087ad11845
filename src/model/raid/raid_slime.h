#pragma once

#include "model/home/my_slime.h"

namespace olvane {

// The red, yellow, green and blue slimes of a raid event, which drop the orbs of their colour.
struct RaidSlime : Record<RaidSlime, MySlime> {
  static constexpr int FIRST_ID = 100;
  static constexpr int COLOR_COUNT = 4;

  // One of each colour, in the order of the orbs.
  static RecList<RaidSlime> List();
  // Null for another kind of slime, and outside a raid event.
  static Rec<RaidSlime> ReCreateSlime(const Rec<olvane::Slime>& slime);

  // 0 for red, up to 3 for blue.
  int ColorIndex() const { return static_cast<int>(Id) - FIRST_ID; }
  HOME_ITEM_TYPE HomeItemType() const;
  // The colour's share of the field, which a time fever raises.
  int WeightBase() const;

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(Id); }
  SlimeDrop DropItem() const override { return {HomeItemType(), 1}; }
};

}  // namespace olvane
