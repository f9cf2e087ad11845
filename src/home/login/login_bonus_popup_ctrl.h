#pragma once

#include "engine/scene/component.h"
#include "model/login/user_login_reward.h"
#include "net/data.h"

namespace olvane {

// Keeps the login rewards that the home page's entry was granted, and shows them when the page is ready.
class LoginBonusPopupCtrl : public Component {
  COMPONENT(LoginBonusPopupCtrl, Component);

 public:
  static constexpr char PARAM_KEY_USER_LOGIN_REWARDS[] = "user_login_rewards";

  static bool CheckData(const Data& answer) { return answer[PARAM_KEY_USER_LOGIN_REWARDS].Length() > 0; }
  void SetLoginRewards(const Data& answer);
  bool HasReward() const { return !loginRewards.empty(); }
  // Ends when the popup is gone.
  Routine ShowLoginBonusPopup();

 private:
  RecList<UserLoginReward> loginRewards;
};

}  // namespace olvane
