#pragma once

#include <string>

#include "framework/ks_singleton_component.h"

namespace olvane {

class Label;

// The short notice that a phone's system would show. It takes no touches, and a new one replaces the last.
class Toast : public KsSingletonComponent<Toast> {
  COMPONENT(Toast, KsSingletonComponent);

 public:
  void Show(const std::string& text);

 private:
  void Hide() { plate->SetActive(false); }

  Wired<SceneObject> plate{this, "toastPlate"};
  Wired<Label> label{this, "toastLabel"};
};

}  // namespace olvane
