#pragma once

#include <string>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
struct UserCardSkill;

// The compact label of an orb's skill in another player's deck: 480 wide, hanging from the middle of its top.
class SphereSkillItemCtrl : public Component {
  COMPONENT(SphereSkillItemCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "OpenDeck/SphereSkillItemCtrl";

  static std::string MakeSkillSpriteName(const Rec<UserCardSkill>& skill);

  void Init(const Rec<UserCardSkill>& skill);
  int GetHeght() const;

 private:
  void DispSkillName(const Rec<UserCardSkill>& skill);

  Wired<Sprite> resoIconSprite{this, "resoIconSprite"};
  Wired<Sprite> BGSprite{this, "BGSprite"};
  Wired<Label> SkillNameLabel{this, "SkillNameLabel"};
  Wired<Label> SkillLevelLabel{this, "SkillLevelLabel"};
};

}  // namespace olvane
