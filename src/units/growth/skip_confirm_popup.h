#pragma once

#include "engine/scene/callback.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// A confirmation with a tick that skips the result's scene, and is remembered only when the player decides. It stays
// open after that: the caller closes it once the server has agreed.
class SkipConfirmPopup : public BasePopup {
  COMPONENT(SkipConfirmPopup, BasePopup);

 public:
  void OnClickSkip() { ShowSkip(!skipsEffect); }
  void OnClickDecide();

 protected:
  // Where the popup starts, with what it runs once decided.
  void BeginConfirm(std::function<void()> onDecide);

 private:
  virtual bool LoadSkip() const = 0;
  virtual void SaveSkip(bool skip) const = 0;
  void ShowSkip(bool skip);

  // One in each layout.
  WiredList<SceneObject> checkSkip{this, "checkSkip"};
  Callback<void()> OnDecide{this};
  bool skipsEffect = false;
};

}  // namespace olvane
