/*
 * Declares a popup whose constants are the layout steps by which Init fits the window to the
 * battle's rules, while the counts are rewritten separately through ShowAlwaysUpdate.
 */
#pragma once

#include "base/rec.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Sprite;

// The battle's special rules, and both sides' combo and resonance counts.
class GuildBattleInfoPopup : public BasePopup {
  COMPONENT(GuildBattleInfoPopup, BasePopup);

 public:
  static constexpr float RULE_UI_HEIGHT = 150;
  static constexpr float MAGIC_RULE_UI_HEIGHT = 100;
  // Rules beyond this number lengthen the panel by LABEL_HEIGHT each.
  static constexpr int DEFAULT_RULE_COUNT = 3;
  static constexpr float LABEL_HEIGHT = 30;

  void Init(Params param) override;
  // Closing only hides the object, so the layout made by Init is kept.
  void OnClickClose() override { Object()->SetActive(false); }
  void ShowInit() { ShowAlwaysUpdate(); }
  void ShowAlwaysUpdate();

 private:
  Wired<Sprite> flameSprite{this, "flameSprite"};
  Wired<SceneObject> magicChainRoot{this, "magicChainRoot"};
  Wired<SceneObject> resonanceRoot{this, "resonanceRoot"};
  Wired<Label> ruleLabel{this, "ruleLabel"};
  Wired<Sprite> ruleUI{this, "ruleUI"};
  Wired<SceneObject> stateUI{this, "stateUI"};
  Wired<SceneObject> closeButton{this, "closeButton"};
};

}  // namespace olvane
