#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace olvane {

class AsyncChanger;
class Bar;
class Label;
class Picture;

// The player's own raid boss on the home screen while it lives: its face, level, HP with the trail that follows a
// blow, its combo, and a balloon over the combo when others have helped. The raid's home component owns it.
class RaidEventHomeBossPanel {
 public:
  RaidEventHomeBossPanel(Component* owner, const Template& helpBalloon);

  // Where the combo's digits sit beside its word.
  static float ComboPositionX(int combo);

  static constexpr float COMBO_FADE_SECONDS = 0.2f;

  void summonRaidBossDisplayInit();
  void summonRaidBossDisplayUpdate();
  // The boss has lost HP since the panel last showed it: others have helped.
  bool HasLostHp() const;

  // The steps of the help balloon. Returns whether the combo fades, to be waited for.
  bool HideCombo();
  void ShowHelpBalloon();
  // The combo again, with its count after the help.
  void ShowCombo();

 private:
  void setComboPositionX();

  Component* const owner;
  const Template& helpBalloon;
  Wired<Picture> summonRaidBossTexture{owner, "summonRaidBossTexture"};
  Wired<Label> summonRaidBossLevelLabel{owner, "summonRaidBossLevelLabel"};
  Wired<AsyncChanger> summonRaidBossHpAsyncChanger{owner, "summonRaidBossHpAsyncChanger"};
  Wired<Bar> summonRaidBossHpMainColorProgressBar{owner, "summonRaidBossHpMainColorProgressBar"};
  Wired<Bar> summonRaidBossHpSubColorProgressBar{owner, "summonRaidBossHpSubColorProgressBar"};
  Wired<SceneObject> summonRaidBossComboChanceBalloon{owner, "summonRaidBossComboChanceBalloon"};
  Wired<SceneObject> summonRaidBossComboRoot{owner, "summonRaidBossComboRoot"};
  Wired<SceneObject> summonRaidBossCombo{owner, "summonRaidBossCombo"};
  Wired<Label> summonRaidBossComboNumLabel{owner, "summonRaidBossComboNumLabel"};
};

}  // namespace olvane
