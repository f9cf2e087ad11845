#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/player_text.h"

namespace olvane::SearchGreeting {

// A dialog whose decide button greets the player: after an application, the guild's master; after a scout, the
// scouted player. What it reports is done, so its other button only closes, and says so.
void ShowDialog(const std::string& message, std::int64_t userId, const PlayerText& label);
void ShowDialog(const std::string& message, std::function<void()> greet);

}  // namespace olvane::SearchGreeting
