/*
 * Holds a slot of state for a drawable's whole life, and settles a component's class and role
 * once, when From first asks.
 */
#include "engine/render/drawable.h"

#include "engine/render/placement.h"
#include "engine/scene/slots.h"

namespace olvane {

DEFINE_COMPONENT(Drawable, PROPERTY("depth", OwnDepth, SetOwnDepth), PROPERTY("alpha", Alpha, SetAlpha));

Drawable::Drawable() : state(Slots<DrawableState>::Take()) {}
Drawable::~Drawable() { Slots<DrawableState>::Give(state); }

void Drawable::Classify(Component& component) {
  component.drawableClass = 0;
  for (const ComponentClass* at = &component.Class(); at; at = at->base) {
    if (at == &StaticClass()) component.drawableClass = 1;
  }
  if (component.drawableClass) {
    // The cast holds because the walk up the bases found Drawable.
    auto& drawable = static_cast<Drawable&>(component);
    drawable.state->role = drawable.GetRole();
  }
}

int Drawable::Depth() const {
  if (state->hasDepth) return state->depth;
  const Inherited inherited = Inherited::Of(*Object());
  // A panel reads a separate inherited depth from the one that its contents get.
  return GetRole() == Role::Panel ? inherited.panelDepth : inherited.depth;
}

}  // namespace olvane
