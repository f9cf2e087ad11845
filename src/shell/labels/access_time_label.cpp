#include "shell/labels/access_time_label.h"

#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "framework/time_texts.h"
#include "framework/times.h"

namespace olvane {
namespace {

// The text changes once a minute at most: a second is soon enough to follow it.
constexpr float REFRESH_EVERY = 1.0f;

}  // namespace

DEFINE_COMPONENT(AccessTimeLabel);

void AccessTimeLabel::Show(Label& label, DateTime time) {
  const Ref<AccessTimeLabel> follower = label.Object()->GetOrAdd<AccessTimeLabel>();
  follower->time = time;
  follower->Refresh();
}

void AccessTimeLabel::Update() {
  sinceRefresh += Clock::RealDeltaTime();
  if (sinceRefresh >= REFRESH_EVERY) Refresh();
}

void AccessTimeLabel::Refresh() {
  sinceRefresh = 0;
  const Ref<Label> label = Get<Label>();
  const std::string text = Extentions::ToAccessTimeString(time, Times::Now());
  if (label && label->Text() != text) label->SetText(text);
}

}  // namespace olvane
