/*
 * Declares the components that show the orb and the fight with it: two status panels, a speech
 * bubble, and the small relays that sit beside the attack, damage and result animations. Data
 * flows one way into the panels and the bubble, through setters that take plain values and know
 * nothing of the scout's rules. The relays work the other way round: an Event_ method is called at
 * a moment of an animation and runs the callback that the owner has stored in the public member
 * next to it. The owner therefore has to fill that member before the animation gets there.
 */
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/animation/ease.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace olvane {

class Bar;
class Label;
class Picture;
class Sprite;

// The met orb's status panel: name, level, rarity, the time before it escapes, how often it was won, and the
// negotiation gauge with the damage read-outs.
class ScoutOrbStatus : public Component {
  COMPONENT(ScoutOrbStatus, Component);

 public:
  static constexpr char ANIME_DAMAGE_NORMAL[] = "ScoutDamageNormal";
  static constexpr char ANIME_DAMAGE_CRITICAL[] = "ScoutDamageCritical";

  void SetEnemyName(const std::string& name);
  void SetLevel(int level);
  void SetScoutCount(int count);
  // A time left, counted from the zero date.
  void SetEscapeTime(DateTime left);
  // The maximum comes first here, while ScoutOrbStatusSimple takes the current value first. Both
  // are plain ints, so a swapped pair compiles without a word.
  void SetHP(int max, int current, bool animate);
  void SetRarity(int rarity);
  // ScoutPopupFailed calls this one with the card's EvolOriginRarity cast to int, in place of
  // SetRarity.
  void SetRarityForFaildPopup(int rarity);

  // These four read optional wires, so a caller has to be ready for an empty reference.
  Ref<SceneObject> DamageNormal() const { return m_DamageNormal; }
  Ref<SceneObject> DamageCritical() const { return m_DamageCritical; }
  Ref<Label> DamageNormalLabel() const { return m_DamageNormalLabel; }
  Ref<Label> DamageCriticalLabel() const { return m_DamageCriticalLabel; }

 private:
  // The wiring key is a string of its own next to the member's name. Renaming the member alone
  // leaves the key as it was.
  Wired<Label> m_CardNameLabel{this, "m_CardNameLabel"};
  Wired<Label> m_TimeLabel{this, "m_TimeLabel", Need::Optional};
  Wired<Label> m_ScoutCountLabel{this, "m_ScoutCountLabel", Need::Optional};
  Wired<Label> m_NegotiationCountLabel{this, "m_NegotiationCountLabel"};
  Wired<Bar> m_NegotiationProgressBar{this, "m_NegotiationProgressBar"};
  Wired<Sprite> m_Rarity{this, "m_Rarity"};
  Wired<Label> m_LevelLabel{this, "m_LevelLabel"};
  Wired<SceneObject> m_DamageNormal{this, "m_DamageNormal", Need::Optional};
  Wired<SceneObject> m_DamageCritical{this, "m_DamageCritical", Need::Optional};
  Wired<Label> m_DamageNormalLabel{this, "m_DamageNormalLabel", Need::Optional};
  Wired<Label> m_DamageCriticalLabel{this, "m_DamageCriticalLabel", Need::Optional};
  float m_ProgressDelay = 0.3f;
  float m_ProgressDuration = 0.6f;
  Ease m_EaseType = Ease::OutQuad;
};

// A compact status with an HP bar and an under-bar that shows the lost part for a moment.
class ScoutOrbStatusSimple : public Component {
  COMPONENT(ScoutOrbStatusSimple, Component);

 public:
  // The values run one below the number in the sprite names further down: R = 1 goes with
  // "beast_rarity_r2" and UR = 3 with "beast_rarity_r4". N has no sprite name of its own.
  enum class RarityUIType { N = 0, R = 1, SR = 2, UR = 3 };

  void SetRarity(RarityUIType type);
  void SetLv(int level);
  void SetName(const std::string& name);
  // Current value first, then the maximum, the reverse of ScoutOrbStatus::SetHP. OnDamage keeps
  // this same order.
  void SetHP(int current, int max);
  void OnDamage(int current, int max);

 private:
  // Longer than m_HpBarDuration: if both count from the same hit, the HP bar has settled at 0.6 s
  // and the under-bar still stands for another 0.2 s, which is what makes the lost part visible.
  static constexpr float UNDER_BAR_DELAY = 0.8f;

  Wired<Sprite> m_RaritySprite{this, "m_RaritySprite"};
  Wired<Label> m_EnemyNameLabel{this, "m_EnemyNameLabel"};
  Wired<Label> m_LvLabel{this, "m_LvLabel"};
  Wired<Label> m_HpLabel{this, "m_HpLabel", Need::Optional};
  Wired<Bar> m_HpBar{this, "m_HpBar"};
  Wired<Sprite> m_HpUnderBar{this, "m_HpUnderBar"};
  std::string m_RaritySpriteName_R = "beast_rarity_r2";
  std::string m_RaritySpriteName_SR = "beast_rarity_r3";
  std::string m_RaritySpriteName_UR = "beast_rarity_r4";
  float m_HpBarDuration = 0.6f;
};

// The orb's speech bubble.
class ScoutOrbText : public Component {
  COMPONENT(ScoutOrbText, Component);

 public:
  static constexpr char ANIME_TEXT_IN[] = "ScoutOrbText_in";
  static constexpr char ANIME_TEXT_OUT[] = "ScoutOrbText_out";

  void SetTalk(const std::string& text);
  void SetName(const std::string& name);
  void SetLevel(int level);

 private:
  Wired<Label> m_TalkLabel{this, "m_TalkLabel"};
  // Name and level are optional here, so a bubble can carry the talk line alone.
  Wired<Label> m_NameLabel{this, "m_NameLabel", Need::Optional};
  Wired<Label> m_LvLabel{this, "m_LvLabel", Need::Optional};
};

// Puts the press animation between the touch and the attack: m_AttackAction runs when the clip
// calls Event_AttackAction, not at the touch itself.
class ScoutAttackBtn : public Component {
  COMPONENT(ScoutAttackBtn, Component);

 public:
  static constexpr char ANIME_BTN_DOWN[] = "Btn_Down";

  Callback<void()> m_AttackAction{this};
  // Called by the press animation.
  void Event_AttackAction() { m_AttackAction(); }
};

// The attack cut-in: its animation tells when the orb is struck and when the sound word shows.
class ScoutAttackUICtrl : public Component {
  COMPONENT(ScoutAttackUICtrl, Component);

 public:
  // Two separate callbacks, because the strike and the sound word can fall on different moments of
  // the same clip.
  Callback<void()> m_EventCharaDamageAction{this};
  Callback<void()> m_EventDamageUIActive{this};

  void Event_CharaDamageAction() { m_EventCharaDamageAction(); }
  void Event_DamageUIActive() { m_EventDamageUIActive(); }

  // The parts are handed out as they are. Which side, frame or picture to use for an attack is the
  // caller's choice, and this class keeps no state about it.
  Ref<SceneObject> LeftWordObject() const { return m_LeftWordObject; }
  Ref<SceneObject> RightWordObject() const { return m_RightWordObject; }
  Ref<SceneObject> LeftFrameRed() const { return m_LeftFrameRed; }
  Ref<SceneObject> RightFrameOrange() const { return m_RightFrameOrange; }
  Ref<Picture> WordUITexture() const { return m_WordUITexture; }
  Ref<Picture> LeftWordUITexture() const { return m_LeftWordUITexture; }
  Ref<Picture> RightWordUITexture() const { return m_RightWordUITexture; }

 private:
  Wired<SceneObject> m_LeftWordObject{this, "m_LeftWordObject"};
  Wired<SceneObject> m_RightWordObject{this, "m_RightWordObject"};
  Wired<SceneObject> m_LeftFrameRed{this, "m_LeftFrameRed"};
  Wired<SceneObject> m_RightFrameOrange{this, "m_RightFrameOrange"};
  Wired<Picture> m_WordUITexture{this, "m_WordUITexture"};
  Wired<Picture> m_LeftWordUITexture{this, "m_LeftWordUITexture"};
  Wired<Picture> m_RightWordUITexture{this, "m_RightWordUITexture"};
};

// Shows one damage number. Its animation reports through m_EventBackJudgeResultState, so the owner
// need not time the clip itself.
class ScoutDamageCtrl : public Component {
  COMPONENT(ScoutDamageCtrl, Component);

 public:
  Callback<void()> m_EventBackJudgeResultState{this};

  void SetDamageNumber(int damage);
  void Event_BackJudgeResultState() { m_EventBackJudgeResultState(); }
  Ref<SceneObject> CriticalHUD() const { return m_CriticalHUD; }

 private:
  Wired<Label> m_DamageLabel{this, "m_DamageLabel"};
  // Optional, so CriticalHUD() can return an empty reference.
  Wired<SceneObject> m_CriticalHUD{this, "m_CriticalHUD", Need::Optional};
};

// On the orb of the talk's stage: its success or failure motion says when the result shows.
class ScoutEnemyCtrl : public Component {
  COMPONENT(ScoutEnemyCtrl, Component);

 public:
  Callback<void()> m_ResultUIActive{this};
  void Event_ResultUIActive() { m_ResultUIActive(); }
};

}  // namespace olvane
