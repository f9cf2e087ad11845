#pragma once

#include <optional>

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
  Ref<SceneObject> ItemFrame() const { return itemFrame; }
  // The frame that follows the hero, with his EXP bar and its figure.
  Ref<SceneObject> ExpFrame() const { return expFrame; }
  // Events that fill the top of the home bring the counts down to `y`, clear of the field's sign on the left;
  // `ReturnItemFrame` puts them back where the page has them.
  void LowerItemFrame(float y);
  void ReturnItemFrame();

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
  std::optional<Vec3> itemFrameHome;
  Routine hideCountdown;
  bool isVisible = false;
  // The hide tweens are playing.
  bool isAnimating = false;
};

}  // namespace olvane
