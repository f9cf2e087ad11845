#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace olvane {

// The row that an empty list shows: "Common/ListItemNothing".
class ListItemNothingCtrl : public Component {
  COMPONENT(ListItemNothingCtrl, Component);

 public:
  void Init(const std::string& text) { label->SetText(text); }

 private:
  Wired<Label> label{this, "label"};
};

}  // namespace olvane
