#pragma once

#include "base/rec.h"
#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
struct Mission;

// Describes one rookie mission over the home header's picture, and leads to where it is done.
class RookieMissionDescriptionPopup : public BasePopup {
  COMPONENT(RookieMissionDescriptionPopup, BasePopup);

 public:
  static constexpr int DESCRIPTION_LINES = 4;

  void Init(Params param) override;
  void OnClickTry();

 private:
  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
  Wired<Sprite> descriptionBgSprite{this, "descriptionBgSprite"};
  Wired<SceneObject> notCompleteLayout{this, "notCompleteLayout"};
  Wired<SceneObject> completedLayout{this, "completedLayout"};
  Wired<Picture> bgTexture{this, "bgTexture"};

  Rec<Mission> mission;
};

}  // namespace olvane
