#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Particles;

// On a slime's model, and disabled there: tunes its particles and its rim of light for the close-up on its card.
class ViewAdjustForSlimeLevelupPopup : public Component {
  COMPONENT(ViewAdjustForSlimeLevelupPopup, Component);

  void Start() override;

  Wired<SceneObject> rendererClass{this, "rim", Need::Optional};
  // How far the rim reaches beyond the body, as a share of its size.
  float fresnelSize = 0;
  Wired<Particles> particleSystemClass{this, "particles", Need::Optional};
  float startSizeMin = 0;
  float startSizeMax = 0;
  float gravityModifierMin = 1;
  float gravityModifierMax = 1;
};

}  // namespace olvane
