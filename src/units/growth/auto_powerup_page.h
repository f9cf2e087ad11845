#pragma once

#include "model/account/user_setting.h"
#include "shell/pages/base_page.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

class Bar;
class GrowthTabButton;
class Label;

// Sets what the server does by itself with newly drawn N and R orbs: nothing, feed them to a base, or sell them.
class AutoPowerupPage : public BasePage {
  COMPONENT(AutoPowerupPage, BasePage);

 public:
  // The settings being edited. They travel to the orb grid and back.
  using ConfigData = AutoPowerupConfig;

  Routine Init(Params param) override;

 private:
  void initBaseCard();
  void ShowChoices();

  void switchConfigR1(int type);
  void switchConfigR2(int type);
  void OnClickRejectHasSkill();
  void OnClickSelectOrb();
  void OnClickThumbCard();
  void OnClickDecide();

  // None, power-up, sell.
  WiredList<GrowthTabButton> r1{this, "r1"};
  WiredList<GrowthTabButton> r2{this, "r2"};
  Wired<SceneObject> check{this, "check"};
  Wired<Label> orbName{this, "orbName"};
  Wired<Label> lv{this, "lv"};
  Wired<Label> cost{this, "cost"};
  Wired<Label> exp{this, "exp"};
  Wired<Bar> expSlider{this, "expSlider"};
  Wired<SceneObject> thumbCard{this, "thumbCard"};
  Wired<SceneObject> thumbBg{this, "thumbBg"};
  ConfigData configData;
};

// Shows the server's message about those settings, and a way to the gacha.
class AutoPowerupPopup : public BasePopup {
  COMPONENT(AutoPowerupPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void OnClickGacha();

  Wired<Label> label{this, "label"};
};

}  // namespace olvane
