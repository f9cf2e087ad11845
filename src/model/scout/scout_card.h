#pragma once

#include "model/core/record.h"

namespace olvane {

// An orb that can be met in a scout event.
struct ScoutCard : Record<ScoutCard> {
  std::int64_t ScoutEventId = 0;
  std::int64_t CardId = 0;
  std::string Label;
  float LocalPositionX = 0;  // of its model in the scout scene
  float LocalPositionY = 0;
  float LocalPositionZ = 0;
  int SwitchLevel = 0;  // from here on the last evolution is pictured; 0 leaves that to the rarity

  One<struct Card> Card;
  One<struct ScoutEvent> ScoutEvent;

  // The orb whose picture stands for this one at that level.
  Rec<struct Card> GetTextureCard(int level) const;
};

}  // namespace olvane
