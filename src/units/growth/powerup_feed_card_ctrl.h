#pragma once

#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

struct IUserUnit;

// One slot of a feed grid: a unit's thumbnail, or an empty frame.
class PowerupFeedCardCtrl : public Component {
  COMPONENT(PowerupFeedCardCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Powerup/PowerupFeedCtrl";

  void Init(const Rec<IUserUnit>& unit, std::function<void()> onDecide, bool forBeast);
  void ResetCard(const Rec<IUserUnit>& unit);

 private:
  void OnClick() { OnDecide(); }

  Wired<SceneObject> thumbRoot{this, "thumbRoot"};
  Wired<SceneObject> emptyCard{this, "emptyCard"};
  Wired<SceneObject> emptyBeast{this, "emptyBeast"};
  Callback<void()> OnDecide{this};
  bool isBeast = false;
};

}  // namespace olvane
