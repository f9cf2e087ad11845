#pragma once

#include "framework/ks_singleton_component.h"

namespace olvane {

// Hands the back key to whatever is on top of the screen.
class AndroidHardwareKeyManager : public KsSingletonComponent<AndroidHardwareKeyManager> {
  COMPONENT(AndroidHardwareKeyManager, KsSingletonComponent);

 public:
  static void OnBackPressed();

 private:
  void Start() override;
};

}  // namespace olvane
