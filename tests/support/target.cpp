/*
 * Finds objects in the live scene tree by what a test calls them, and works out where a finger
 * could press them. Matches walks the active objects, filters them by name and ancestor, narrows
 * them to those near a landmark, sorts them into reading order and picks by index last. Sight then
 * takes one object, finds the control that it stands for and probes points on its visible part
 * until a touch lands on that control, or says what is in the way.
 */
#include "tests/support/target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// An inactive object hides its whole subtree, while a match does not end the descent, so an object
// and its child can both be found.
template <class Test>
void Collect(const std::vector<std::shared_ptr<SceneObject>>& objects, const Test& test, Objects& found) {
  for (const auto& object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    if (test(*object)) found.emplace_back(object.get());
    Collect(object->OwnedChildren(), test, found);
  }
}

bool IsCalled(const SceneObject& object, const std::string& name) {
  return object.Id() == name || object.Name() == name || object.Name() == name + "(Clone)";
}

bool IsInside(const SceneObject& object, const std::string& parent) {
  return object.Parent() && (IsCalled(*object.Parent(), parent) || IsInside(*object.Parent(), parent));
}

// Of `candidates`, those in the smallest subtree that also holds one of `landmarks`.
Objects NearestTo(Objects landmarks, const Objects& candidates) {
  // Each round lifts the landmarks by one parent. A label in a row holds no button itself, but the
  // row does, so the row's button is found before those of other rows. Landmarks lifted past a
  // root are dropped, which ends the loop.
  while (!landmarks.empty()) {
    Objects near = candidates;
    std::erase_if(near, [&](const auto& candidate) {
      return std::ranges::none_of(landmarks, [&](const auto& around) { return candidate->IsWithin(*around); });
    });
    if (!near.empty()) return near;
    for (Ref<SceneObject>& landmark : landmarks) landmark = landmark->Parent();
    std::erase(landmarks, Ref<SceneObject>());
  }
  return {};
}

// Heights are rounded to bands of 8, so that slight offsets do not break a line: middles at y 100
// and 103 both give -13 and are ordered by x, while 96 gives -12 and comes after them.
std::pair<long, long> ReadingOrder(const Ref<SceneObject>& object) {
  constexpr float SAME_LINE = 8;
  const Vec2 middle = Placement(*object).Bounds().Center();
  return {std::lround(-middle.y / SAME_LINE), std::lround(middle.x)};
}

// An object with no box of its own is a point.
Rect VisiblePart(const SceneObject& object) {
  const Placement placement(object);
  const Rect bounds = placement.Bounds();
  return (object.Box().Empty() ? Rect{bounds.min - 1.0f, bounds.max + 1.0f} : bounds).Intersect(placement.Clip());
}

// A button around the object goes before an area inside it, and any other area around comes last.
// A list is not returned as the control of a row in it.
Ref<TouchArea> ControlOf(const SceneObject& object) {
  if (const Ref<TouchArea> own = object.Get<TouchArea>()) return own;
  const Ref<TouchArea> around = object.GetInParent<TouchArea>();
  if (around.As<Button>()) return around;
  const Ref<TouchArea> inside = object.GetInChildren<TouchArea>();
  if (inside) return inside;
  return around.As<ScrollView>() ? nullptr : around;
}

// The middle first, then points all over it, for something that is partly covered.
std::vector<Vec2> PointsIn(const Rect& area) {
  std::vector<Vec2> points;
  // The middle has to stay first: when no point works, AccessTo names the cover that it finds
  // there.
  for (const float y : {0.5f, 0.15f, 0.85f, 0.03f, 0.97f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) points.push_back(area.min + area.Size() * Vec2(x, y));
  }
  return points;
}

}  // namespace

Target::Target(const Ref<SceneObject>& object) : key(object->Path()), only(object) {}

Target Target::Nth(int index) const {
  Target narrowed = *this;
  narrowed.nth = index;
  return narrowed;
}

Target Target::In(std::string parent) const {
  Target narrowed = *this;
  narrowed.within = std::move(parent);
  return narrowed;
}

Target Target::Beside(std::string text) const {
  Target narrowed = *this;
  narrowed.beside = std::move(text);
  return narrowed;
}

Target Target::Whole() const {
  Target narrowed = *this;
  narrowed.whole = true;
  return narrowed;
}

bool Target::Names(const SceneObject& object, bool partly) const {
  if (only) return *only == &object;
  if (IsCalled(object, key)) return true;
  // An object with a sprite is settled here, and a label on it is not read.
  if (const Ref<Sprite> sprite = object.Get<Sprite>()) return sprite->Enabled() && sprite->SpriteName() == key;
  const Ref<Label> label = object.Get<Label>();
  if (!label || !label->Enabled()) return false;
  // Without line breaks, a caption matches however it is wrapped.
  const std::string text = Replace(label->PlainText(), "\n", ""), wanted = Replace(key, "\n", "");
  return partly && !whole ? Contains(text, wanted) : text == wanted;
}

Objects Target::Matches(bool partly) const {
  Objects found;
  const auto fits = [&](const SceneObject& object) {
    return Names(object, partly) && (within.empty() || IsInside(object, within));
  };
  Collect(World::Roots(), fits, found);
  // The landmark may be part of a longer text, even when the target itself must match in full.
  if (!beside.empty()) found = NearestTo(Target(beside).Matches(true), found);
  found = Seq::OrderBy(found, ReadingOrder);
  if (!nth) return found;
  return *nth < std::ssize(found) ? Objects{found[*nth]} : Objects();
}

std::string Target::ToString() const {
  std::string text = fmt::format("\"{}\"", key);
  if (nth) text += fmt::format(" no. {}", *nth);
  if (!within.empty()) text += fmt::format(" in \"{}\"", within);
  if (!beside.empty()) text += fmt::format(" beside \"{}\"", beside);
  if (whole) text += " (whole)";
  return text;
}

bool Sight::Shows(const SceneObject& object) {
  constexpr float FAINTEST = 0.05f;
  const Ref<Label> label = object.Get<Label>();
  // Both fade the label: 0.2 from the placement and 0.2 from its colour give 0.04, too faint to
  // count.
  const float alpha = Placement(object).Alpha() * (label ? label->GetColor().a : 1);
  return object.ActiveInHierarchy() && alpha >= FAINTEST && !VisiblePart(object).Empty();
}

Sight::Access Sight::AccessTo(const SceneObject& object) {
  if (!Shows(object)) return {.obstacle = "is out of view or faded out"};
  const Ref<TouchArea> control = ControlOf(object);
  const Ref<Button> button = control.As<Button>();
  if (button && !button->Interactable()) return {.obstacle = "is a disabled button"};
  if (control && !control->Enabled()) return {.obstacle = "has its touch area switched off"};

  const bool holdsControl = control && control->Object()->IsWithin(object);
  // When the object holds its control the points are taken on the control, otherwise on the
  // object, such as a caption on its button.
  const std::vector<Vec2> points = PointsIn(VisiblePart(holdsControl ? *control->Object() : object));
  for (const Vec2 point : points) {
    const Ref<TouchArea> touched = TouchArea::At(point);
    if (!touched) continue;
    // A list is worked through whatever lies in it, and a caption may lie over a button without being part of it.
    const bool inList = control.As<ScrollView>() && touched->Object()->IsWithin(object);
    const bool underCaption = touched.As<Button>() && !control.As<Button>() && object.Parent() &&
                              touched->Object()->IsWithin(*object.Parent()) &&
                              Placement(*touched->Object()).Order() < Placement(object).Order();
    if (touched == control || inList || (underCaption && touched.As<Button>()->Interactable())) return {point};
  }
  const Ref<TouchArea> cover = TouchArea::At(points.front());
  if (!cover || object.IsWithin(*cover->Object())) return {.obstacle = "takes no touches"};
  return {.obstacle = fmt::format("is covered by {} ({})", cover->Object()->Path(), cover->Object()->Place())};
}

}  // namespace olvane
