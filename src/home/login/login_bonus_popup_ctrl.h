#pragma once

#include "engine/scene/component.h"
#include "model/login/user_login_reward.h"

namespace olvane {

// Keeps the login rewards that the home page's entry was granted, and shows them when the page is ready.
class LoginBonusPopupCtrl : public Component {
  COMPONENT(LoginBonusPopupCtrl, Component);

 public:
  void SetLoginRewards(RecList<UserLoginReward> rewards) { loginRewards = std::move(rewards); }
  bool HasReward() const { return !loginRewards.empty(); }
  // Ends when the popup is gone.
  Routine ShowLoginBonusPopup();

 private:
  RecList<UserLoginReward> loginRewards;
};

}  // namespace olvane
