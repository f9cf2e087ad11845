#include "engine/render/drawable.h"

#include "engine/render/placement.h"
#include "engine/scene/slots.h"

namespace olvane {

DEFINE_COMPONENT(Drawable, PROPERTY("depth", OwnDepth, SetOwnDepth), PROPERTY("alpha", Alpha, SetAlpha));

Drawable::Drawable() : state(Slots<DrawableState>::Take()) {}
Drawable::~Drawable() { Slots<DrawableState>::Give(state); }

bool Drawable::IsDrawableClass(const ComponentClass& kind) {
  for (const ComponentClass* at = &kind; at; at = at->base) {
    if (at == &StaticClass()) return true;
  }
  return false;
}

int Drawable::Depth() const {
  if (state->hasDepth) return state->depth;
  const Inherited inherited = Inherited::Of(*Object());
  return GetRole() == Role::Panel ? inherited.panelDepth : inherited.depth;
}

}  // namespace olvane
