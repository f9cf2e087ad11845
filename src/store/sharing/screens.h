#pragma once

#include <functional>
#include <string>

#include "shell/pages/screen_of.h"

namespace olvane {

class SNSPostPopup;
class TwitterPinCodePopup;

template <>
struct ScreenOf<SNSPostPopup> {
  static constexpr char PATH[] = "Prefab/SNS/SNSPostPopup";
  struct Args {
    std::string title;
    // How long the post may be, and what it starts as.
    int maxMessageLength = 0;
    std::string defaultMessage;
    // Given the post when the player sends it.
    std::function<void(std::string)> postAction;
  };
};
SCREEN_PATH(TwitterPinCodePopup, "Prefab/Twitter/TwitterPinCodePopup");

}  // namespace olvane
