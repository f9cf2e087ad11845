#pragma once

#include "base/rec.h"
#include "guildbattle/king/hero_ctrl.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
class PopupCtrlForGuildBattleEventKing;

// The king's hero: who it is, and the button that calls its special attack once the king allows it.
class GuildBattleEventKingHeroPopup : public BasePopup {
  COMPONENT(GuildBattleEventKingHeroPopup, BasePopup);

 public:
  void Init(Params param) override;
  void ShowInit();
  // The wait counts down while the window stands, on the battle's tick as the page's balloon does, and the call comes
  // alive at its end.
  // The wait read from the king's record now, where the page has no balloon to tell it.
  void ShowWait();
  // The wait that the page's balloon shows: the call button and the line under it.
  void ShowWait(const std::optional<HeroCtrl::Wait>& wait);
  void OnClickInvokeHero();
  void OnClickClose() override { Object()->SetActive(false); }

 private:
  // A refusal that the window showed goes away with it.
  void OnDisable() override;

  Wired<SceneObject> headerGaugeRoot{this, "headerGaugeRoot"};
  Wired<Label> heroNameLabel{this, "heroNameLabel"};
  Wired<Label> heroDescriptionLabel{this, "heroDescriptionLabel"};
  Wired<Picture> heroImageTexture{this, "heroImageTexture"};
  Wired<SceneObject> callButton{this, "callButton"};
  Wired<SceneObject> callDisableButton{this, "callDisableButton"};
  Wired<Label> callWaitLabel{this, "callWaitLabel"};
  Ref<PopupCtrlForGuildBattleEventKing> popupCtrl;
  int refusalShowing = 0;
};

}  // namespace olvane
