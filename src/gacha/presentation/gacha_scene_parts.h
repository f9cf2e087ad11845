#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Quad;
class Texture;

// On each unit figure of the normal draw: the quad that shows the drawn unit's picture, and the dark face of the card
// behind it.
class GachaNumUnit : public Component {
  COMPONENT(GachaNumUnit, Component);

 public:
  std::shared_ptr<Texture> UnitTexture() const;
  // The figure gets a material of its own first, so that the others that share the template's keep theirs.
  void SetUnitTexture(std::shared_ptr<Texture> texture);
  // The card's face stands only inside its frame: fading in over the rays before the frame came, it read as a grey
  // slab.
  void ShowCardFace(bool show);

 private:
  Wired<Quad> m_Unitmaterial{this, "unitPicture"};
  Wired<SceneObject> cardFace{this, "cardFace"};
};

// The swipe hint of the normal draw.
class GachaUISwipeCtrl : public Component {
  COMPONENT(GachaUISwipeCtrl, Component);

 public:
  void SetEnableUIPullSowrd(bool enable);

 private:
  Wired<SceneObject> m_Swipe03{this, "Swipe03"};
};

// The gate of the presentation scene's gestures: touches anywhere on the screen count as the draw's swipes and taps
// only while its object is shown, so that the tutorial can hold them back until it has explained the swipe.
class GachaGestureInput : public Component {
  COMPONENT(GachaGestureInput, Component);

 public:
  // True also in a scene that has no gate.
  static bool Accepts();
};

}  // namespace olvane
