#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace olvane {

class Canvas;

enum class DrawableRole : std::uint8_t { InScene, Widget, Panel };

// What a frame's walk of the scene reads of a drawable. These lie apart from the drawables, in `Slots` of their own, so
// that drawables made one after another lie one after another here too, and the walk reads no component.
struct alignas(16) DrawableState {
  float alpha = 1;
  int depth = 0;  // when `hasDepth`
  bool hasDepth = false;
  bool enabled = true;
  bool clips = false;  // a panel's
  // Settled by the class, once the drawable is first asked for.
  DrawableRole role = DrawableRole::InScene;

  std::optional<int> OwnDepth() const { return hasDepth ? std::optional(depth) : std::nullopt; }

 private:
  template <class>
  friend class Slots;
  std::uint32_t slot = 0;
};

// A component that takes part in drawing: a widget, a panel, or something in a 3D scene.
//
// Things draw by rising depth. Those of equal depth draw from far to near in a 3D scene, and in tree order in the
// interface (that is, below a panel or a widget, whose alpha and clipping they then share).
class Drawable : public Component {
  COMPONENT(Drawable, Component);

 public:
  using Role = DrawableRole;

  Drawable();
  ~Drawable() override;

  // Null unless the component is an enabled drawable. Asked of every component in every frame, so it looks through a
  // component's class only once: that is settled once the component is made.
  static Drawable* From(Component& component) {
    if (!component.Enabled()) return nullptr;
    if (component.drawableClass < 0) Classify(component);
    return component.drawableClass ? static_cast<Drawable*>(&component) : nullptr;
  }

  // Called for each camera that sees the object, in frames that are shown. Must leave the scene as it is.
  virtual void Draw(Canvas& canvas) {}
  virtual Role GetRole() const { return Role::InScene; }

  // Kept in step with the component for as long as it lives.
  const DrawableState& State() const { return *state; }

  // Until it is set: that of the nearest ancestor within the panel that has one, or 0.
  int Depth() const;
  void SetDepth(int value) { SetOwnDepth(value); }
  std::optional<int> OwnDepth() const { return state->OwnDepth(); }
  void SetOwnDepth(std::optional<int> value) {
    state->hasDepth = value.has_value();
    state->depth = value.value_or(0);
  }
  // Multiplies into everything below the object too.
  float Alpha() const { return state->alpha; }
  void SetAlpha(float value) { state->alpha = value; }

 protected:
  DrawableState& MutableState() { return *state; }

 private:
  static void Classify(Component& component);
  void EnabledChanged() final { state->enabled = Enabled(); }

  DrawableState* const state;
};

}  // namespace olvane
