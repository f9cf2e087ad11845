#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

class Quad;
struct DragonBattleMap;

namespace DragonBattle {

// A battle background whose surfaces wear the pictures of a map: surface k - 1 gets the map's battle picture k.
class DragonBattleCoreBgCtrl : public Component {
  COMPONENT(DragonBattleCoreBgCtrl, Component);

 public:
  int ObjectCount() const { return static_cast<int>(bgObjects.size()); }
  // One after another; a picture that cannot be had leaves its surface as it is.
  Routine LoadTexture(Rec<DragonBattleMap> map);

 private:
  WiredList<Quad> bgObjects{this, "bgObjects"};
};

}  // namespace DragonBattle
}  // namespace olvane
