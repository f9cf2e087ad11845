#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/picture.h"

namespace olvane {

// A picture as large as the screen, as this frame shows it.
struct Backdrop {
  std::string name;
  Rect shown;  // the part of the screen it covers
  float alpha = 1;
  Placement::DrawOrder order;
};

// Every picture of this frame that is as large as the screen and shows, from the back to the front; with `camera`,
// only those that camera draws.
inline std::vector<Backdrop> BackdropsShown(std::string_view camera = {}) {
  const Rect screen{{0, 0}, Screen::SIZE};
  std::vector<Backdrop> shown;
  for (const Ref<Picture>& picture : World::FindComponents<Picture>()) {
    if (!picture->Enabled() || !picture->GetTexture()) continue;
    const Placement placed(*picture->Object());
    if (!placed.GetCamera() || (!camera.empty() && placed.GetCamera()->Object()->Name() != camera)) continue;
    const Vec2 size = placed.Bounds().Size();
    if (size.x < 0.9f * Screen::SIZE.x || size.y < 0.9f * Screen::SIZE.y) continue;
    const Backdrop backdrop{picture->Object()->Name(), placed.VisibleBounds().Intersect(screen),
                            placed.Alpha() * picture->GetColor().a, placed.Order()};
    if (backdrop.alpha > 0.02f && !backdrop.shown.Empty()) shown.push_back(backdrop);
  }
  std::sort(shown.begin(), shown.end(), [](const Backdrop& a, const Backdrop& b) { return a.order < b.order; });
  return shown;
}

// Where two backgrounds are seen at one place on this frame: one lies over the other and lets it through, so that the
// player sees both pictures at once, each at its own place. Empty where there is none; one opaque picture over
// another only hides it.
inline std::string TwoBackdropsSeen(std::string_view camera = {}) {
  const std::vector<Backdrop> shown = BackdropsShown(camera);
  for (std::size_t over = 1; over < shown.size(); ++over) {
    if (shown[over].alpha >= 0.98f) continue;
    for (std::size_t under = 0; under < over; ++under) {
      const Rect both = shown[over].shown.Intersect(shown[under].shown);
      if (both.Empty() || both.Size().x < 8 || both.Size().y < 8) continue;
      return Format("{0} (alpha {1:F2}) over {2}, both seen from y {3:F0} to {4:F0}", shown[over].name,
                    shown[over].alpha, shown[under].name, both.min.y, both.max.y);
    }
  }
  return "";
}

}  // namespace olvane
