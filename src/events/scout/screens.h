#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ScoutPage;
class ScoutPopupCancel;
class ScoutPopupStamina;

SCREEN_IN_SCENE(ScoutPage, "Prefab/Page/EventScoutPage", "EventScout");

// The talk's popups, made from the scout bundle's own templates rather than by a path. Each works on the scene's
// page: its state holder and its ways home and to the shop.
template <>
struct ScreenOf<ScoutPopupStamina> {
  struct Args {
    Ref<ScoutPage> page;
  };
};
template <>
struct ScreenOf<ScoutPopupCancel> {
  struct Args {
    Ref<ScoutPage> page;
  };
};

}  // namespace olvane
