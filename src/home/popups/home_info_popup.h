#pragma once

#include "base/rec.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
struct Banner;

// Shows a notice's banner as a large picture, and says when it is closed.
class HomeInfoPopup : public BasePopup {
  COMPONENT(HomeInfoPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickClose() override;

 private:
  Routine LoadPicture();
  Routine showEventTimeLimit();

  Wired<Picture> bannerTexture{this, "bannerTexture"};
  Wired<Label> limitTimeLabel{this, "limitTimeLabel"};
  Wired<SceneObject> linkLayout{this, "linkLayout"};
  Wired<SceneObject> noLinkLayout{this, "noLinkLayout"};
  Wired<SceneObject> decideButtonRoot{this, "decideButtonRoot"};
  Wired<SceneObject> lastSpurtBalloon{this, "lastSpurtBalloon"};
  Rec<Banner> banner;
  Callback<void()> showNext{this};
};

}  // namespace olvane
