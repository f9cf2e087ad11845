#include "base/text.h"
#include "engine/scene/component.h"
#include "framework/date_time_util.h"
#include "platform/notifications.h"
#include "shell/application/application_util.h"

namespace olvane {
namespace {

// Starts the delivery of local notifications. A desktop shows those that fall due as toasts.
class CallJavaCode : public Component {
  COMPONENT(CallJavaCode, Component);

  void Start() override { LocalNotification(); }

  Routine LocalNotification() {
    while (true) {
      co_await RealSeconds(1);
      const std::vector<std::string> messages = Notifications::Current().TakeDue(DateTimeUtil::NowUnixTime());
      if (!messages.empty()) ApplicationUtil::DispToast(Join("\n", messages));
    }
  }
};
DEFINE_COMPONENT(CallJavaCode);

}  // namespace
}  // namespace olvane
