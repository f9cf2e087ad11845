#pragma once

#include <optional>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
struct HeartUp;
struct UserCardSkill;

// One row of the result page: a skill, a dragon's break or its boost, with its level and the levels gained.
class UIFrSkill : public Component {
  COMPONENT(UIFrSkill, Component);

 public:
  static constexpr char TEMPLATE[] = "Powerup/UIFrSkill";

  // With `showCap` the numbers are of the level cap.
  void Init(const Rec<UserCardSkill>& skill, int gain, bool showCap);
  void Init(const HeartUp& heartUp);
  void InitBoost(int fromLevel, int gain);

  // Glides on from wherever it was heading.
  void MoveUp(float distance);

 private:
  void ShowLevel(int level, int gain);
  void WidenForCap();

  Wired<Sprite> skillIconSprite{this, "skillIconSprite"};
  Wired<Label> skillNameLabel{this, "skillNameLabel"};
  Wired<SceneObject> maxLevelLabel{this, "maxLevelLabel"};
  Wired<Sprite> skillFrame{this, "skillFrame"};
  Wired<Label> lvLabel{this, "lvLabel"};
  Wired<Label> skillLevelLabel{this, "skillLevelLabel"};
  Wired<Label> diffSkillLevelLabel{this, "diffSkillLevelLabel"};
  Wired<Sprite> skillResoIconSprite{this, "skillResoIconSprite"};
  Wired<Sprite> heartResoIconSprite{this, "heartResoIconSprite"};
  std::optional<Vec3> destination;
};

// Lets the row's entrance make its sound.
class AnimEventUIFrSkill : public Component {
  COMPONENT(AnimEventUIFrSkill, Component);

 public:
  void OnSE();
};

}  // namespace olvane
