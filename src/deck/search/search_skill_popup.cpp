/*
 * Shows a search's kind, cost and order, lets the player change the last two through pickers, and
 * reports all three to the receiver. `Init` copies the starting values, each picker's callback
 * changes one of them and refreshes the labels, and nothing leaves the popup until search is
 * pressed. The kind goes back as it came.
 */
#include "deck/search/search_skill_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "shell/pickers/picker.h"

namespace olvane {
namespace {

constexpr char ANY[] = "ALL";

// By `SKILL_ORDER`.
std::vector<std::string> OrderNames() {
  // Used by position, both for the label and for the picker, so the list must keep the enum's
  // order and length: `HIGH_AP` has the value 3 and takes the fourth name.
  return {KsStrings::SKILL_SORT_ORDER,
          KsStrings::SKILL_SORT_ORDER_HIGH_SKILL_COST,
          KsStrings::SKILL_SORT_ORDER_LOW_SKILL_COST,
          KsStrings::SKILL_SORT_ORDER_HIGH_AP,
          KsStrings::SKILL_SORT_ORDER_LOW_AP,
          KsStrings::SKILL_SORT_ORDER_HIGH_USE_COUNT,
          KsStrings::SKILL_SORT_ORDER_LOW_USE_COUNT,
          KsStrings::SKILL_SORT_ORDER_HIGH_MAX_USE_COUNT,
          KsStrings::SKILL_SORT_ORDER_LOW_MAX_USE_COUNT};
}

// A cost of 1200 reads "1,200 Pt".
std::string CostText(int cost) { return Format("{0:#,0} Pt", cost); }

}  // namespace

DEFINE_COMPONENT(SearchSkillPopup, ACTIONS(OnSkillCostClicked, OnSkillOrderClicked, OnSearchClicked, OnCancelClicked));

std::string SearchSkillPopup::SkillOrederDisplayName(SKILL_ORDER order) {
  return Seq::AtOrNull(OrderNames(), static_cast<int>(order));
}

void SearchSkillPopup::Init(Params param) {
  const ScreenOf<SearchSkillPopup>::Args args = ArgsOf<SearchSkillPopup>(param);
  iSearchSkillPopup = args.iSearchSkillPopup;
  skillCosts = args.skillCosts;
  selectedSkillKind = args.selectedSkillCategory;
  selectedSkillCost = args.selectedSkillCost;
  selectedSkillOrder = args.selectedSkillOrder;
  UpdateLabels();
}

void SearchSkillPopup::UpdateLabels() {
  skillCategoryLabel->SetText(selectedSkillKind ? std::string(EnumName(*selectedSkillKind)) : ANY);
  // A cost of 0 stands for no limit and must not be shown as a price.
  skillCostLabel->SetText(selectedSkillCost < 1 ? ANY : CostText(selectedSkillCost));
  skillOrderLabel->SetText(SkillOrederDisplayName(selectedSkillOrder));
}

void SearchSkillPopup::OnSkillCostClicked() {
  // The entry for all costs is put in front, which moves each cost one place down from its index
  // in `skillCosts`.
  Picker::show(Seq::Concat(std::vector<std::string>{ANY}, Seq::Select(skillCosts, CostText)),
               Bind(this, &SearchSkillPopup::OnCostPicked));
}

void SearchSkillPopup::OnCostPicked(std::int64_t index) {
  Debug::Log(Format("callback {0}", index));
  // With costs 5, 8 and 12, index 0 gives 0 for all and index 2 gives 8.
  selectedSkillCost = index == 0 ? 0 : skillCosts.at(index - 1);
  UpdateLabels();
}

void SearchSkillPopup::OnSkillOrderClicked() {
  // The order's value doubles as its index in the list, so the picker gets the present choice as
  // well.
  Picker::show(OrderNames(), static_cast<int>(selectedSkillOrder), Bind(this, &SearchSkillPopup::OnOrderPicked));
}

void SearchSkillPopup::OnOrderPicked(std::int64_t index) {
  Debug::Log(Format("callback {0}", index));
  selectedSkillOrder = EnumValues<SKILL_ORDER>().at(index);
  UpdateLabels();
}

void SearchSkillPopup::OnSearchClicked() {
  // Closed first, so that the receiver acts with the popup already dismissed; the choices are
  // still read from it afterwards.
  Close();
  if (!iSearchSkillPopup) return;
  dynamic_cast<ISearchSkillPopup&>(*iSearchSkillPopup)
      .OnSearchSkill(selectedSkillKind, selectedSkillCost, selectedSkillOrder);
}

}  // namespace olvane
