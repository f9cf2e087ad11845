#pragma once

namespace olvane {

// The number of frames a second that the frame loop aims for.
class FrameRate {
 public:
  static constexpr int DEFAULT = 60;

  static int Target();
  static void SetTarget(int framesPerSecond);

  // What the last frame of the frame loop took: the time from the start of the one before it to its own start, which
  // is what a player sees as a stutter, and the part of its own time spent stepping and drawing. Zero outside the loop.
  struct Span {
    double sinceLastSeconds = 0;
    double workSeconds = 0;
  };
  static Span Last();
  static void NoteLast(Span span);
};

}  // namespace olvane
