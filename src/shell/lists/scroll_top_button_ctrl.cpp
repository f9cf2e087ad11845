/*
 * Compares the list's scroll position with a threshold in each `Update` and switches the button
 * when the two disagree. Showing takes effect at once, while hiding runs as a routine that first
 * plays an animation.
 */
#include "engine/animation/animator.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"

namespace olvane {

// A button back to the top of a list, which shows once the list has been scrolled far enough.
class ScrollTopButtonCtrl : public Component {
  COMPONENT(ScrollTopButtonCtrl, Component);

  static constexpr char KEY_BUTTON_ANIM_START[] = "ButtonAnimStart";
  static constexpr char KEY_BUTTON_ANIM_END[] = "ButtonAnimEnd";
  static constexpr float WAIT_TIME_BUTTON_ANIM_END = 0.15f;

  void Update() override {
    // The button stays active during its end animation, so without this check each frame would
    // start another hiding.
    if (hiding.IsRunning()) return;
    // At exactly 300 the button is still unwanted.
    const bool wanted = scrollRootUIScrollView->Position().y > static_cast<float>(buttonDisplayThreshold);
    if (wanted == scrollTopButton->ActiveSelf()) return;
    if (wanted) {
      scrollTopButton->SetActive(true);
      scrollTopButton->Get<Animator>()->Play(KEY_BUTTON_ANIM_START);
    } else {
      hiding = HideButton();
    }
  }

  Routine HideButton() {
    scrollTopButton->Get<Animator>()->Play(KEY_BUTTON_ANIM_END);
    co_await Seconds(WAIT_TIME_BUTTON_ANIM_END);
    scrollTopButton->SetActive(false);
  }

  void OnClickScrollTopButton() {
    // Hidden without the animation, so `Update` has nothing left to hide once the list is back at
    // its top.
    scrollTopButton->SetActive(false);
    if (const Ref<Table> table = scrollRootUIScrollView->Content()->GetInChildren<Table>()) table->Reposition();
    scrollRootUIScrollView->ResetPosition();
  }

  Wired<ScrollView> scrollRootUIScrollView{this, "scrollView"};
  Wired<SceneObject> scrollTopButton{this, "scrollTopButton"};
  int buttonDisplayThreshold = 300;
  Routine hiding;
};

DEFINE_COMPONENT(ScrollTopButtonCtrl, FIELDS(buttonDisplayThreshold), ACTIONS(OnClickScrollTopButton));

}  // namespace olvane
