#pragma once

#include <functional>
#include <optional>

#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class DeckSkillChangeFormationPage;
class DeckSkillPositionChangeTagPopup;
class SelectHeartPage;
class SelectSkillPage;
struct Skill;
struct UserBeastHeart;
struct UserBeastSubbreak;

template <>
struct ScreenOf<DeckSkillChangeFormationPage> {
  static constexpr char PATH[] = "Prefab/Page/DeckSkillChangeFormationPage";
  struct Args {
    // The deck whose order of skills is set, starting on the line that the deck page showed.
    Rec<UserDeck> userDeck;
    bool isFront = true;
  };
};
template <>
struct ScreenOf<DeckSkillPositionChangeTagPopup> {
  static constexpr char PATH[] = "Prefab/Deck/DeckSkillPositionChangeTagPopup";
  struct Args {
    // Keep the swaps, or let them go, before the other tab opens.
    std::function<void()> onDecide;
    std::function<void()> onCancel;
  };
};
// Both pickers go back, once the deck has changed, to the deck page built again with `back`: its own `ScreenParams`,
// which bring back the view that was left.
template <>
struct ScreenOf<SelectHeartPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectHeartPage";
  struct Args {
    Rec<UserDeck> userDeck;
    // The dragon breaks offered, or else, with none, the sub breaks.
    std::optional<RecList<UserBeastHeart>> selectableHearts;
    RecList<UserBeastSubbreak> selectableSubbreaks;
    // The one whose place the pick takes; none adds it.
    Rec<UserBeastHeart> replacedHeart;
    Rec<UserBeastSubbreak> replacedSubbreak;
    Params back;
  };
};
template <>
struct ScreenOf<SelectSkillPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectSkillPage";
  struct Args {
    Rec<UserDeck> userDeck;
    UserDeckSkill::LINE line = UserDeckSkill::LINE::Front;
    // The skills offered, with the deck's orbs that hold each.
    UserDeck::SkillGroups selectableSkills;
    // The one whose place the pick takes; none adds several.
    Rec<Skill> changeSkill;
    Params back;
  };
};

}  // namespace olvane
