/*
 * Fills in a member table's count and cost labels and toggles its add buttons together.
 */
#include "deck/members/deck_member_table.h"

#include "base/format.h"

namespace olvane {

DEFINE_COMPONENT(DeckMemberTable);

void DeckMemberTable::ShowLimits(int count, int maxCount, int cost, int maxCost) {
  countLabel->SetText(ToText(count));
  limitLabel->SetText(ToText(maxCount));
  // Costs are grouped by thousands, so 1234 reads 1,234.
  costSumLabel->SetText(ToText(cost, "#,0"));
  maxCostLabel->SetText(ToText(maxCost, "#,0"));
}

void DeckMemberTable::ShowAddButtons(bool show) {
  for (const Ref<SceneObject>& buttons : addButtons) buttons->SetActive(show);
}

}  // namespace olvane
