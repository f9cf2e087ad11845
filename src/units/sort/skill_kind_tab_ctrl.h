#pragma once

#include "base/enum.h"
#include "engine/input/touch_area.h"
#include "model/units/skill_kind_tab.h"

namespace olvane {

// One tab of the bar that narrows a skill list to a kind. See <SkillKindTab>.
class SkillKindTabCtrl : public Component {
  COMPONENT(SkillKindTabCtrl, Component);

 public:
  using TAB_KIND = SKILL_KIND_TAB;

  void OnClick() { OnClickAction(category); }
  // The tab of the chosen kind is lit and takes no touches.
  void UpdateSelected(TAB_KIND chosen);

  TAB_KIND category = TAB_KIND::FrontAll;
  Callback<void(TAB_KIND)> OnClickAction{this};

 private:
  Wired<SceneObject> imageObj{this, "imageObj"};
  Wired<TouchArea> tabCollider{this, "tabCollider"};
};

}  // namespace olvane
