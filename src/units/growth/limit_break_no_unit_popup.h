#pragma once

#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

// Says that no orb, or no dragon, is ready for a limit break, and leads to the help page.
class LimitBreakNoUnitPopup : public BasePopup {
  COMPONENT(LimitBreakNoUnitPopup, BasePopup);

 public:
  static void GoHelp();

  void Init(Params param) override;
  void OnClickShowDetail();

 private:
  Wired<Label> limitBreakNoUnitLabel{this, "limitBreakNoUnitLabel"};
  Wired<Label> dozuzuLabel{this, "dozuzuLabel"};
};

}  // namespace olvane
