#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "common/story/story_viewer.h"
#include "engine/controls/button.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_block.h"

namespace olvane {

// Whether the widget puts anything on the screen this frame, wherever it lies.
inline bool Draws(const Widget& widget) {
  if (!widget.Enabled() || !widget.Object()->ActiveInHierarchy()) return false;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
    if (sprite->SpriteName().empty()) return false;
  } else if (const auto* label = dynamic_cast<const Label*>(&widget)) {
    if (label->PlainText().empty()) return false;
  } else if (const auto* picture = dynamic_cast<const Picture*>(&widget)) {
    if (!picture->GetTexture()) return false;
  } else {
    return false;
  }
  const Placement placed(*widget.Object());
  return placed.GetCamera() && placed.Alpha() * widget.GetColor().a >= 0.02f;
}

// And the part of the screen where it does.
inline bool DrawsSomething(const Widget& widget, Rect& shown) {
  if (!Draws(widget)) return false;
  shown = Placement(*widget.Object()).VisibleBounds();
  return !shown.Empty();
}

// What of the screen outside the popup in front is drawn over the popup where it shows: a balloon, a badge or an
// effect of the page, of the header or the footer, or of a popup behind it. What stands in front of every popup by
// design is no fault: what draws with a later camera (the letterbox, web views, dialogs, the blocker, the touch
// effects), and the story and the tutorial's overlay, which explain the popup. Empty for nothing.
inline std::string DrawnOverTheFrontPopup() {
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  if (!front) return "";
  const Placement popup(*front);
  if (!popup.GetCamera()) return "";
  const Placement::DrawOrder popupOrder = popup.Order();
  // What the popup shows: its parts, less the backdrop that dims the whole screen.
  std::vector<Rect> parts;
  for (const Ref<Widget>& widget : front->GetAllInChildren<Widget>()) {
    Rect shown;
    if (!DrawsSomething(*widget, shown)) continue;
    if (shown.Size().x >= 0.9f * Screen::SIZE.x && shown.Size().y >= 0.9f * Screen::SIZE.y) continue;
    parts.push_back(shown);
  }
  std::vector<Ref<SceneObject>> explaining;
  for (const Ref<StoryViewer>& story : World::FindComponents<StoryViewer>()) explaining.push_back(story->Object());
  for (const Ref<TutorialBlock>& block : World::FindComponents<TutorialBlock>()) explaining.push_back(block->Object());
  for (const Ref<Widget>& widget : World::FindComponents<Widget>()) {
    const SceneObject& object = *widget->Object();
    if (object.IsWithin(*front)) continue;
    if (std::ranges::any_of(explaining, [&](const Ref<SceneObject>& over) { return object.IsWithin(*over); })) continue;
    const Placement placed(object);
    if (placed.GetCamera() != popup.GetCamera() || placed.Order() <= popupOrder) continue;
    Rect shown;
    if (!DrawsSomething(*widget, shown)) continue;
    for (const Rect& part : parts) {
      const Rect both = part.Intersect(shown);
      if (both.Empty() || both.Size().x < 4 || both.Size().y < 4) continue;
      return Format("{0} is drawn over the open {1}, from {2:F0},{3:F0} to {4:F0},{5:F0}", object.Path(), front->Name(),
                    both.min.x, both.min.y, both.max.x, both.max.y);
    }
  }
  return "";
}

// What outside `target` is drawn over what it shows, where the two meet on the screen by more than a sliver: a balloon
// over a banner, a badge over a word. Empty for nothing.
inline std::string DrawnOver(const SceneObject& target) {
  struct Part {
    Rect shown;
    Placement::DrawOrder order;
    Ref<Camera> camera;
  };
  std::vector<Part> parts;
  for (const Ref<Widget>& widget : target.GetAllInChildren<Widget>()) {
    Rect shown;
    if (!DrawsSomething(*widget, shown)) continue;
    const Placement placed(*widget->Object());
    parts.push_back({shown, placed.Order(), placed.GetCamera()});
  }
  for (const Ref<Widget>& widget : World::FindComponents<Widget>()) {
    const SceneObject& object = *widget->Object();
    if (object.IsWithin(target)) continue;
    Rect shown;
    if (!DrawsSomething(*widget, shown)) continue;
    const Placement placed(object);
    for (const Part& part : parts) {
      if (placed.GetCamera() != part.camera || placed.Order() <= part.order) continue;
      const Rect both = part.shown.Intersect(shown);
      if (both.Empty() || both.Size().x < 4 || both.Size().y < 4) continue;
      return Format("{0} is drawn over {1}, from {2:F0},{3:F0} to {4:F0},{5:F0}", object.Path(), target.Path(),
                    both.min.x, both.min.y, both.max.x, both.max.y);
    }
  }
  return "";
}

// Where a label's letters lie on the screen: its box holds them as its pivot places them.
inline Rect InkOf(const Label& label) {
  const Rect box = Placement(*label.Object()).Bounds();
  const Vec2 size = label.Object()->Size();
  if (box.Empty() || size.x <= 0 || size.y <= 0) return box;
  const Vec2 ink = glm::min(label.PrintedSize() * (box.Size() / size), box.Size());
  const Vec2 pivot = label.Object()->Pivot();
  const Vec2 min = box.min + (box.Size() - ink) * pivot;
  return {min, min + ink};
}

// A tip (a balloon, or its tail) drawn over the caption of a button: 「勧誘済み」 laid over 「ギルドに勧誘」 hides the
// words of the button that it speaks of. Its own words, a tip drawn behind the caption, and the debug menu's benches,
// which play a battle's balloons over their own settings, are no fault. Empty for none.
inline std::string TipOverAButton() {
  // A screen's test runs no pages.
  const Ref<SceneObject> page = PageManager::InstanceOrNull() ? PageManager::GetCurrentPageObject() : nullptr;
  if (page && page->Name().ends_with("TestPage")) return "";
  struct Tip {
    Ref<SceneObject> root;
    Rect shown;
    Placement::DrawOrder order;
    Ref<Camera> camera;
  };
  std::vector<Tip> tips;
  for (const Ref<Sprite>& sprite : World::FindComponents<Sprite>()) {
    const bool tail = sprite->SpriteName() == "balloon_tail";
    if (!tail && sprite->SpriteName() != "balloon") continue;
    Rect shown;
    if (!DrawsSomething(*sprite, shown)) continue;
    Ref<SceneObject> root = sprite->Object()->Parent();
    if (tail && root) root = root->Parent();
    const Placement placed(*sprite->Object());
    tips.push_back({root ? root : sprite->Object(), shown, placed.Order(), placed.GetCamera()});
  }
  if (tips.empty()) return "";
  for (const Ref<Button>& button : World::FindComponents<Button>()) {
    if (!button->Object()->ActiveInHierarchy()) continue;
    for (const Ref<Label>& label : button->Object()->GetAllInChildren<Label>()) {
      // What a list's panel clips of it is out of sight: a row of the battle's log scrolled away under the stage.
      Rect visible;
      if (!DrawsSomething(*label, visible)) continue;
      const Rect ink = InkOf(*label).Intersect(visible);
      if (ink.Empty()) continue;
      const Placement placed(*label->Object());
      for (const Tip& tip : tips) {
        if (label->Object()->IsWithin(*tip.root) || tip.camera != placed.GetCamera() || tip.order <= placed.Order()) {
          continue;
        }
        const Rect both = tip.shown.Intersect(ink);
        if (both.Empty() || both.Size().x < 3 || both.Size().y < 3) continue;
        return Format("the tip {0} lies over 「{1}」 of {2}, from {3:F0},{4:F0} to {5:F0},{6:F0}", tip.root->Path(),
                      label->PlainText(), button->Object()->Path(), both.min.x, both.min.y, both.max.x, both.max.y);
      }
    }
  }
  return "";
}

// The pages whose words and figures stand apart by design, each label clear of the others.
inline constexpr std::string_view PAGES_OF_LABELS_APART[] = {"Prefab/Page/DuelGachaPage"};

// A label drawn over the letters of another on such a page: 「タップで結果へ」 laid over the enemies' row of HP hides
// the figure under it. A label drawn under, or within, the other, and an echo of the same words (a shadow), are no
// fault. Empty for none.
inline std::string LabelOverALabel() {
  if (!PageManager::InstanceOrNull()) return "";
  if (std::ranges::find(PAGES_OF_LABELS_APART, PageManager::CurrentPageName()) == std::end(PAGES_OF_LABELS_APART)) {
    return "";
  }
  struct Drawn {
    Ref<Label> label;
    Rect ink;
    Placement::DrawOrder order;
  };
  std::vector<Drawn> drawn;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (!Draws(*label)) continue;
    const Rect ink = InkOf(*label);
    if (!ink.Empty()) drawn.push_back({label, ink, Placement(*label->Object()).Order()});
  }
  // A window's backdrop that dims the whole screen puts what lies under it out of the reading.
  std::vector<Placement::DrawOrder> veils;
  for (const Ref<Widget>& widget : World::FindComponents<Widget>()) {
    if (dynamic_cast<const Label*>(widget.Get()) || !widget->Enabled() || !widget->Object()->ActiveInHierarchy()) {
      continue;
    }
    const Placement placed(*widget->Object());
    if (!placed.GetCamera() || placed.Alpha() * widget->GetColor().a < 0.3f) continue;
    const Rect shown = placed.VisibleBounds();
    if (shown.Size().x >= 0.9f * Screen::SIZE.x && shown.Size().y >= 0.9f * Screen::SIZE.y) {
      veils.push_back(placed.Order());
    }
  }
  for (const Drawn& over : drawn) {
    for (const Drawn& under : drawn) {
      if (over.order <= under.order || over.label->PlainText() == under.label->PlainText()) continue;
      if (std::ranges::any_of(veils, [&](const auto& veil) { return under.order < veil && veil < over.order; })) {
        continue;
      }
      if (over.label->Object()->IsWithin(*under.label->Object()) ||
          under.label->Object()->IsWithin(*over.label->Object())) {
        continue;
      }
      const Rect both = over.ink.Intersect(under.ink);
      if (both.Empty() || both.Size().x < 3 || both.Size().y < 3) continue;
      return Format("「{0}」 of {1} lies over 「{2}」 of {3}, from {4:F0},{5:F0} to {6:F0},{7:F0}",
                    over.label->PlainText(), over.label->Object()->Path(), under.label->PlainText(),
                    under.label->Object()->Path(), both.min.x, both.min.y, both.max.x, both.max.y);
    }
  }
  return "";
}

// Where the letters of a label that shows another player's text run out of the frame that holds it, or the frame
// stands far higher than the letters it holds (grown for lines that the label does not show); empty for neither.
inline std::string InkOutside(const Label& label, const SceneObject& frame) {
  const Rect ink = InkOf(label), edges = Placement(frame).Bounds();
  if (!(ink.min.x >= edges.min.x && ink.max.x <= edges.max.x && ink.min.y >= edges.min.y && ink.max.y <= edges.max.y)) {
    return Format("{0} ({1} lines) runs {2:F0} below and {3:F0} above {4}", label.Object()->Path(), label.LineCount(),
                  edges.min.y - ink.min.y, ink.max.y - edges.max.y, frame.Path());
  }
  constexpr float MOST_EMPTY = 120;
  if (edges.Size().y > ink.Size().y + MOST_EMPTY) {
    return Format("{0} is {1:F0} high for {2:F0} of letters", frame.Path(), edges.Size().y, ink.Size().y);
  }
  return "";
}

// Another player's text as a hostile one comes: a line, twenty breaks, a line with a bell and an escape.
inline std::string ManyLinedText() { return "一行目" + std::string(20, '\n') + "二十行目\a\x1b[2J"; }

// The captions of the buttons under `root` that a player finds crowded: letters that come nearer than `margin` to
// the ends of their button, or past it, and a mark drawn on the button (a tick, an icon) over them. Empty for none.
inline std::string CrowdedCaptions(const Ref<SceneObject>& root, float margin = 6) {
  if (!root) return "nothing to look at";
  for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
    if (!button->Object()->ActiveInHierarchy()) continue;
    const Ref<SceneObject> face = button->Object();
    const Rect edges = Placement(*face).Bounds();
    if (edges.Empty()) continue;
    // What the button itself draws, but not what a button inside it does.
    const auto own = [&](const SceneObject& object) {
      for (const SceneObject* up = &object; up && up != face.Get(); up = up->ParentPointer()) {
        if (up->Get<Button>()) return false;
      }
      return true;
    };
    for (const Ref<Label>& label : face->GetAllInChildren<Label>()) {
      if (!own(*label->Object()) || !Draws(*label)) continue;
      const Rect ink = InkOf(*label);
      if (ink.min.x < edges.min.x + margin || ink.max.x > edges.max.x - margin) {
        return Format("「{0}」 comes within {1:F0} of the ends of {2}", label->PlainText(),
                      std::min(ink.min.x - edges.min.x, edges.max.x - ink.max.x), face->Path());
      }
      for (const Ref<Sprite>& mark : face->GetAllInChildren<Sprite>()) {
        if (mark->Object() == face || label->Object()->IsWithin(*mark->Object()) || !own(*mark->Object())) continue;
        Rect shown;
        if (!DrawsSomething(*mark, shown) || shown.Size().x >= 0.8f * edges.Size().x) continue;
        const Rect both = shown.Intersect(ink);
        if (!both.Empty() && both.Size().x >= 2 && both.Size().y >= 2) {
          return Format("{0} is drawn over 「{1}」 of {2}", mark->Object()->Path(), label->PlainText(), face->Path());
        }
      }
    }
  }
  return "";
}

// However the popup in front keeps touches from the screen (its backdrop, its size, its place among the layers), no
// control outside it is where a tap would land: not the page's, not the header's or the footer's, not another popup's
// behind it. A backdrop taken away, too small or drawn under them lets touches through as surely as a popup that has
// none. Only what is drawn over it (a story, dialogs, the touch blocker) stands in front of it, and a popup that lets
// touches through by design is not asked. Each control is looked at over the whole of where it takes touches: the
// edges of every area that meets it cut it into cells, in each of which the same areas lie, and the middle of each
// cell is asked what a finger there would press. A strip along a control's edge that a backdrop a pixel short leaves
// uncovered is such a cell. The first control that would take a tap, or empty for none.
inline std::string TakesATapUnderTheFrontPopup() {
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  if (!front || PopupManager::LetsTouchesThrough(*front)) return "";
  const Placement::DrawOrder popupOrder = Placement(*front).Order();
  struct Area {
    Ref<TouchArea> area;
    Rect where;
    Placement::DrawOrder order;
    // Whether the touch router lets it take a touch at all: not while a popup over its own stands.
    bool takes = false;
  };
  std::vector<Area> areas;
  const Rect screen{{0, 0}, Screen::SIZE};
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    if (!area->ActiveAndEnabled()) continue;
    if (const Rect where = area->TouchBounds().Intersect(screen); !where.Empty()) {
      areas.push_back(
          {area, where, Placement(*area->Object()).Order(), !PopupManager::IsUnderOpenPopup(*area->Object())});
    }
  }
  // Narrower than this, a cell holds no point that a finger's touch comes down on.
  constexpr float THINNEST = 0.5f;
  for (const Area& under : areas) {
    const SceneObject& object = *under.area->Object();
    if (&object == front.Get() || object.IsWithin(*front) || under.order > popupOrder) continue;
    std::vector<float> xs{under.where.min.x, under.where.max.x}, ys{under.where.min.y, under.where.max.y};
    // What is drawn in front of it and takes touches, so that a touch where one of them lies is never its: drawn in
    // front of each control inside it too, whose touch it might catch. Asking the router at every cell of a list
    // under a popup took minutes of a journey; a cell that one of these holds is not asked.
    Placement::DrawOrder inside;
    for (const Area& other : areas) {
      if (other.area->Object()->IsWithin(object) && other.order > inside) inside = other.order;
    }
    std::vector<const Area*> inFront;
    for (const Area& other : areas) {
      const Rect both = other.where.Intersect(under.where);
      if (&other == &under || both.Empty()) continue;
      xs.insert(xs.end(), {both.min.x, both.max.x});
      ys.insert(ys.end(), {both.min.y, both.max.y});
      if (other.takes && other.order > under.order && other.order > inside && !other.area->Object()->IsWithin(object))
        inFront.push_back(&other);
    }
    const auto coveredAt = [&](Vec2 point) {
      for (std::size_t each = 0; each < inFront.size(); ++each) {
        if (!inFront[each]->area->Contains(point)) continue;
        // The one that covered last is asked first next time: a backdrop covers most cells.
        std::rotate(inFront.begin(), inFront.begin() + static_cast<std::ptrdiff_t>(each),
                    inFront.begin() + static_cast<std::ptrdiff_t>(each) + 1);
        return true;
      }
      return false;
    };
    // Where a touch area holds is convex (a box seen through the camera, within a clip), so that one that holds the
    // control's four corners holds the whole of it.
    const Rect inset{under.where.min + THINNEST / 4, under.where.max - THINNEST / 4};
    const bool coveredWhole = std::ranges::any_of(inFront, [&](const Area* other) {
      return std::ranges::all_of(
          std::array{inset.min, inset.max, Vec2(inset.min.x, inset.max.y), Vec2(inset.max.x, inset.min.y)},
          [&](Vec2 corner) { return other->area->Contains(corner); });
    });
    if (coveredWhole) continue;
    for (std::vector<float>* cuts : {&xs, &ys}) {
      std::ranges::sort(*cuts);
      cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    for (std::size_t x = 0; x + 1 < xs.size(); ++x) {
      if (xs[x + 1] - xs[x] < THINNEST) continue;
      for (std::size_t y = 0; y + 1 < ys.size(); ++y) {
        if (ys[y + 1] - ys[y] < THINNEST) continue;
        const Vec2 point((xs[x] + xs[x + 1]) / 2, (ys[y] + ys[y + 1]) / 2);
        if (coveredAt(point) || TouchArea::At(point) != under.area) continue;
        return Format("{0} takes a tap at {1:F1}, {2:F1} under the open {3}, in {4:F1} x {5:F1} of it left uncovered",
                      object.Path(), point.x, point.y, front->Name(), xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
      }
    }
  }
  return "";
}

// Whether what the objects draw together stands as a row centred on the screen: the room left of it and the room right
// of it differ by no more than `most`, and neither is gone. Empty for a centred row, else how it stands.
inline std::string OffCentre(const std::vector<Ref<SceneObject>>& objects, float most = 24) {
  std::optional<Rect> row;
  for (const Ref<SceneObject>& object : objects) {
    if (!object || !object->ActiveInHierarchy()) continue;
    for (const Ref<Widget>& widget : object->GetAllInChildren<Widget>()) {
      Rect shown;
      // A glow round a button is light, not a part of the row.
      if (widget->IsAdditive() || !DrawsSomething(*widget, shown)) continue;
      row = row ? Rect{glm::min(row->min, shown.min), glm::max(row->max, shown.max)} : shown;
    }
  }
  if (!row) return "nothing drawn to look at";
  const float left = row->min.x, right = Screen::SIZE.x - row->max.x;
  if (left < 1 || right < 1 || std::abs(left - right) > most) {
    return Format("the row stands {0:F0} from the left edge and {1:F0} from the right", left, right);
  }
  return "";
}

// The same of the home page's lower row: its three buttons and the battle button beside them.
inline std::string HomeRowOffCentre() {
  // A screen's test runs no pages.
  const Ref<SceneObject> page = PageManager::InstanceOrNull() ? PageManager::GetCurrentPageObject() : nullptr;
  if (!page) return "no page";
  return OffCentre({page->FindById("mainRoot"), page->FindById("homeBattleButton")});
}

// The buttons of the popup in front that stand out of its window, when code has moved them after the window was fitted
// round its content; the corner's close button stands on the edge by design. Empty for none.
inline std::string ButtonsOutOfTheWindow() {
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  const Ref<SceneObject> window = front ? front->FindDeep("Window") : Ref<SceneObject>();
  if (!window) return "no popup's window to look at";
  const Rect frame = Placement(*window).Bounds();
  for (const Ref<Button>& button : window->GetAllInChildren<Button>()) {
    const SceneObject& face = *button->Object();
    if (!face.ActiveInHierarchy() || face.Name() == "closeButton") continue;
    const Rect edges = Placement(face).Bounds();
    if (edges.Empty()) continue;
    if (edges.min.x < frame.min.x || edges.min.y < frame.min.y || edges.max.x > frame.max.x ||
        edges.max.y > frame.max.y) {
      return Format(
          "{0} stands out of {1}'s window, {2:F0},{3:F0} to {4:F0},{5:F0} beside {6:F0},{7:F0} to {8:F0},{9:F0}",
          face.Path(), front->Name(), edges.min.x, edges.min.y, edges.max.x, edges.max.y, frame.min.x, frame.min.y,
          frame.max.x, frame.max.y);
    }
  }
  return "";
}

}  // namespace olvane
