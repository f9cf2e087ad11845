#pragma once

#include "base/rec.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
struct Banner;

// Shows the notice "banner" as a large picture, and calls "showNext" when it is closed.
class HomeInfoPopup : public BasePopup {
  COMPONENT(HomeInfoPopup, BasePopup);

 public:
  static constexpr char PATH[] = "HomeQuest/Popup/HomeInfoPopup";
  // The same popup, which comes in at once: opened by a tap, not as one of a row of notices.
  static constexpr char SPEEDY_TWEEN_PATH[] = "HomeQuest/Popup/HomeInfoSpeedyTweenPopup";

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
