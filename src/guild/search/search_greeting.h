#pragma once

#include <cstdint>
#include <string>

namespace olvane::SearchGreeting {

// A dialog whose decide button greets the player: after an application, the guild's master; after a scout, the
// scouted player.
void ShowDialog(const std::string& message, std::int64_t userId, const std::string& label);

}  // namespace olvane::SearchGreeting
