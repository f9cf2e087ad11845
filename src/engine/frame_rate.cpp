/*
 * Holds the target rate and the last frame's times, which the frame loop shares with the game.
 */
#include "engine/frame_rate.h"

#include <algorithm>

#include "base/per_run.h"

namespace olvane {
namespace {

struct Pace {
  int target = FrameRate::DEFAULT;
  FrameRate::Span last;
};

PerRun<Pace> pace;

}  // namespace

int FrameRate::Target() { return pace->target; }
// At least 1, because the frame loop divides by it.
void FrameRate::SetTarget(int framesPerSecond) { pace->target = std::max(framesPerSecond, 1); }
FrameRate::Span FrameRate::Last() { return pace->last; }
void FrameRate::NoteLast(Span span) { pace->last = span; }

}  // namespace olvane
