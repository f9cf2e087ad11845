/*
 * Applies the close-up's particle ranges and rim size when the component starts, skipping
 * whichever part the model lacks.
 */
#include "home/slimes/view_adjust_for_slime_levelup_popup.h"

#include "engine/world3d/particles.h"

namespace olvane {

DEFINE_COMPONENT(ViewAdjustForSlimeLevelupPopup,
                 FIELDS(fresnelSize, startSizeMin, startSizeMax, gravityModifierMin, gravityModifierMax));

void ViewAdjustForSlimeLevelupPopup::Start() {
  if (particleSystemClass) {
    particleSystemClass->startSize = {startSizeMin, startSizeMax};
    particleSystemClass->weight = {gravityModifierMin, gravityModifierMax};
  }
  // A fresnelSize of 0.1 scales the rim to 1.1; 0 leaves it at 1.
  if (rendererClass) rendererClass->SetLocalScale(1 + fresnelSize);
}

}  // namespace olvane
