/*
 * Counts the shown number toward its goal at a speed fixed when the goal is set, rewriting the
 * label after each step.
 */
#include "shell/labels/async_current_max_label.h"

#include "engine/scene/clock.h"
#include "engine/widgets/label.h"

namespace olvane {

DEFINE_COMPONENT(AsyncCurrentMaxLabel, FIELDS(Duration, Manual));

void AsyncCurrentMaxLabel::SetValue(int value) {
  if (value == goalValue) return;
  goalValue = value;
  const double wanted = Duration > 0 ? std::abs(value - current) / Duration : INT32_MAX;
  // From 0 to 100 in 0.5 seconds gives 200 a second. A speed cut down to 0 would never arrive,
  // hence at least 1.
  velocity = static_cast<int>(std::clamp<double>(wanted, 1, INT32_MAX));
}

void AsyncCurrentMaxLabel::SetMax(int value) {
  if (value == max) return;
  max = value;
  Show();
}

Ref<Label> AsyncCurrentMaxLabel::GetLabel() const { return Get<Label>(); }

void AsyncCurrentMaxLabel::ManualUpdate() {
  if (current == goalValue) return;
  const double step = static_cast<double>(Clock::DeltaTime()) * velocity;
  // Lands exactly on the goal once it is within a step, so the equality test above can end the
  // count.
  current = std::clamp<double>(goalValue, current - step, current + step);
  Show();
}

void AsyncCurrentMaxLabel::Update() {
  if (!Manual) ManualUpdate();
}

void AsyncCurrentMaxLabel::Show() { GetLabel()->SetText(fmt::format("{} / {}", static_cast<int>(current), max)); }

}  // namespace olvane
