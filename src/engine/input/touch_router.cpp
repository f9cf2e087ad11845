#include "engine/input/touch_router.h"

#include <utility>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

PerRun<TouchRouter::Screen> screenNow;
PerRun<std::function<void()>> tellMissedTap;
PerRun<std::function<void(TouchRouter::KeptTapNews)>> tellKeptTap;

void TellKeptTap(TouchRouter::KeptTapNews news) {
  if (*tellKeptTap) (*tellKeptTap)(news);
}

Ref<SceneObject> ScreenNow() { return *screenNow ? (*screenNow)() : nullptr; }

// The area itself or the nearest one round it that passes the test.
template <class Test>
Ref<TouchArea> FirstOutward(const Ref<TouchArea>& from, const Test& test) {
  for (Ref<SceneObject> object = from ? from->Object() : nullptr; object; object = object->Parent()) {
    for (const Ref<TouchArea>& area : object->GetAll<TouchArea>()) {
      if (area->ActiveAndEnabled() && test(*area)) return area;
    }
  }
  return nullptr;
}

}  // namespace

void TouchRouter::SetScreen(Screen screen) { *screenNow = std::move(screen); }

void TouchRouter::SetTellMissedTap(std::function<void()> tell) { *tellMissedTap = std::move(tell); }

void TouchRouter::SetTellKeptTap(std::function<void(KeptTapNews)> tell) { *tellKeptTap = std::move(tell); }

void TouchRouter::Tell(const Ref<TouchArea>& area, const std::function<void(TouchListener&)>& news) {
  if (!area) return;
  const Ref<TouchArea> held = area;
  for (const std::shared_ptr<Component>& component : std::vector(held->Object()->OwnedComponents())) {
    auto* listener = dynamic_cast<TouchListener*>(component.get());
    // The area hears the end of its touch even when a handler has switched it off.
    if (!listener || !component->Alive() || !(component->Enabled() || held.Get() == component.get())) continue;
    try {
      news(*listener);
    } catch (...) {
      Log::Error(ErrorText(std::current_exception()) + " in a touch on " + std::string(component->Class().name));
    }
  }
}

void TouchRouter::Wheel(Vec2 position, Vec2 notches) {
  FirstOutward(TouchArea::At(position), [notches](TouchArea& area) { return area.OnWheel(notches); });
}

void TouchRouter::Press(Vec2 at) {
  const bool inWake = TouchArea::TakeTouchDown(at);
  const Ref<TouchArea> touched = inWake ? nullptr : TouchArea::At(at);
  // A touch that no cover keeps is the player's own next step, on the screen as it now stands: the taps that an
  // effect's cover kept were overtaken by it, and would open their windows under it.
  if (!inWake && !(touched && (touched->KeepsTaps() || touched->KeepsLastingTaps()))) {
    Drop([](const KeptTap& tap) { return !tap.forLasting; });
  }
  if (touched != Keyboard::Focused()) Keyboard::Focus(nullptr);
  pressed = touched;
  start = position = at;
  dragging = false;
  over = mayClick = true;
  TellPress(true);
}

void TouchRouter::Move(Vec2 to) {
  const Vec2 delta = to - std::exchange(position, to);
  if (!pressed) return;
  if (!pressed->ActiveAndEnabled()) return Cancel();
  if (!dragging) {
    if (glm::distance(start, position) <= DRAG_DISTANCE) return;
    BeginDrag();
  }
  Tell(pressed, [delta](TouchListener& listener) { listener.OnDrag(delta); });
  if (pressed) SetOver(pressed->Contains(position));
}

void TouchRouter::BeginDrag() {
  const Vec2 movement = position - start;
  const Ref<TouchArea> taker = FirstOutward(pressed, [movement](TouchArea& area) { return area.TakesDrag(movement); });
  if (taker && taker != pressed) {
    SetOver(false);
    TellPress(false);
    pressed = taker;
    over = true;
    TellPress(true);
  }
  dragging = true;
  mayClick = !taker;
  Tell(pressed, &TouchListener::OnDragStart);
}

void TouchRouter::Release() {
  const Ref<TouchArea> clicked = pressed && mayClick && TouchArea::At(position) == pressed ? pressed : nullptr;
  const bool wasTap = !dragging;
  Cancel();
  if (!clicked || !clicked->ActiveAndEnabled()) {
    if (wasTap && *tellMissedTap) (*tellMissedTap)();
    return;
  }
  const bool keeps = clicked->KeepsTaps();
  Ref<TouchArea> lasting;
  if (!keeps && clicked->KeepsLastingTaps()) {
    lasting = TouchArea::Beneath(position, clicked);
    if (lasting && !lasting->IsLasting()) lasting = nullptr;
  }
  clicked->Click();
  if (TouchArea::TapWasUsed()) return;
  if (keeps || lasting) Keep(position, lasting);
}

void TouchRouter::Keep(Vec2 at, const Ref<TouchArea>& target) {
  if (!kept.empty() && glm::distance(kept.back().at, at) <= SAME_PLACE) return;
  if (kept.size() >= MAX_KEPT_TAPS) return;
  kept.push_back({at, target, target != nullptr, ScreenNow()});
  TellKeptTap(KeptTapNews::Kept);
  ShowWhatTheyPress();
}

void TouchRouter::ShowWhatTheyPress() {
  // What lies under the cover changes while the tap waits (a window that closes as the effect starts), and the look
  // goes with it.
  for (KeptTap& tap : kept) {
    const Ref<TouchArea> now = tap.target ? tap.target : TouchArea::UnderCovers(tap.at);
    if (now == tap.shown) continue;
    const Ref<TouchArea> before = std::exchange(tap.shown, now);
    Unshow(before);
    if (now) now->ShowTapKept(true);
  }
}

template <class Test>
void TouchRouter::Drop(const Test& test) {
  std::vector<Ref<TouchArea>> shown;
  std::erase_if(kept, [&](const KeptTap& tap) {
    if (!test(tap)) return false;
    shown.push_back(tap.shown);
    return true;
  });
  for (const Ref<TouchArea>& area : shown) {
    Unshow(area);
    TellKeptTap(KeptTapNews::LetGo);
  }
}

void TouchRouter::Unshow(const Ref<TouchArea>& area) {
  // Another tap that still waits for it keeps it pressed.
  if (area && std::ranges::none_of(kept, [&area](const KeptTap& tap) { return tap.shown == area; })) {
    area->ShowTapKept(false);
  }
}

void TouchRouter::ForgetKeptTap() {
  Drop([](const KeptTap&) { return true; });
}

void TouchRouter::HandOnKeptTap() {
  // The taps that an effect's cover kept die with the screen they were made on: the next one was not where they were
  // aimed, though a control of it may lie at their point. A tap kept for a lasting control waits for it wherever.
  const Ref<SceneObject> screen = ScreenNow();
  const std::size_t before = kept.size();
  Drop([&screen](const KeptTap& tap) { return !tap.forLasting && tap.screen != screen; });
  if (kept.size() != before) freeSince = -1;
  ShowWhatTheyPress();
  if (kept.empty() || pressed) return;
  const double now = Clock::Time();
  const Ref<TouchArea> under = TouchArea::At(kept.front().at);
  // A wake over its point keeps it waiting, as a cover does: once it is gone, the point is the player's.
  if (TouchArea::InWake(kept.front().at) || (under && (under->KeepsTaps() || under->KeepsLastingTaps()))) {
    freeSince = -1;
    return;
  }
  if (freeSince < 0) freeSince = now;
  if (now - freeSince < SETTLE_SECONDS || now - lastHandedOn < SETTLE_SECONDS) return;
  const KeptTap tap = kept.front();
  kept.pop_front();
  Unshow(tap.shown);
  freeSince = -1;
  lastHandedOn = now;
  // A tap kept for a lasting control goes to it alone: a window opened over it, or a page without it, takes none. A
  // change of scene builds the footer again, and the new footer's control at the point is the one the player aimed at.
  const bool aimed = !tap.forLasting || tap.target == under || (!tap.target && under && under->IsLasting());
  TellKeptTap(under && aimed ? KeptTapNews::HandedOn : KeptTapNews::LetGo);
  if (under && aimed) under->Click();
}

void TouchRouter::Cancel() {
  if (dragging) Tell(pressed, &TouchListener::OnDragEnd);
  TellPress(false);
  pressed = nullptr;
  dragging = false;
}

void TouchRouter::SetOver(bool value) {
  if (std::exchange(over, value) != value) {
    Tell(pressed, value ? &TouchListener::OnDragOver : &TouchListener::OnDragOut);
  }
}

void TouchRouter::TellPress(bool down) {
  Tell(pressed, [down](TouchListener& listener) { listener.OnPress(down); });
}

}  // namespace olvane
