#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace olvane {

// The device's notification services. Times are Unix seconds.
class Notifications {
 public:
  struct Planned {
    int id = 0;
    std::int64_t fireAt = 0;
    std::string message;
    // Daily.
    bool isRepeat = false;
  };

  // The desktop form, unless `Use` has put another in its place for this run.
  static Notifications& Current();
  static void Use(std::unique_ptr<Notifications> notifications);

  virtual ~Notifications() = default;

  // Replaces one of the same id. Plans outlive the run.
  virtual void Schedule(const Planned& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void DeleteAllPast(std::int64_t now) = 0;
  virtual std::vector<Planned> Pending() = 0;
  // The messages that have just fallen due, on a device that leaves showing them to the game.
  virtual std::vector<std::string> TakeDue(std::int64_t now) = 0;

  // Reports the first push token, once. A device whose push service is out of order tells the player so instead.
  virtual void RequestPushToken(std::function<void(std::string)> onToken) = 0;
};

}  // namespace olvane
