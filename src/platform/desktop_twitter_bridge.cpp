/*
 * Stands in for Twitter on the desktop: signing in succeeds at once, and the bridge is made on
 * first use unless Use has set another.
 */
#include "base/per_run.h"
#include "platform/twitter_bridge.h"

namespace olvane {
namespace {

class DesktopTwitterBridge final : public TwitterBridge {
  void Init(const std::string&, const std::string&, Handlers value) override {
    // Stored before the call below, whose handler may already lead to Authenticate.
    handlers = std::move(value);
    handlers.onInitialized();
  }

  bool IsAuthorized() const override { return authorized; }

  void Authenticate() override {
    authorized = true;
    if (handlers.onAuthenticated) handlers.onAuthenticated();
  }

  Handlers handlers;
  bool authorized = false;
};

PerRun<std::unique_ptr<TwitterBridge>> current;

}  // namespace

TwitterBridge& TwitterBridge::Current() {
  if (!*current) *current = std::make_unique<DesktopTwitterBridge>();
  return **current;
}

void TwitterBridge::Use(std::unique_ptr<TwitterBridge> bridge) { *current = std::move(bridge); }

}  // namespace olvane
