#pragma once

#include <cstddef>

#include "engine/animation/animator.h"
#include "model/login/user_login_reward.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Darkens the screen, shows the sheets of this login one after another, and then closes itself.
class HomeLoginBonusPopup : public BasePopup {
  COMPONENT(HomeLoginBonusPopup, BasePopup);

 public:
  // Of the sheets that one day's answer brings.
  static constexpr std::size_t MAX_SHEETS = 10;

  void Init(Params param) override;
  void OnClickClose() override;

 private:
  Routine Show(RecList<UserLoginReward> rewards);
  Routine DownloadBanners(RecList<UserLoginReward> rewards);
  // Null for a sheet of an unknown kind. The presentation removes itself.
  Ref<SceneObject> AddPresentation(const Rec<UserLoginReward>& reward);

  Wired<SceneObject> root{this, "root"};
  Wired<Animator> blackAnimator{this, "blackAnimator"};
};

}  // namespace olvane
