#include "shell/popups/base_popup.h"
#include "shell/popups/screens.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

// A lone back button over the page, for a mode that the page has entered without leaving.
class OverlayButtonBackPopup : public BasePopup {
  COMPONENT(OverlayButtonBackPopup, BasePopup);

  void Init(Params param) override { action = ArgsOf<OverlayButtonBackPopup>(param).action; }

  void OnClickClose() override {
    action();
    AudioManager::PlayUiSE(UI_SE::Cancel);
    Base::OnClickClose();
  }

  Callback<void()> action{this};
};

DEFINE_COMPONENT(OverlayButtonBackPopup);

}  // namespace olvane
