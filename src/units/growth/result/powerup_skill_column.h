#pragma once

#include <cstddef>
#include <vector>

#include "base/ref.h"
#include "units/growth/powerup_effect_param.h"

namespace olvane {

class PowerupStage;
class SceneObject;
class UIFrSkill;

// The column of skill rows on the growth result page, with its title and the stage's burst behind it: the first five
// rows build a block that grows both ways, and each later one takes the lowest place and pushes the block up. The page
// owns it, lends it its root, and clears it once the player has tapped on.
class PowerupSkillColumn {
 public:
  explicit PowerupSkillColumn(const Ref<SceneObject>& root);

  // A column begins under its title: "Powerup/UISkillLimit" over raised caps, "Powerup/UISkillLevelUp" over levels.
  void Open(bool caps);
  // The next row of the column; with `showCap` it shows the skill's cap.
  void AddRow(const SkillUp& entry, bool showCap);
  // A dragon's break stands alone.
  void AddHeart(const HeartUp& heartUp);
  // The stage's burst behind the column.
  void Celebrate(PowerupStage& stage);
  std::size_t Rows() const { return rows.size(); }
  void Clear();

 private:
  Ref<UIFrSkill> PlaceRow(float y);

  const Ref<SceneObject>& root;
  float lowestY = 0;
  Ref<SceneObject> title;
  Ref<SceneObject> burst;
  std::vector<Ref<UIFrSkill>> rows;
};

}  // namespace olvane
