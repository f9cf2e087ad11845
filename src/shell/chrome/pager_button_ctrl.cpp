/*
 * Draws one page number, lit or unlit, and passes that number to the stored callback when the
 * button is tapped.
 */
#include "shell/chrome/pager_button_ctrl.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {

DEFINE_COMPONENT(PagerButtonCtrl, ACTIONS(OnClickButton));

void PagerButtonCtrl::Show(int number, bool showing, std::function<void(int)> callback) {
  SetActive(true);
  label->SetText(std::to_string(number));
  page = number;
  onClickButton = std::move(callback);
  ShowSprite(showing);
}

void PagerButtonCtrl::ShowSprite(bool showing) {
  buttonBG->SetSprite(showing ? "btn_pager_on" : "btn_pager_off");
  slime->SetActive(showing);
}

void PagerButtonCtrl::OnClickButton() {
  // Taps do nothing while the button is disabled or holds no callback.
  if (isEnabled && onClickButton) onClickButton(page);
}

}  // namespace olvane
