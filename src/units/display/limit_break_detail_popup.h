/*
 * Declares a popup that holds two layouts, for a short and a long step list, and switches on the
 * one it needs.
 */
#pragma once

#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"
#include "units/display/screens.h"

namespace olvane {

// Lists the limit-break steps of an owned unit.
class LimitBreakDetailPopup : public BasePopup {
  COMPONENT(LimitBreakDetailPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  Wired<SceneObject> limitBreakLayout{this, "limitBreakLayout"};
  Wired<SceneObject> limitBreak10Layout{this, "limitBreak10Layout"};
  // Parents of the list, one for each layout above.
  Wired<SceneObject> limitBreakLayoutInfo{this, "limitBreakLayoutInfo"};
  Wired<SceneObject> limitBreak10LayoutInfo{this, "limitBreak10LayoutInfo"};
};

}  // namespace olvane
