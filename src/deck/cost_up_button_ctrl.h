#pragma once

#include "base/format.h"
#include "engine/widgets/label.h"

namespace olvane {

// The deck page's way to the allocation of cost points, with the number of those still free.
class CostUpButtonCtrl : public Component {
  COMPONENT(CostUpButtonCtrl, Component);

 public:
  void Init(int upCost) { CostLabel->SetText(ToText(upCost, "#,0")); }
  void Hide() { SetActive(false); }
  void GoCostUp();

 private:
  Wired<Label> CostLabel{this, "CostLabel"};
};

}  // namespace olvane
