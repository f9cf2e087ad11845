#pragma once

#include "engine/widgets/panel.h"

namespace olvane {

// The top of the interface: a panel whose box is the whole screen, whatever the window's shape (see Screen).
class UIRoot : public Panel {
  COMPONENT(UIRoot, Panel);

 protected:
  void FitBox() override;
};

}  // namespace olvane
