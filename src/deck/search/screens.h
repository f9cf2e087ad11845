#pragma once

#include <optional>
#include <vector>

#include "base/enum.h"
#include "base/ref.h"
#include "model/units/skill.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class SearchHeartPopup;
class SearchSkillPopup;
class Component;
class SelectFromSkillPage;
struct UserDeck;

// Opened by no screen: the skill-source page answers a search of dragon breaks with nothing, so no page offers one.
template <>
struct ScreenOf<SearchHeartPopup> {
  static constexpr char PATH[] = "Prefab/SelectFromSkill/SearchHeartPopup";
  NESTED_ENUM(HEART_ORDER, NONE, HIGH_SKILL_POINT, LOW_SKILL_POINT, HIGH_AP, LOW_AP, HIGH_USE_COUNT, LOW_USE_COUNT,
              HIGH_MAX_USE_COUNT, LOW_MAX_USE_COUNT);
  struct Args {
    // Told the order chosen: a component that is a `SearchHeartPopup::ISearchHeartPopup`.
    Ref<Component> iSearchHeartPopup;
  };
};
template <>
struct ScreenOf<SearchSkillPopup> {
  static constexpr char PATH[] = "Prefab/SelectFromSkill/SearchSkillPopup";
  NESTED_ENUM(SKILL_ORDER, NONE, HIGH_SKILL_COST, LOW_SKILL_COST, HIGH_AP, LOW_AP, HIGH_USE_COUNT, LOW_USE_COUNT,
              HIGH_MAX_USE_COUNT, LOW_MAX_USE_COUNT);
  struct Args {
    // Told what the player searches for: a component that is a `SearchSkillPopup::ISearchSkillPopup`.
    Ref<Component> iSearchSkillPopup;
    // The kind shown, and the cost and the order that the player starts from; no kind and a cost of 0 stand for all.
    std::optional<Skill::KIND> selectedSkillCategory;
    int selectedSkillCost = 0;
    SKILL_ORDER selectedSkillOrder = SKILL_ORDER::NONE;
    // The costs offered.
    std::vector<int> skillCosts;
  };
};
template <>
struct ScreenOf<SelectFromSkillPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectFromSkillPage";
  struct Args {
    // The deck that orbs are added to, found by their skills.
    Rec<UserDeck> userDeck;
    // The deck page's table that shows the view that was left.
    Params back;
    // Whether an orb has been added since: the deck page is then built again, rather than shown as it was left.
    bool deckChanged = false;
  };
};

}  // namespace olvane
