/*
 * Copies the camera's rotation in LateUpdate, or only its turn about y when upright; without a
 * camera the rotation stays.
 */
#include "engine/world3d/billboard.h"

#include "engine/render/camera.h"

namespace olvane {

DEFINE_COMPONENT(Billboard, FIELDS(upright));

void Billboard::LateUpdate() {
  const Ref<Camera> camera = Camera::ForLayer(Object()->Layer());
  if (!camera) return;
  const Quat view = camera->Object()->Rotation();
  Object()->SetRotation(upright ? FromEuler({0, ToEuler(view).y, 0}) : view);
}

}  // namespace olvane
