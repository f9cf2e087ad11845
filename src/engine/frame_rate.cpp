#include "engine/frame_rate.h"

#include <algorithm>

#include "base/per_run.h"

namespace olvane {
namespace {

struct Pace {
  int target = FrameRate::DEFAULT;
};

PerRun<Pace> pace;

}  // namespace

int FrameRate::Target() { return pace->target; }
void FrameRate::SetTarget(int framesPerSecond) { pace->target = std::max(framesPerSecond, 1); }

}  // namespace olvane
