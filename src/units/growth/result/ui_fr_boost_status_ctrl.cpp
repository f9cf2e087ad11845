/*
 * Fills one row per boost of a dragon, up to the number of rows wired, then lays the table out
 * again.
 */
#include "units/growth/result/ui_fr_boost_status_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "model/owned/user_beast.h"
#include "model/units/boost.h"

namespace olvane {

DEFINE_COMPONENT(UIFrBoostStatusCtrl);

void UIFrBoostStatusCtrl::Init(const UserBeast& dragon) {
  tween->PlayForward();
  const RecList<Boost> boosts = dragon.Boosts();
  // One index runs through the four wired lists, so they need equal lengths.
  for (std::size_t row = 0; row < std::min(boosts.size(), stateRoots.size()); ++row) {
    const Rec<Boost>& boost = boosts[row];
    stateRoots[row]->SetActive(true);
    textLabels[row]->SetText(Format("{0} {1}[-]", boost->CategoryColorCode(), boost->Label));
    powerLabels[row]->SetText(Format("{0:0.#}%", dragon.BoostPowerFloor(boost, false)));
    // Rounds down to a tenth before formatting: 1.27 shows as 1.2, where formatting alone would
    // give 1.3.
    powerUpLabels[row]->SetText(Format("(+{0:0.#}%)", std::floor(boost->LimitbreakFactor * 10) * 0.1f));
  }
  table->Reposition();
}

}  // namespace olvane
