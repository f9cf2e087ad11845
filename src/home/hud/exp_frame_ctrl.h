#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Brings out the frames of the hunt's gains and puts them away a while after it. The EXP frame follows the hero. Each
// frame has two tweeners, which show and hide it.
class ExpFrameCtrl : public Component {
  COMPONENT(ExpFrameCtrl, Component);

 public:
  // True when the frames were away: they then stay until `Hide`. Otherwise the wait before hiding starts anew.
  bool Show();
  // True when the wait before hiding has started.
  bool Hide();
  bool IsVisible() const { return isVisible; }
  // Events move it to make room for their counters.
  Ref<SceneObject> ItemFrame() const { return itemFrame; }

 private:
  static constexpr int VISIBLE = 0;
  static constexpr int INVISIBLE = 1;

  void LateUpdate() override;
  void followHero();
  void RestartCountdown();
  Routine HideAfterWait();
  void EndHide();
  void Replay(int tween);

  Wired<SceneObject> expFrame{this, "expFrame"};
  Wired<SceneObject> itemFrame{this, "itemFrame"};
  Routine hideCountdown;
  bool isVisible = false;
  // The hide tweens are playing.
  bool isAnimating = false;
};

}  // namespace olvane
