#include "engine/render/drawable.h"

#include "engine/render/placement.h"

namespace olvane {

DEFINE_COMPONENT(Drawable, FIELDS(depth, alpha));

Drawable* Drawable::From(Component& component) {
  if (!component.Enabled()) return nullptr;
  // Several times faster than a dynamic_cast, which every component would pay in every frame.
  const ComponentClass* wanted = &StaticClass();
  for (const ComponentClass* kind = &component.Class(); kind; kind = kind->base) {
    if (kind == wanted) return static_cast<Drawable*>(&component);
  }
  return nullptr;
}

int Drawable::Depth() const {
  if (depth) return *depth;
  const Inherited inherited = Inherited::Of(*Object());
  return GetRole() == Role::Panel ? inherited.panelDepth : inherited.depth;
}

}  // namespace olvane
