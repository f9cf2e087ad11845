#pragma once

#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Sets which units the sale page's automatic pick may take.
//
// Parameters, all optional: "isBeast", and the `std::function<void()>`s "onClickDecide" and "onClickCancel".
class AutoSellSelectSettingPopup : public BasePopup {
  COMPONENT(AutoSellSelectSettingPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void UpdateCheck();
  void Flip(bool& value);
  void OnClickLevel1() { Flip(_level1); }
  void OnClickEvoled() { Flip(_evoled); }
  // These two are for orbs only, and stay ticked for dragons.
  void OnClickR2();
  void OnClickHasSkill();
  void OnClickDecide();
  void OnClickCancel();

  Wired<SceneObject> Level1Check{this, "Level1Check"};
  Wired<SceneObject> EvoledCheck{this, "EvoledCheck"};
  Wired<SceneObject> R2Check{this, "R2Check"};
  Wired<SceneObject> HasSkillCheck{this, "HasSkillCheck"};
  Wired<Label> CautionLabel{this, "CautionLabel"};
  bool _level1 = false;
  bool _evoled = false;
  bool _r2 = false;
  bool _hasSkill = false;
  bool _isBeastView = false;
  Callback<void()> _onClickDecideAction{this};
  Callback<void()> _onClickCancelAction{this};
};

}  // namespace olvane
