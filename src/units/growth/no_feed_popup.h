#pragma once

#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

class Label;

// Says that there is nothing to feed, and leads to where more can be had: the gacha for orbs, the map for dragons.
class NoFeedPopup : public BasePopup {
  COMPONENT(NoFeedPopup, BasePopup);

 public:
  static void Open(bool isBeast);

  void Init(Params param) override;

 private:
  void OnClickGacha();
  void OnClickBoss();

  Wired<Label> noFeedLabel{this, "noFeedLabel"};
  Wired<Label> goGachaLabel{this, "goGachaLabel"};
  Wired<SceneObject> gachaButton{this, "gachaButton"};
  Wired<SceneObject> bossButton{this, "bossButton"};
};

}  // namespace olvane
