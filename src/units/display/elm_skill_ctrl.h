#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
class Tweener;
struct CardSkill;
struct Skill;
struct UserCardSkill;

// One line of an orb's skill list, 640 x 40 round its origin. It takes its parent's layer.
class ElmSKillCtrl : public Component {
  COMPONENT(ElmSKillCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Card/ElmSKillCtrl";

  // In the limit-skill display mode, the skills whose cap an item can raise are marked and the others dimmed.
  void Init(const Rec<UserCardSkill>& userCardSkill, bool isLimitSkill = false, bool isLimitSkillDisplayMode = false);
  void Init(const Rec<CardSkill>& cardSkill, bool isSecret, bool isLearndSecret);
  // A skill that the orb gains at that limit-break step.
  void Init(const Rec<Skill>& skill, int limitBreakSkillLearnStep, bool isLimitSkillDisplayMode);
  void InitEmpty();

  // Adds what a power-up has brought to a row that is set up.
  void PowerupAfterUI(int levelupNum, int limitlevelupNum);

 private:
  enum class Badge { None, Secret, Inherit, LimitBreak };

  void ChangeBg(const Skill& skill);
  void ShowName(const Skill& skill, bool isSecret);
  void ShowLevel(const UserCardSkill& owned);
  void ShowBadge(Badge badge);
  void changeLimitSkillDisplayMode(bool isLimitSkill);

  Wired<Sprite> secretBadgeSprite{this, "secretBadgeSprite"};
  Wired<Sprite> inheritBadgeSprite{this, "inheritBadgeSprite"};
  Wired<Sprite> limitBreakBadgeSprite{this, "limitBreakBadgeSprite"};
  Wired<Label> lvLabel{this, "lvLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> limitSlashLabel{this, "limitSlashLabel"};
  Wired<Label> limitLevelLabel{this, "limitLevelLabel"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<Sprite> resoIconSprite{this, "resoIconSprite"};
  Wired<SceneObject> redCircleSprite{this, "redCircleSprite"};
  Wired<Label> limitLevelUPLabel{this, "limitLevelUPLabel"};
  Wired<Label> levelupLabel{this, "levelupLabel"};
  Wired<Tweener> levelUITween{this, "levelupLabel"};
  Wired<Tweener> limitLevelUITween{this, "limitLevelUPLabel"};
};

}  // namespace olvane
