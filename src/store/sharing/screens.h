#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SNSPostPopup;
class TwitterPinCodePopup;

SCREEN_PATH(SNSPostPopup, "Prefab/SNS/SNSPostPopup");
SCREEN_PATH(TwitterPinCodePopup, "Prefab/Twitter/TwitterPinCodePopup");

}  // namespace olvane
