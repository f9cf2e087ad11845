#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
struct UserCard;

// A small panel with an orb's name and status.
class PowerupCardCtrl : public Component {
  COMPONENT(PowerupCardCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Powerup/PowerupCardCtrl";

  void InitParams(const Rec<UserCard>& userCard);

 private:
  Wired<Label> nameLabel{this, "nameLabel"};
};

}  // namespace olvane
