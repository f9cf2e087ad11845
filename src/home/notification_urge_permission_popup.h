#pragma once

#include <array>

#include "home/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Picture;

// Explains why notifications are worth allowing: near the tutorial's end, and now and then at home.
class NotificationUrgePermissionPopup : public BasePopup {
  COMPONENT(NotificationUrgePermissionPopup, BasePopup);

 public:
  using TYPE = ScreenOf<NotificationUrgePermissionPopup>::Type;

  // The days since registration after which the home page may show it.
  static constexpr std::array TargetTimings{7, 30, 60, 180};

  void Init(Params param) override;
  void OnClickClose() override;

 private:
  // This platform has no way into the notification settings.
  void OnClickSetting() { Close(); }
  Routine LoadPicture(std::string name);

  Wired<Picture> infoTexture{this, "infoTexture"};
  Wired<SceneObject> tutorialButtonRoot{this, "tutorialButtonRoot"};
  Wired<SceneObject> homeQuestButtonRoot{this, "homeQuestButtonRoot"};
  TYPE type{};
};

}  // namespace olvane
