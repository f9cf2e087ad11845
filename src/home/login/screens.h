#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeLoginBonusPopup;
class LoginBonusPopup;

template <>
struct ScreenOf<HomeLoginBonusPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/HomeLoginBonusPopup";
};

template <>
struct ScreenOf<LoginBonusPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/LoginBonus/LoginBonus";
};

}  // namespace olvane
