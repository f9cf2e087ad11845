#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class LoginBonusAnniversaryPopup;
class LoginDoubleBonusAnniversaryPopup;

template <>
struct ScreenOf<LoginBonusAnniversaryPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/LoginBonus/LoginBonusSP";
};

template <>
struct ScreenOf<LoginDoubleBonusAnniversaryPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/LoginBonus/LoginDoubleBonusSP";
};

}  // namespace olvane
