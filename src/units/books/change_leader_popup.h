#pragma once

#include "engine/widgets/label.h"
#include "model/units/iunit.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Confirms an orb as the player's icon, or that the icon follows the main deck's leader again.
class ChangeLeaderPopup : public BasePopup {
  COMPONENT(ChangeLeaderPopup, BasePopup);

 public:
  static void Open(const Rec<IUnit>& orb, bool isRevertButton);

  void Init(Params param) override;

 private:
  void OnClickDecide();
  void OnClickCancel() { Close(); }
  void OnChanged();

  Wired<Label> TitleLabel{this, "TitleLabel"};
  Wired<SceneObject> LeaderOrb{this, "LeaderOrb"};
  Wired<Label> LeaderLabel{this, "LeaderLabel"};
  Wired<Label> RevertCautionLabel{this, "RevertCautionLabel"};
  Wired<Label> CautionLabel{this, "CautionLabel"};
  Rec<IUnit> iunit;
  bool reverts = false;
};

}  // namespace olvane
