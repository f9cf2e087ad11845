#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace olvane {

class Canvas;

// A component that takes part in drawing: a widget, a panel, or something in a 3D scene.
//
// Things draw by rising depth. Those of equal depth draw from far to near in a 3D scene, and in tree order in the
// interface (that is, below a panel or a widget, whose alpha and clipping they then share).
class Drawable : public Component {
  COMPONENT(Drawable, Component);

 public:
  enum class Role { InScene, Widget, Panel };

  // Null unless the component is an enabled drawable. Asked of every component in every frame, so it looks through a
  // component's class only once: that is settled once the component is made.
  static Drawable* From(Component& component) {
    if (!component.Enabled()) return nullptr;
    if (component.drawableClass < 0) component.drawableClass = IsDrawableClass(component.Class());
    return component.drawableClass ? static_cast<Drawable*>(&component) : nullptr;
  }

  // Called for each camera that sees the object, in frames that are shown. Must leave the scene as it is.
  virtual void Draw(Canvas& canvas) {}
  virtual Role GetRole() const { return Role::InScene; }

  // Until it is set: that of the nearest ancestor within the panel that has one, or 0.
  int Depth() const;
  void SetDepth(int value) { depth = value; }
  const std::optional<int>& OwnDepth() const { return depth; }
  // Multiplies into everything below the object too.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

 private:
  static bool IsDrawableClass(const ComponentClass& kind);

  std::optional<int> depth;
  float alpha = 1;
};

}  // namespace olvane
