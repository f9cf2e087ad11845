/*
 * Sorts press, drag and frame events into long clicks and plain clicks. Both need
 * isLongClickStarted, which a press sets and a drag clears, so a press that was dragged gives
 * neither.
 */
#include "framework/long_clickable_button.h"

#include "base/wall_clock.h"

namespace olvane {

DEFINE_COMPONENT(LongClickableButton);

void LongClickableButton::StartLongClick() {
  if (!IsUsable() || isLongClickStarted) return;
  isLongClickStarted = true;
  startTime = WallClock::Monotonic();
}

void LongClickableButton::OnLongClick() {
  if (!IsArmed()) return;
  Raise(onLongClick);
  CancelLongClick();
}

void LongClickableButton::OnPress(bool down) {
  Base::OnPress(down);
  // A release passes here too. After a long click has disarmed the button it arms it again, so the
  // click that follows gets through; after a drag it only clears isMoved.
  if (!std::exchange(isMoved, false)) StartLongClick();
  // A release arms it only for the click that follows at once; left armed, it would fire with no finger on it.
  isReleased = !down;
}

void LongClickableButton::OnClick() {
  if (!IsArmed()) return;
  Base::OnClick();
  CancelLongClick();
}

void LongClickableButton::OnDragOut() {
  Base::OnDragOut();
  NoteMove();
}

void LongClickableButton::OnDragOver() {
  Base::OnDragOver();
  NoteMove();
}

void LongClickableButton::NoteMove() {
  CancelLongClick();
  isMoved = true;
}

void LongClickableButton::Update() {
  constexpr auto LONG_CLICK_TICKS = static_cast<std::int64_t>(LONG_CLICK_SECONDS * 10'000'000.0f);
  if (std::exchange(isReleased, false)) CancelLongClick();
  if (isLongClickStarted && (WallClock::Monotonic() - startTime).Ticks() > LONG_CLICK_TICKS) OnLongClick();
}

void LongClickableButton::OnDisable() {
  Base::OnDisable();
  CancelLongClick();
  // A mark left from a drag would keep the next press from arming the button.
  isMoved = false;
}

}  // namespace olvane
