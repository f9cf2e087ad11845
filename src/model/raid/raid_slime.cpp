/*
 * Builds the four coloured slimes of a raid event from their ids, with no table behind them, and
 * reads their weight from the ordinary slime of the same id.
 */
#include "model/raid/raid_slime.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_event_fever_bonus.h"

namespace olvane {

RECORD(RaidSlime, COLUMNS(Id));

RecList<RaidSlime> RaidSlime::List() {
  RecList<RaidSlime> slimes;
  for (int color = 0; color < COLOR_COUNT; ++color) {
    // The ids run from 100 to 103, and `ColorIndex` counts back from them.
    slimes.push_back(Make([&](RaidSlime& slime) { slime.Id = FIRST_ID + color; }));
  }
  return slimes;
}

Rec<RaidSlime> RaidSlime::ReCreateSlime(const Rec<olvane::Slime>& slime) {
  if (!slime || !RaidEvent::CurrentEvent()) return nullptr;
  return Seq::FirstOrNull(List(), [&](const Rec<RaidSlime>& one) { return one->Id == slime->Id; });
}

HOME_ITEM_TYPE RaidSlime::HomeItemType() const {
  // This needs the four raid orbs to stand next to each other in `HOME_ITEM_TYPE`, in the order of
  // the colours.
  return static_cast<HOME_ITEM_TYPE>(static_cast<int>(HOME_ITEM_TYPE::RAID_RED_P) + ColorIndex());
}

int RaidSlime::WeightBase() const {
  const Rec<olvane::Slime> master = Slime();
  if (!master) return 0;
  const Rec<RaidEventFeverBonus> fever = RaidEventFeverBonus::GetTimeFever();
  if (!fever) return master->WeightBase;
  // The fraction is cut off: a weight of 10 with an up rate of 0.25 gives 12.5 and so 12.
  return static_cast<int>(static_cast<float>(master->WeightBase) * fever->RaidSlimeWeightRate());
}

}  // namespace olvane
