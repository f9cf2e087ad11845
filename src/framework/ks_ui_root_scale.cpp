/*
 * Stretches the root's height on screens narrower than the design and keeps the design height on
 * wider ones.
 */
#include "framework/ks_ui_root_scale.h"

#include "base/numbers.h"
#include "engine/render/screen.h"
#include "engine/widgets/ui_root.h"

namespace olvane {

DEFINE_COMPONENT(KsUIRootScale, FIELDS(manualWidth, manualHeight));

void KsUIRootScale::FixScalable() {
  if (!Get<UIRoot>() || manualWidth <= 0 || manualHeight < 1) return;
  Object()->SetHeight(static_cast<float>(ContentHeight(Screen::WIDTH, Screen::HEIGHT)));
}

int KsUIRootScale::ContentHeight(int screenWidth, int displayHeight) const {
  // A screen of 1080 by 2400 gives 1728000 / 1382400 = 1.25, so a design height of 1280 becomes
  // 1600.
  const float ratio = Ratio(displayHeight * manualWidth, screenWidth * manualHeight);
  return ratio > 1 ? Truncate<int>(static_cast<float>(manualHeight) * ratio) : manualHeight;
}

}  // namespace olvane
