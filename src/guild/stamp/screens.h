#pragma once

#include <functional>
#include <vector>

#include "shell/pages/screen_of.h"

namespace olvane {

class StampPopup;
struct Stamp;

template <>
struct ScreenOf<StampPopup> {
  static constexpr char PATH[] = "Prefab/Stamp/StampPopup";
  struct Args {
    // Sends the chosen stamp.
    std::function<void(Rec<Stamp> stamp)> onPost;
    // The stamps that the guild has unlocked.
    std::vector<int> guildStampIds;
  };
};

}  // namespace olvane
