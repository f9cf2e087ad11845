/*
 * Changes the expression by shifting the texture's offset on one quad.
 */
#include "home/field/hero_face_ctrl.h"

#include "engine/world3d/quad.h"

namespace olvane {

DEFINE_COMPONENT(HeroFaceCtrl);

void HeroFaceCtrl::Show(Vec2 offset) { face->SetTextureOffset(offset); }

}  // namespace olvane
