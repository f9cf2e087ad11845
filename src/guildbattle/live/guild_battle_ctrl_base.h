#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

// A control of a battle screen. The page calls `Init` once the battle's state holder has started, `AlwaysUpdate`
// every 0.3 s for as long as it lives, and `SyncUpdate` every 0.3 s while no effect holds the screen still.
class GuildBattleCtrlBase : public Component {
  COMPONENT(GuildBattleCtrlBase, Component);

 public:
  virtual void Init() {}
  virtual void AlwaysUpdate() {}
  virtual void SyncUpdate() {}
};

}  // namespace olvane
