#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeQuestPage;
class NotificationUrgePermissionPopup;

template <>
struct ScreenOf<HomeQuestPage> {
  static constexpr char PATH[] = "Prefab/Page/HomeQuestPage";
  static constexpr char SCENE[] = "HomeQuest";
  // What the title tells the home page.
  struct ParamFromTitle {
    // The player has been removed from their guild since their last visit.
    bool IsGuildResign = false;
  };
  // Whence the player came home, where that changes the entry.
  struct Args {
    // From the boss battle, whose answer brought what home/init would: the entry does without it.
    bool fromBoss = false;
    // From the scout's own scene, which cannot be stayed in: a failed entry goes on to the title.
    bool fromScoutScene = false;
    // After a failed scout, the next reward by points shows for a moment, once.
    bool showScoutNextReward = false;
    // From the quiz, all answered: the bingo's panel opens.
    bool openPanelMission = false;
    // From the tutorial's end: the levels that its field brought are celebrated here, with the points they gave.
    bool afterTutorial = false;
    ParamFromTitle fromTitle;
  };
};
template <>
struct ScreenOf<NotificationUrgePermissionPopup> {
  static constexpr char PATH[] = "Prefab/Popup/NotificationUrgePermissionPopup";
  enum class Type { Tutorial = 1, HomeQuest };
  struct Args {
    // Where it is shown; another closes it at once.
    Type type{};
  };
};

}  // namespace olvane
