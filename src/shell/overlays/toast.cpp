#include "shell/overlays/toast.h"

#include "engine/widgets/label.h"

namespace olvane {

DEFINE_COMPONENT(Toast, ACTIONS(Hide));

void Toast::Show(const std::string& text) {
  constexpr Vec2 PADDING{64, 36};
  // Its clip starts over when it is shown.
  Hide();
  plate->SetActive(true);
  label->SetText(text);
  plate->SetSize(label->PrintedSize() + PADDING);
}

}  // namespace olvane
