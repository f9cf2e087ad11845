#include "net/app_version.h"

#include "base/format.h"
#include "base/text.h"
#include "net/local_setting.h"
#include "platform/device.h"

namespace olvane {

std::string ApplicationUtil::GetAppVersion() {
  // What the server takes for a version that never needs an update.
  constexpr const char* UPDATE_EXEMPT_VERSION = "1.10.0";
  return LocalSetting::GetIgnoreUpdateToStore() ? UPDATE_EXEMPT_VERSION : Device::Current().AppVersion();
}

int ApplicationUtil::ConvertCompareInteger(std::string_view version) {
  const std::vector<std::string> parts = Split(version, '.');
  return ParseInt(Format("{0}{1:D2}{2:D2}", ParseInt(parts.at(0)), ParseInt(parts.at(1)), ParseInt(parts.at(2))));
}

}  // namespace olvane
