/*
 * Fixes the root's box to the screen size instead of fitting it.
 */
#include "engine/widgets/ui_root.h"

#include "engine/render/screen.h"

namespace olvane {

DEFINE_COMPONENT(UIRoot);

void UIRoot::FitBox() { Object()->SetSize(Screen::SIZE); }

}  // namespace olvane
