#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/touch_listener.h"
#include "engine/scene/component.h"

namespace olvane {

// Reports the taps on its object's button to usage analytics.
class TrackButtonClick : public Component, public TouchListener {
  COMPONENT(TrackButtonClick, Component);

 public:
  // What it needs of the pages and of analytics.
  class Tracker {
   public:
    virtual ~Tracker() = default;
    // The class of the current page's component, if there is one.
    virtual std::optional<std::string> CurrentPageClassName() const = 0;
    virtual void ReportButtonEvent(const std::string& eventName, const std::string& buttonName) = 0;
  };

  // For this run. Nothing is reported without one.
  static void SetTracker(std::unique_ptr<Tracker> value);

  void OnClick() override;

  bool isTrack = true;
  // When empty: "page/<page>/click", and the object's path.
  std::string customEventName;
  std::string customButtonName;
};

}  // namespace olvane
