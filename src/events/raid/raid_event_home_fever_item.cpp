/*
 * Shows one fever slot's remaining share as a gauge with a countdown, and fades its balloon in
 * while the slot is pressed.
 */
#include "events/raid/raid_event_home_fever_item.h"

#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/time_texts.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventHomeFeverItem, ACTIONS(OnPress));

void RaidEventHomeFeverItem::UpdateGauge(TimeSpan remaining, TimeSpan full) {
  // A length under one tick gives an empty gauge instead of a division by zero; 15 minutes left of
  // 60 fill 0.25.
  const double share =
      full.Ticks() >= 1 ? static_cast<double>(remaining.Ticks()) / static_cast<double>(full.Ticks()) : 0.0;
  gaugeValue->SetFillAmount(static_cast<float>(share));
  timeLabel->SetText("あと " + KsCommon::RemainTimeFormatMSorZero(remaining));
}

void RaidEventHomeFeverItem::SetInfo(const std::string& text) { longTapBalloonLabel->SetText(text); }

void RaidEventHomeFeverItem::OnPress(bool pressed) {
  TweenAlpha::Begin(longTapBalloonRoot, BALLOON_FADE_SECONDS, pressed ? 1.f : 0.f);
}

}  // namespace olvane
