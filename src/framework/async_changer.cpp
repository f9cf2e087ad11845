/*
 * Moves a number toward its goal by one step a frame. Init stores the report, by which Update
 * picks the number to run, and the duration; Aim sets the goal and a velocity; Advance then steps
 * and reports the value until it arrives, and ends the change in a later frame. Init has to come
 * first, since Aim divides by the duration and calls the report.
 */
#include "framework/async_changer.h"

#include <algorithm>
#include <cmath>
#include <concepts>

#include "base/numbers.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

template <class T>
T Narrowed(float value) {
  if constexpr (std::integral<T>) {
    return Truncate<T>(value);
  } else {
    return value;
  }
}

// Requires a goal other than the current value: for equal integers the clamp's bounds would be
// crossed. Advance tests this first.
template <class T>
T Stepped(T current, T goal, float step) {
  const float sum = static_cast<float>(current) + step;
  // The step's sign tells which side lies past the goal: from 95 to 100, a step of 12.5 gives
  // 107.5, so the result is 100.
  const bool passes = (step < 0 && sum < static_cast<float>(goal)) || (step > 0 && sum > static_cast<float>(goal));
  const T next = passes ? goal : Narrowed<T>(sum);
  // From 0 to 30 in 60 seconds the integer velocity is cut from 0.5 to 0, yet the clamp to 1..30
  // still moves the value by 1 a frame.
  if constexpr (std::integral<T>) {
    // Truncation and single precision can swallow a step, and the change would then never end.
    return goal > current ? std::clamp<T>(next, current + 1, goal) : std::clamp<T>(next, goal, current - 1);
  } else {
    return next;
  }
}

}  // namespace

DEFINE_COMPONENT(AsyncChanger, FIELDS(duration));

template <class T>
void AsyncChanger::Init(Number<T>& number, T initial, float seconds, Report<T> report, EndAction onEnd) {
  number.goal = number.current = initial;
  duration = seconds;
  number.report = std::move(report);
  number.report(Object(), initial);
  onEndChange = std::move(onEnd);
}

template <class T>
void AsyncChanger::Aim(Number<T>& number, T goal) {
  number.goal = goal;
  isChanging = true;
  // Measured from the current value, so a new goal in mid-run gets the full duration again: at 40,
  // a goal of 200 in 2 seconds gives 80 a second. The wider type keeps the difference of two
  // distant integers from overflowing.
  const auto distance = static_cast<float>(static_cast<long double>(goal) - number.current);
  number.velocity = Narrowed<T>(distance / duration);
  number.report(Object(), number.current);
}

template <class T>
void AsyncChanger::Jump(Number<T>& number, T value) {
  // Compared with the goal, not the current value: a jump to the goal of a running change leaves
  // it running.
  if (value == number.goal) return;
  number.goal = number.current = value;
  number.report(Object(), value);
}

template <class T>
void AsyncChanger::Advance(Number<T>& number) {
  if (number.goal != number.current) {
    const float seconds = Clock::DeltaTime();
    // While game time stands still the value must too, but Stepped would move an integer by at
    // least 1.
    if (seconds > 0) {
      number.current = Stepped(number.current, number.goal, seconds * static_cast<float>(number.velocity));
    }
    number.report(Object(), number.current);
  } else if (isChanging && onEndChange) {
    // Cleared before the call, so that an end action that sets a new goal does not have its change
    // marked as over.
    isChanging = false;
    onEndChange();
  }
}

void AsyncChanger::Update() {
  if (ChangeInt) {
    Advance(integer);
  } else if (ChangeLong) {
    Advance(wide);
  } else if (ChangeFloat) {
    Advance(real);
  }
}

void AsyncChanger::InitInt(int initial, float seconds, Report<int> report, EndAction onEnd) {
  Init(integer, initial, seconds, std::move(report), std::move(onEnd));
}

void AsyncChanger::SetValueInt(int value) {
  if (value != integer.goal) Aim(integer, value);
}

void AsyncChanger::SetValueIntForce(int value) { Aim(integer, value); }
void AsyncChanger::ChangeNow(int value) { Jump(integer, value); }

void AsyncChanger::InitLong(std::int64_t initial, float seconds, Report<std::int64_t> report, EndAction onEnd) {
  Init(wide, initial, seconds, std::move(report), std::move(onEnd));
}

void AsyncChanger::SetValueLong(std::int64_t value) {
  if (value != wide.goal) Aim(wide, value);
}

void AsyncChanger::ChangeNow(std::int64_t value) { Jump(wide, value); }

void AsyncChanger::InitFloat(float initial, float seconds, Report<float> report, EndAction onEnd) {
  Init(real, initial, seconds, std::move(report), std::move(onEnd));
}

void AsyncChanger::SetValueFloat(float value) {
  if (value != real.goal) Aim(real, value);
}

void AsyncChanger::SetValueFloatForce(float value) { Aim(real, value); }
void AsyncChanger::ChangeNow(float value) { Jump(real, value); }

}  // namespace olvane
