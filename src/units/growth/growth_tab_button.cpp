/*
 * Marks the chosen tab and disables its button; the others are unmarked and enabled.
 */
#include "units/growth/growth_tab_button.h"

#include "engine/controls/button.h"

namespace olvane {

DEFINE_COMPONENT(GrowthTabButton);

void GrowthTabButton::SetChosen(bool chosen) {
  marker->SetActive(chosen);
  Object()->Get<Button>()->SetEnabled(!chosen);
}

}  // namespace olvane
