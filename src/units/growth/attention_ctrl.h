#pragma once

#include "engine/scene/component.h"
#include "model/owned/iuser_unit.h"

namespace olvane {

// Three lamps that tell what a power-up's feeds would bring: medals, a skill level, the level cap. See <Attention>.
class AttentionCtrl : public Component {
  COMPONENT(AttentionCtrl, Component);

 public:
  void SetBaseUserCard(Rec<IUserUnit> unit);
  void SetFeedUserCardList(RecList<IUserUnit> feeds);

 private:
  void UpdateAttentions();
  bool MaySkillUp() const;

  // Each covers its unlit form.
  Wired<SceneObject> medalOn{this, "medalOn"};
  Wired<SceneObject> skillupOn{this, "skillupOn"};
  Wired<SceneObject> levelMaxOn{this, "levelMaxOn"};
  Rec<IUserUnit> baseUserCard;
  RecList<IUserUnit> feedUserCardList;
};

}  // namespace olvane
