#pragma once

#include <functional>
#include <memory>
#include <string>

namespace olvane {

// The device's own sign-in to Twitter.
class TwitterBridge {
 public:
  struct Handlers {
    std::function<void()> onInitialized;
    std::function<void()> onAuthenticated;
    std::function<void()> onPosted;
    std::function<void()> onPostFailed;
  };

  // The desktop form, which contacts nobody and lets every sign-in pass, unless `Use` has put another in its place.
  static TwitterBridge& Current();
  static void Use(std::unique_ptr<TwitterBridge> bridge);

  virtual ~TwitterBridge() = default;

  virtual void Init(const std::string& consumerKey, const std::string& consumerSecret, Handlers handlers) = 0;
  virtual bool IsAuthorized() const = 0;
  virtual void Authenticate() = 0;
};

}  // namespace olvane
