#include "engine/render/drawable.h"

#include "engine/render/placement.h"
#include "engine/scene/reflect.h"

namespace olvane {

DEFINE_COMPONENT(Drawable, FIELDS(depth, alpha));

int Drawable::Depth() const {
  if (depth) return *depth;
  const Inherited inherited = Inherited::Of(Object());
  return GetRole() == Role::Panel ? inherited.panelDepth : inherited.depth;
}

}  // namespace olvane
