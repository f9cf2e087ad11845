#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
struct IBeastSkill;
struct UserBeastHeart;
struct UserBeastSubbreak;

// The compact label of a dragon's break in another player's deck: 480 wide, hanging from the middle of its top.
class BeastSkillItemCtrl : public Component {
  COMPONENT(BeastSkillItemCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "OpenDeck/BeastSkillItemCtrl";

  void Init(const Rec<UserBeastHeart>& heart);
  void Init(const Rec<UserBeastSubbreak>& subbreak);
  int GetHeight() const;

 private:
  void DispSkillName(const Rec<IBeastSkill>& skill, int level);

  Wired<Sprite> DragonResoIcon{this, "DragonResoIcon"};
  Wired<Sprite> BGSprite{this, "BGSprite"};
  Wired<Label> SkillNameLabel{this, "SkillNameLabel"};
  Wired<Label> SkillLevelLabel{this, "SkillLevelLabel"};
};

}  // namespace olvane
