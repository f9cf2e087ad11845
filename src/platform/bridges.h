#pragma once

#include <string>

// The URL with which the app was opened.
namespace olvane::Scheme {

std::string GetScheme();
// "noData" when the app was opened without a URL, and "noHost" when that has no host.
std::string GetHost();
bool hasHostValue();

}  // namespace olvane::Scheme

// Only iOS lets the player forbid notifications, or counts them on the app's icon.
namespace olvane::IOSNotification {

inline bool IsNotificationPermitted() { return true; }
inline void OpenAppSettingPage() {}
inline void CleanIconBadge() {}

}  // namespace olvane::IOSNotification

namespace olvane::SupportUtil {

inline bool IsShowHomeBgEffect() { return false; }

}  // namespace olvane::SupportUtil
