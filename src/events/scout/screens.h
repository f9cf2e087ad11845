#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

struct ScoutEvent;

class ScoutPage;
class ScoutPopupCancel;
class ScoutPopupStamina;
class ScoutPopupTutorial;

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
// Opened by no screen: the talk only records that its lesson was shown; the bundle's template of it is loaded with the
// talk's others.
template <>
struct ScreenOf<ScoutPopupTutorial> {
  struct Args {
    // The event whose lesson's picture the popup shows.
    Rec<ScoutEvent> scoutEvent;
  };
};

}  // namespace olvane
