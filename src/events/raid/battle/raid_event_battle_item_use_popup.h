#pragma once

#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// The horn: it starts the guild's item fever.
class RaidEventBattleItemUsePopup : public BasePopup {
  COMPONENT(RaidEventBattleItemUsePopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnCliclUse();

 private:
  Routine UseImpl();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<Label> textLabel{this, "textLabel"};
};

}  // namespace olvane
