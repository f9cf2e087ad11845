#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTutorialPracticePopup;
class TutorialBossSelectPopup;

template <>
struct ScreenOf<DragonBattleTutorialPracticePopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleTutorialPracticePopup";
};

template <>
struct ScreenOf<TutorialBossSelectPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/TutorialBossSelectPopup";
};

}  // namespace olvane
