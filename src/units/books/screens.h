#pragma once

#include "base/enum.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct IUnit;
struct Skill;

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
template <>
struct ScreenOf<DictionaryCardPage> {
  static constexpr char PATH[] = "Prefab/Page/DictionaryCardPage";
  NESTED_ENUM(DICTIONARY_TYPE, Card = 0, Beast = 1);
  struct Args {
    // The book of orbs, or of dragons.
    DICTIONARY_TYPE dictionaryType = DICTIONARY_TYPE::Card;
  };
};
template <>
struct ScreenOf<DictionarySkillOrbListPopup> {
  static constexpr char PATH[] = "Prefab/Dictionary/DictionarySkillOrbListPopup";
  struct Args {
    // The skill whose orb lines are listed; none lists nothing.
    Rec<Skill> skill;
  };
};
template <>
struct ScreenOf<DictionarySkillPage> {
  static constexpr char PATH[] = "Prefab/Page/DictionarySkillPage";
  NESTED_ENUM(TAB, FrontSkills = 0, BackSkills = 1, Hearts = 2);
  NESTED_ENUM(TAB_BEAST, Main = 0, Sub = 1);
  struct Args {
    // The tab that the book opens on, and on the breaks' tab, whether it shows the dragons' or the sub dragons'.
    TAB initialTab = TAB::FrontSkills;
    TAB_BEAST initialBeastTab = TAB_BEAST::Main;
  };
};
SCREEN_PATH(LeaderIconPage, "Prefab/Page/LeaderIconPage");

}  // namespace olvane
