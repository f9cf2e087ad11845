#pragma once

namespace olvane {

// The number of frames a second that the frame loop aims for.
class FrameRate {
 public:
  static constexpr int DEFAULT = 60;

  static int Target();
  static void SetTarget(int framesPerSecond);
};

}  // namespace olvane
