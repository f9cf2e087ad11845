#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

struct IUnit;

class ChangeLeaderPopup;
class DictionaryCardPage;
class DictionarySkillOrbListPopup;
class DictionarySkillPage;
class LeaderIconPage;

template <>
struct ScreenOf<ChangeLeaderPopup> {
  static constexpr char PATH[] = "Prefab/ChangeLeaderOrb/ChangeLeaderPopup";
  struct Args {
    // The orb to be the player's icon.
    Rec<IUnit> unit;
    // Asks instead to let the icon follow the main deck's leader again, when an orb of the player's choice is it.
    bool isRevertButton = false;
  };
};
SCREEN_PATH(DictionaryCardPage, "Prefab/Page/DictionaryCardPage");
SCREEN_PATH(DictionarySkillOrbListPopup, "Prefab/Dictionary/DictionarySkillOrbListPopup");
SCREEN_PATH(DictionarySkillPage, "Prefab/Page/DictionarySkillPage");
SCREEN_PATH(LeaderIconPage, "Prefab/Page/LeaderIconPage");

}  // namespace olvane
