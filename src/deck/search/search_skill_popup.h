#pragma once

#include <optional>
#include <string>
#include <vector>

#include "deck/search/screens.h"
#include "engine/widgets/label.h"
#include "model/units/skill.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Asks for the cost and the order of a list of skills, and shows its kind.
class SearchSkillPopup : public BasePopup {
  COMPONENT(SearchSkillPopup, BasePopup);

 public:
  using SKILL_ORDER = ScreenOf<SearchSkillPopup>::SKILL_ORDER;

  class ISearchSkillPopup {
   public:
    virtual ~ISearchSkillPopup() = default;
    // No category, and a cost of 0, stand for all.
    virtual void OnSearchSkill(std::optional<Skill::KIND> category, int cost, SKILL_ORDER order) = 0;
  };

  static std::string SkillOrederDisplayName(SKILL_ORDER order);

  void Init(Params param) override;

 private:
  void UpdateLabels();
  void OnSkillCostClicked();
  void OnCostPicked(std::int64_t index);
  void OnSkillOrderClicked();
  void OnOrderPicked(std::int64_t index);
  void OnSearchClicked();
  void OnCancelClicked() { Close(); }

  Wired<Label> skillCategoryLabel{this, "skillCategoryLabel"};
  Wired<Label> skillCostLabel{this, "skillCostLabel"};
  Wired<Label> skillOrderLabel{this, "skillOrderLabel"};

  Ref<Component> iSearchSkillPopup;
  std::vector<int> skillCosts;
  std::optional<Skill::KIND> selectedSkillKind;
  int selectedSkillCost = 0;
  SKILL_ORDER selectedSkillOrder = SKILL_ORDER::NONE;
};

}  // namespace olvane
