#pragma once

#include "model/home/my_slime.h"

namespace olvane {

// The slime of a scout event. Touching enough of them opens the gate to the event's scene.
struct ScoutSlime : Record<ScoutSlime, MySlime> {
  static constexpr int SLIME_ID = 95;

  static Rec<ScoutSlime> Instance();
  // Null for another kind of slime, and outside a scout event.
  static Rec<ScoutSlime> ReCreateSlime(const Rec<olvane::Slime>& slime);
  // The gate has opened in this visit to the field, and the move through it is due.
  static bool IsEncounted();

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(Id); }
  SlimeDrop DropItem() const override { return {HOME_ITEM_TYPE::SCOUT_P, 1}; }
  int Weight() const override { return 28; }
  // It counts, and leaves the field save, as soon as it is touched.
  void Lockon(int partitionId) const override;
  // A yes raises the touch blocker until the move through the gate; the levels are counted, so that a move that
  // cannot happen any more gives them back.
  bool BlocksTouchesOnLockon() const override;
  static int RaisedBlockerLevels();
  static void ForgetRaisedBlockerLevels();
};

}  // namespace olvane
