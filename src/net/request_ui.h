#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "net/loading_type.h"

namespace olvane {

// What a request needs of the screens above it. The application fills it.
class RequestUi {
 public:
  // Throws until `Use` has been called in this run.
  static RequestUi& Current();
  static void Use(std::unique_ptr<RequestUi> ui);

  virtual ~RequestUi() = default;

  // Holds the touch blocker until the hold is dropped, however many others hold it meanwhile.
  virtual std::shared_ptr<void> HoldBlocker() = 0;
  // Shows the indicator, with its mask, until the hold is dropped, however many others hold it meanwhile. One of
  // `LoadingType::None` holds nothing.
  virtual std::shared_ptr<void> HoldLoading(LoadingType type) = 0;

  // Each routine ends when its dialog has closed. The action may be empty.
  virtual Routine ShowAlertDialog(std::string message, std::function<void()> onClose) = 0;
  virtual Routine ShowAlertUpDateDialog(std::string message, std::function<void()> onDecide) = 0;

  // These force a refresh and use the transition. The first two add to the page history; the last clears it.
  virtual void GoTitlePage() = 0;
  virtual void GoMaintenancePage(const std::string& url) = 0;
  virtual void RestartAtTitlePage() = 0;
  virtual void HideCurrentPageWebView() = 0;

  // Every regular answer sets both.
  virtual void SetInReview(bool inReview) = 0;
  virtual void SetRestoreEnabled(bool enabled) = 0;
  // How long the server worked on a request; only reported while the debug console is on.
  virtual void SetXRuntime(const std::string& apiName, const std::string& seconds) = 0;
  // The store's, or empty.
  virtual std::string CountryCode() = 0;
};

}  // namespace olvane
