/*
 * Adds the whole part of the change to each frame but moves the objects by half of the unrounded
 * change: 25.5 adds 25 and shifts by 12.75.
 */
#include "framework/out_frame_ctrl.h"

#include <cmath>

namespace olvane {

DEFINE_COMPONENT(OutFrameCtrl);

void OutFrameCtrl::ChangeSize(float height) {
  for (const Ref<Widget>& frame : frames) frame->SetHeight(frame->Height() + std::trunc(height));
  for (const Ref<SceneObject>& top : topObjects) top->SetLocalY(top->LocalPosition().y + height * 0.5f);
  for (const Ref<SceneObject>& bottom : bottomObjects) bottom->SetLocalY(bottom->LocalPosition().y - height * 0.5f);
}

}  // namespace olvane
