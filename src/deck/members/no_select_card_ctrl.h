#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace olvane {

// A card that stands in for a unit not yet chosen.
class NoSelectCardCtrl : public Component {
  COMPONENT(NoSelectCardCtrl, Component);

 public:
  void Init(std::function<void()> action) { onSelect = std::move(action); }
  void OnClickSlect() { onSelect(); }

 private:
  Callback<void()> onSelect{this};
};

}  // namespace olvane
