#pragma once

#include "base/rec.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class GuildBattlePopupHub;
class Label;

// The two AP recoveries of a battle, once a day and once a battle, with the cheers left and the way to the members.
class GuildBattleApHealPopup : public BasePopup {
  COMPONENT(GuildBattleApHealPopup, BasePopup);

 public:
  // What each recovery gives, as its button says; the server decides, up to the ceiling.
  static constexpr int DAILY_RECOVERY_AP = 50;
  static constexpr int BATTLE_RECOVERY_AP = 80;

  void Init(Params param) override;
  void OnClickClose() override { Object()->SetActive(false); }
  void ShowInit();
  void OnClickAp50Heal() { Recover(true); }
  void OnClickAp80Heal() { Recover(false); }
  void OnClickYell();
  void OnClickGoHome();

 protected:
  // Once the server healed: the state takes the new AP.
  virtual void OnRecovered(const Data& answer);

 private:
  void Recover(bool daily);
  Routine RecoverImpl(bool daily);
  void ShowPair(bool daily, bool available);

  Wired<SceneObject> headerGaugeRoot{this, "headerGaugeRoot"};
  Wired<Label> remainYellNumLabel{this, "remainYellNumLabel"};
  Wired<SceneObject> ap50HealButton{this, "ap50HealButton"};
  Wired<SceneObject> ap50HealDisableButton{this, "ap50HealDisableButton"};
  Wired<SceneObject> ap80HealButton{this, "ap80HealButton"};
  Wired<SceneObject> ap80HealDisableButton{this, "ap80HealDisableButton"};
  Ref<GuildBattlePopupHub> popupCtrl;
};

}  // namespace olvane
