#pragma once

#include <functional>
#include <string>
#include <vector>

#include "home/slimes/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Grid;
class Label;
class OutFrameCtrl;
class Sprite;

// One value before and after a purchase.
class ConfirmUseHomePointListItemCtrl : public Component {
  COMPONENT(ConfirmUseHomePointListItemCtrl, Component);

 public:
  using TO_NUM_COLOR = ScreenOf<ConfirmUseHomePointPopup>::TO_NUM_COLOR;
  using Param = ScreenOf<ConfirmUseHomePointPopup>::Row;

  void Init(const Param& param);

 private:
  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> fromNumLabel{this, "fromNumLabel"};
  Wired<Label> toNumUpLabel{this, "toNumUpLabel"};
  Wired<Label> toNumDownLabel{this, "toNumDownLabel"};
  Wired<SceneObject> arrowUp{this, "arrowUp"};
  Wired<SceneObject> arrowDown{this, "arrowDown"};
};

// Asks before fangs are spent. Deciding leaves it open: its opener closes it on success.
class ConfirmUseHomePointPopup : public BasePopup {
  COMPONENT(ConfirmUseHomePointPopup, BasePopup);

 public:
  using Param = ScreenOf<ConfirmUseHomePointPopup>::Args;
  // More values than a purchase changes.
  static constexpr std::size_t MAX_ROWS = 50;

  void Init(Params param) override;

 private:
  void OnClickUseHomePoint() { onUseHomePoint(); }

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Grid> grid{this, "grid"};
  Wired<OutFrameCtrl> outFrameCtrl{this, "outFrame"};
  Wired<Sprite> decideButton{this, "decideButton"};
  Callback<void()> onUseHomePoint{this};
};

}  // namespace olvane
