#include <fmt/format.h>

#include <sstream>

#include "base/per_run.h"
#include "base/text.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace olvane {
namespace {

constexpr char PLANS_KEY[] = "Desktop.Notifications";
constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;
// One that fell due longer ago than this, while the game was closed, is no longer news.
constexpr std::int64_t FRESH_SECONDS = 60;

// Keeps the plans in the preferences, a line each. There is no push service, so the token only names the platform.
class DesktopNotifications final : public Notifications {
 public:
  DesktopNotifications() {
    std::istringstream lines(Preferences::GetString(PLANS_KEY));
    for (Planned plan; lines >> plan.id >> plan.fireAt >> plan.isRepeat >> plan.message;) {
      plan.message = PercentDecode(plan.message.substr(1));
      plans.push_back(plan);
    }
  }

  void Schedule(const Planned& notification) override {
    Erase(notification.id);
    plans.push_back(notification);
    Save();
  }

  void Cancel(int id) override {
    if (Erase(id)) Save();
  }

  void DeleteAllPast(std::int64_t now) override { TakeDue(now); }
  std::vector<Planned> Pending() override { return plans; }

  std::vector<std::string> TakeDue(std::int64_t now) override {
    std::vector<std::string> messages;
    bool changed = false;
    for (Planned& plan : plans) {
      if (plan.fireAt > now) continue;
      changed = true;
      if (now - plan.fireAt <= FRESH_SECONDS) messages.push_back(plan.message);
      if (plan.isRepeat) plan.fireAt += ((now - plan.fireAt) / DAY_SECONDS + 1) * DAY_SECONDS;
    }
    std::erase_if(plans, [&](const Planned& plan) { return plan.fireAt <= now; });
    if (changed) Save();
    return messages;
  }

  void RequestPushToken(std::function<void(std::string)> onToken) override { onToken("desktop"); }

 private:
  bool Erase(int id) {
    return std::erase_if(plans, [&](const Planned& plan) { return plan.id == id; }) > 0;
  }

  // The colon keeps an empty message a word.
  void Save() const {
    std::string text;
    for (const Planned& plan : plans) {
      text += fmt::format("{} {} {:d} :{}\n", plan.id, plan.fireAt, plan.isRepeat, PercentEncode(plan.message));
    }
    Preferences::SetString(PLANS_KEY, text);
  }

  std::vector<Planned> plans;
};

PerRun<std::unique_ptr<Notifications>> current;

}  // namespace

Notifications& Notifications::Current() {
  if (!*current) *current = std::make_unique<DesktopNotifications>();
  return **current;
}

void Notifications::Use(std::unique_ptr<Notifications> notifications) { *current = std::move(notifications); }

}  // namespace olvane
