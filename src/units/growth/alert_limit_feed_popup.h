#pragma once

#include "base/rec.h"
#include "engine/scene/callback.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

class Label;
struct IUserUnit;

// Warns that a feed dragon could limit-break the base instead, and offers both ways.
class AlertLimitFeedPopup : public BasePopup {
  COMPONENT(AlertLimitFeedPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void OnClickPowerUp();
  void OnClickLimitBreak();

  Wired<SceneObject> beastThumbRoot{this, "beastThumbRoot"};
  Wired<Label> beastNameLabel{this, "beastNameLabel"};
  Rec<IUserUnit> userUnit;
  Callback<void()> showRarityCoutionPopup{this};
};

}  // namespace olvane
