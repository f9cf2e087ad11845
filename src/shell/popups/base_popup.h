#pragma once

#include <functional>

#include "base/params.h"
#include "engine/scene/component.h"

namespace olvane {

// The base of every window that `PopupManager` shows over the page.
class BasePopup : public Component {
  COMPONENT(BasePopup, Component);

 public:
  virtual void Init(Params param) {}
  // Also what the back key does.
  virtual void OnClickClose() { Close(); }

 protected:
  // Hides it now; it is destroyed in the next frame.
  void Close();
};

// A popup whose background must be loaded before its `Init`.
class SkinnedPopup : public BasePopup {
  COMPONENT(SkinnedPopup, BasePopup);

 public:
  virtual void LoadBg(std::function<void()> onLoaded) = 0;
};

}  // namespace olvane
