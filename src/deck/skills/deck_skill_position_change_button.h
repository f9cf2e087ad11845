/*
 * Declares a deck skill button that takes its three reactions as callbacks and holds the press
 * state that chooses between them.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/decks/user_deck_skill.h"

namespace olvane {

// One place on the skill formation page. A tap picks it for a swap, and a long press asks for its explanation.
class DeckSkillPositionChangeButton : public Component {
  COMPONENT(DeckSkillPositionChangeButton, Component);

 public:
  using SelectAction = std::function<void(Rec<UserDeckSkill>)>;
  using LongTapAction = std::function<void(Ref<DeckSkillPositionChangeButton>)>;

  void Init(const Rec<UserDeckSkill>& deckSkill, SelectAction onSelect, LongTapAction onLongTap,
            std::function<void()> onPointerUp, bool swappable);
  // Also clears the selection mark.
  void InitSkill(const Rec<UserDeckSkill>& deckSkill);
  // The reference is to the field itself, so after another InitSkill it yields the new skill; copy
  // the Rec to keep the old one.
  const Rec<UserDeckSkill>& ViewUserDeckSkill() const { return viewUserDeckSkill; }

 private:
  void Update() override;
  void ShowResonance(const Skill& skill);
  void OnPress();
  void OnRelease();
  void OnLongTap();
  void OnClickButtonSkillSelect();

  Wired<Sprite> skillButton{this, "skillButton"};
  Wired<Label> skillName{this, "skillName"};
  Wired<Sprite> skillResonanceBadge{this, "skillResonanceBadge"};
  Wired<Label> skillAPLabel{this, "skillAPLabel"};
  Wired<Label> skillUseCount{this, "skillUseCount"};
  Wired<Picture> skillIcon{this, "skillIcon"};
  Wired<SceneObject> selectedUI{this, "selectedUI"};

  Callback<void(Rec<UserDeckSkill>)> buttonSelectAction{this};
  Callback<void(Ref<DeckSkillPositionChangeButton>)> longTapAction{this};
  Callback<void()> pointerUpAction{this};
  Rec<UserDeckSkill> viewUserDeckSkill;
  // When false, a tap neither toggles the mark nor runs the select action, while long presses
  // still work.
  bool canSwap = true;
  bool isPressing = false;
  // Stays true after the release that ends a long press, until the next press resets it.
  bool isLongPressed = false;
  // The clock's real time at the last press, in seconds like the threshold; it is read while
  // isPressing is true.
  double pressStartTime = 0;
};

}  // namespace olvane
