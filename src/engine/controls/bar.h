#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Shows a share from 0 to 1 by the width of the object "fill", which grows from the left of the box. The object
// "thumb", if there is one, rides on its end.
class Bar : public Component {
  COMPONENT(Bar, Component);

 public:
  float Value() const { return value; }
  // Clamped. What is no number (0 of 0) counts as 0.
  void SetValue(float share);
  const Ref<SceneObject>& Fill() const { return fill; }

  Event<float> onChange{this, "change"};

 protected:
  // The local x of the share 0 and of the share 1.
  float Left() const { return Object()->Box().min.x + inset; }
  float Right() const { return Object()->Box().max.x - inset; }

  void OnLoaded() override { ShowValue(); }
  void OnEnable() override { ShowValue(); }
  void OnResized() override { ShowValue(); }

 private:
  void ShowValue();

  Wired<SceneObject> fill{this, "fill"};
  Wired<SceneObject> thumb{this, "thumb", Need::Optional};
  float value = 0;
  float inset = 0;
};

}  // namespace olvane
