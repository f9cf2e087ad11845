/*
 * On a tap, settles an event name and a button name and hands both to the run's tracker.
 */
#include "framework/track_button_click.h"

#include "base/format.h"
#include "base/per_run.h"
#include "framework/text_operations.h"
#include "framework/transform_util.h"

namespace olvane {
namespace {

PerRun<std::unique_ptr<TrackButtonClick::Tracker>> installedTracker;

}  // namespace

DEFINE_COMPONENT(TrackButtonClick, FIELDS(isTrack, customEventName, customButtonName));

void TrackButtonClick::SetTracker(std::unique_ptr<Tracker> value) { *installedTracker = std::move(value); }

void TrackButtonClick::OnClick() {
  Tracker* tracker = installedTracker->get();
  if (!isTrack || !tracker) return;
  std::string eventName = customEventName;
  if (eventName.empty()) {
    const std::optional<std::string> page = tracker->CurrentPageClassName();
    // Without a page there is no name to build, so the tap goes unreported; a custom event name
    // needs no page. A class HomePage gives "page/home_page/click".
    if (!page) return;
    eventName = Format("page/{0}/click", KsCommon::CamelToSnake(*page));
  }
  tracker->ReportButtonEvent(eventName, customButtonName.empty() ? TransformUtil::GetPath(Object()) : customButtonName);
}

}  // namespace olvane
