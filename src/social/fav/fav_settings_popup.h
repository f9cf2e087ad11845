#pragma once

#include <functional>

#include "shell/popups/base_popup.h"

namespace olvane {

class Sprite;

// The settings of one follow: switch it between open and silent, or end it. The actions that follow close it.
class FavSettingsPopup : public BasePopup {
  COMPONENT(FavSettingsPopup, BasePopup);

 public:
  static constexpr auto SPRITE_NAME_SILENT = "btn_label_change_silent";
  static constexpr auto SPRITE_NAME_SILENT_OFF = "btn_label_change_silent_off";

  void Init(Params param) override;

 private:
  void OnClickFollow();
  void OnClickRemove();

  Wired<Sprite> switchButton{this, "switchButton"};
  std::function<void(bool)> action;
};

}  // namespace olvane
