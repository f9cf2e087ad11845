#pragma once

#include <functional>

namespace olvane::RaidEventGuard {

// Each sends the player home once the raid event has ended, and then calls `onLeft`. While it runs they do nothing.
void GoHomeWhenNotOpened(std::function<void()> onLeft = {});
void GoHomeWhenNotOpenedShowDialog(std::function<void()> onLeft = {});

}  // namespace olvane::RaidEventGuard
