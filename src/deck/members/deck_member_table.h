#pragma once

#include "common/hints/hint_ctrl.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"

namespace olvane {

// The list of a deck's orbs, main dragons or sub dragons, under its limits. See <DeckMembers>.
class DeckMemberTable : public Component {
  COMPONENT(DeckMemberTable, Component);

 public:
  void ShowLimits(int count, int maxCount, int cost, int maxCost);
  void ShowAddButtons(bool show);
  void Reposition() { Get<Table>()->Reposition(); }

  Wired<HintCtrl> hint{this, "hint", Need::Optional};

 private:
  WiredList<SceneObject> addButtons{this, "addButtons"};
  Wired<Label> countLabel{this, "countLabel"};
  Wired<Label> limitLabel{this, "limitLabel"};
  Wired<Label> costSumLabel{this, "costSumLabel"};
  Wired<Label> maxCostLabel{this, "maxCostLabel"};
};

}  // namespace olvane
