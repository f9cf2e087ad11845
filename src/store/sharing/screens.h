#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SNSPostPopup;
class TwitterPinCodePopup;

template <>
struct ScreenOf<SNSPostPopup> {
  static constexpr char PATH[] = "Prefab/SNS/SNSPostPopup";
};

template <>
struct ScreenOf<TwitterPinCodePopup> {
  static constexpr char PATH[] = "Prefab/Twitter/TwitterPinCodePopup";
};

}  // namespace olvane
