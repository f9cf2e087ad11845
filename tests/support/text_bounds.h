#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/web/web_sheet.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "shell/pages/base_page.h"
#include "shell/popups/base_popup.h"
#include "tests/support/drawn_over.h"

namespace olvane {

// A label of this frame that shows `marked` text and runs, where the player sees it, past the sides of the box it
// stands on: the smallest sprite of its own window or page drawn under it round its place, else the screen. A text from
// outside with no width to keep it lies over the frame and whatever stands beside it. Empty where there is none.
inline std::string TextRunningOutOfItsBox(std::string_view marked) {
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (!Draws(*label) || label->PlainText().find(marked) == std::string::npos) continue;
    Ref<SceneObject> own = label->Object();
    if (const Ref<BasePopup> popup = own->GetInParent<BasePopup>()) {
      own = popup->Object();
    } else if (const Ref<BasePage> page = own->GetInParent<BasePage>()) {
      own = page->Object();
    }
    const Placement placed(*label->Object());
    // A web page's text keeps within the width of the page's view, which scrolls only up and down: one that runs past
    // it has widened the page, and pushed what stands beside it out of sight.
    if (const Ref<WebSheet> sheet = label->Object()->GetInParent<WebSheet>()) {
      const Rect text = placed.Bounds();
      const Rect view = Placement(*sheet->Object()->FindById("webScrollView")).Bounds();
      if (text.min.x < view.min.x - 1 || text.max.x > view.max.x + 1) {
        return Format("{0} runs from x {1:F0} to {2:F0}, past the page's view ({3:F0} to {4:F0})",
                      label->Object()->Name(), text.min.x, text.max.x, view.min.x, view.max.x);
      }
      continue;
    }
    // What a clipping panel (a list, a ticker) lets through.
    const Rect shown = placed.VisibleBounds();
    if (shown.Empty()) continue;
    const Vec2 place = placed.Bounds(Rect{{0, 0}, {0, 0}}).min;
    Rect box{{0, 0}, Screen::SIZE};
    std::string under = "the screen";
    for (const Ref<Sprite>& sprite : own->GetAllInChildren<Sprite>()) {
      if (!Draws(*sprite)) continue;
      const Placement drawn(*sprite->Object());
      const Rect round = drawn.Bounds();
      if (!round.Contains(place) || round.Size().x * round.Size().y >= box.Size().x * box.Size().y) continue;
      if (round.Size().y < label->FontSize() || !(drawn.Order() < placed.Order())) continue;
      box = round;
      under = sprite->Object()->Name();
    }
    if (shown.min.x < box.min.x - 1 || shown.max.x > box.max.x + 1) {
      return Format("{0} runs from x {1:F0} to {2:F0}, past {3} ({4:F0} to {5:F0})", label->Object()->Name(),
                    shown.min.x, shown.max.x, under, box.min.x, box.max.x);
    }
  }
  return "";
}

// Whether a label of this frame shows `marked` text where the player sees it.
inline bool ShowsText(std::string_view marked) {
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (Draws(*label) && label->PlainText().find(marked) != std::string::npos &&
        !Placement(*label->Object()).VisibleBounds().Empty()) {
      return true;
    }
  }
  return false;
}

// A label of this frame that shows `marked` text, which another player typed after `typed`, without `typed` as it
// stands: the colour marks of the game that he typed turned into colour, or a character of it that is drawn as
// nothing left unmarked. A web page's texts are read as mark-up by none. Empty where there is none.
inline std::string TextNotShownAsTyped(std::string_view marked, std::string_view typed) {
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (!Draws(*label) || label->Object()->GetInParent<WebSheet>()) continue;
    const std::string plain = label->PlainText();
    if (plain.find(marked) == std::string::npos || plain.find(typed) != std::string::npos) continue;
    return Format("{0} shows \"{1}\"", label->Object()->Name(), plain.substr(0, plain.find(marked)));
  }
  return "";
}

}  // namespace olvane
