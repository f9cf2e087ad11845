/*
 * Declares the panel's state: one field per choice, the handlers that change them, and the wired
 * widgets that show them. Start paints the defaults, and each later change goes through
 * ShowChoices, so the widgets need no state of their own. The Make functions are const and only
 * read the choices when an outcome is built.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "units/growth/powerup_effect_param.h"

namespace olvane {

class Button;
class Label;
class Widget;

// A developer's panel in the scene "PowerupEffectTest", which plays the result page with a made-up outcome. It needs
// the player's tables, and sends nothing.
class PowerupEffectTest : public Component {
  // The wired members below are looked up by the strings given to them, so renaming one means
  // changing the scene as well.
  COMPONENT(PowerupEffectTest, Component);

 public:
  static constexpr int MAX_FEED_COUNT = 8;
  static constexpr int MAX_LEVELUP_COUNT = 20;
  static constexpr int MAX_SKILLUP_COUNT = 5;

 private:
  void Start() override { ShowChoices(); }
  void OnClickType(POWERUP_TYPE type);
  void OnClickSuccess(bool big);
  void OnClickMedal(bool get);
  void OnClickFeedCount() { Pick(&PowerupEffectTest::feedCount, 1, MAX_FEED_COUNT); }
  // The limit is passed less one, so the picker offers 0 to 19. The other two counts offer their
  // maximum itself.
  void OnClickLevelupCount() { Pick(&PowerupEffectTest::levelupCount, 0, MAX_LEVELUP_COUNT - 1); }
  void OnClickSkillupCount() { Pick(&PowerupEffectTest::skillupCount, 0, MAX_SKILLUP_COUNT); }
  Routine OnClickRun();

  void Pick(int PowerupEffectTest::* choice, int least, int most);
  // Also corrects isBigSuccess, so it must run after a change of type and not merely for the
  // display.
  void ShowChoices();
  PowerupEffectParam MakeOrbOutcome() const;
  PowerupEffectParam MakeDragonOutcome() const;
  PowerupEffectParam::LevelGain MakeLevelGain() const;
  PowerupEffectParam::SkillUps MakeSkillUps() const;
  int DrawMedals() const;

  // Each is named after its type.
  WiredList<SceneObject> typeMarkers{this, "typeMarker"};
  Wired<Widget> successFrame{this, "successFrame"};
  Wired<Button> successTrigger_Normal{this, "successTrigger_Normal"};
  Wired<Button> successTrigger_Big{this, "successTrigger_Big"};
  Wired<SceneObject> success_Normal{this, "success_Normal"};
  Wired<SceneObject> success_Big{this, "success_Big"};
  // Lit only while the count is above zero, like its skill counterpart.
  Wired<SceneObject> levelupCountColor{this, "levelupCountColor"};
  Wired<SceneObject> skillupCountColor{this, "skillupCountColor"};
  Wired<SceneObject> medalNoneColor{this, "medalNoneColor"};
  Wired<SceneObject> medalGetColor{this, "medalGetColor"};
  Wired<Label> feedCountLabel{this, "feedCountLabel"};
  Wired<Label> levelupCountLabel{this, "levelupCountLabel"};
  Wired<Label> skillupCountLabel{this, "skillupCountLabel"};

  POWERUP_TYPE powerupType = POWERUP_TYPE::PowerupByCard;
  bool isBigSuccess = false;
  // Starts at 1 because the picker for feeds offers no zero.
  int feedCount = 1;
  int levelupCount = 0;
  int skillupCount = 0;
  bool isMedalGet = false;
};

}  // namespace olvane
