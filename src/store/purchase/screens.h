#pragma once

#include <functional>
#include <string>

#include "shell/pages/screen_of.h"

namespace olvane {

class StorePromptPopup;

template <>
struct ScreenOf<StorePromptPopup> {
  static constexpr char PATH[] = "Prefab/Purchase/StorePromptPopup";
  struct Args {
    // The store's product, as the game's purchases name it.
    std::string productId;
    // Told when the player pays, before the popup closes.
    std::function<void()> onPay;
  };
};

}  // namespace olvane
