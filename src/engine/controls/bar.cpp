/*
 * Draws the share as the fill's width between the insets, and raises `onChange` after drawing, for
 * a changed value only.
 */
#include "engine/controls/bar.h"

#include <algorithm>
#include <cmath>

namespace olvane {

DEFINE_COMPONENT(Bar, FIELDS(inset), PROPERTY("value", Value, SetValue));

void Bar::SetValue(float share) {
  share = std::isnan(share) ? 0 : std::clamp(share, 0.0f, 1.0f);
  if (share == value) return;
  value = share;
  ShowValue();
  onChange(value);
}

void Bar::ShowValue() {
  if (!fill) return;
  const float width = std::max(Right() - Left(), 0.0f) * value;
  // With its pivot at the left edge, the fill widens to the right.
  fill->SetPivot({0, fill->Pivot().y});
  fill->SetLocalX(Left());
  fill->SetWidth(width);
  if (thumb) thumb->SetLocalX(Left() + width);
}

}  // namespace olvane
