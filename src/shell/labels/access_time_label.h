#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;

// Keeps a label saying how long ago a player was last seen, "20分前", as the clock goes on: a row built minutes ago
// reads what a window opened now on the same player reads.
class AccessTimeLabel : public Component {
  COMPONENT(AccessTimeLabel, Component);

 public:
  // Shows `time` on the label, and follows the clock from now on.
  static void Show(Label& label, DateTime time);

 private:
  void Update() override;
  void Refresh();

  DateTime time;
  float sinceRefresh = 0;
};

}  // namespace olvane
