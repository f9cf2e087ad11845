#pragma once

#include <optional>

#include "base/enum.h"
#include "model/units/skill_kind_tab.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class DeckPage;

template <>
struct ScreenOf<DeckPage> {
  static constexpr char PATH[] = "Prefab/Page/DeckPage";
  static constexpr char SCENE[] = "01_Home";
  // The page's three views, the tabs of its members' view, and those of its skills' view.
  NESTED_ENUM(DECK_STATE, Card = 0, Skill = 1, Boost = 2);
  NESTED_ENUM(MEMBER_TAB, CARD = 0, BEAST = 1, SUBBEAST = 2);
  NESTED_ENUM(SKILL_TAB, SkillFront = 0, SkillBack = 1, Heart = 2, SubBreak = 3);
  // What the page shows. Each edit builds the page again with it, and each picker goes back with it, so that the
  // player finds the deck on the view and the tabs that they left.
  struct Args {
    // The deck, by its number; none for the one in use.
    std::optional<int> deckNo;
    DECK_STATE state = DECK_STATE::Card;
    MEMBER_TAB memberTab = MEMBER_TAB::CARD;
    SKILL_TAB skillTab = SKILL_TAB::SkillFront;
    // The kind of skill shown on either line.
    SKILL_KIND_TAB skillFrontKind = SKILL_KIND_TAB::FrontAll;
    SKILL_KIND_TAB skillBackKind = SKILL_KIND_TAB::BackAll;
  };
};

}  // namespace olvane
