#include "engine/render/drawable.h"

#include "engine/render/placement.h"

namespace olvane {

DEFINE_COMPONENT(Drawable, FIELDS(depth, alpha));

bool Drawable::IsDrawableClass(const ComponentClass& kind) {
  for (const ComponentClass* at = &kind; at; at = at->base) {
    if (at == &StaticClass()) return true;
  }
  return false;
}

int Drawable::Depth() const {
  if (depth) return *depth;
  const Inherited inherited = Inherited::Of(*Object());
  return GetRole() == Role::Panel ? inherited.panelDepth : inherited.depth;
}

}  // namespace olvane
