#include "home/field/heading_cue.h"

#include "engine/scene/clock.h"

namespace olvane {
namespace {

// Keeps a figure that heads almost straight at the camera from flickering between its two sides.
constexpr float DEAD_ZONE = 0.08f;
constexpr float SLIDE_RATE = 12;

}  // namespace

DEFINE_COMPONENT(HeadingCue, FIELDS(mirror, slide));

void HeadingCue::LateUpdate() {
  const float rightward = heading->Forward().x;
  if (mirror && std::abs(rightward) > DEAD_ZONE) Object()->SetLocalScale({rightward < 0 ? -1 : 1, 1, 1});
  if (slide == 0) return;
  const float share = std::min(SLIDE_RATE * Clock::DeltaTime(), 1.f);
  Object()->SetLocalX(glm::mix(Object()->LocalPosition().x, slide * rightward, share));
}

}  // namespace olvane
