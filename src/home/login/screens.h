/*
 * Ties the login bonus popup types to their prefab paths, and declares the rewards that
 * ShowLoginBonusPopup passes when it creates HomeLoginBonusPopup.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeLoginBonusPopup;
class LoginBonusPopup;
struct UserLoginReward;

template <>
struct ScreenOf<HomeLoginBonusPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/HomeLoginBonusPopup";
  struct Args {
    // Today's sheets, each played in turn.
    RecList<UserLoginReward> rewards;
  };
};
SCREEN_PATH(LoginBonusPopup, "Prefab/HomeQuest/LoginBonus/LoginBonus");

}  // namespace olvane
