#pragma once

#include <cstdint>
#include <string>

#include "base/player_text.h"

namespace olvane::SearchGreeting {

// A dialog whose decide button greets the player: after an application, the guild's master; after a scout, the
// scouted player.
void ShowDialog(const std::string& message, std::int64_t userId, const PlayerText& label);

}  // namespace olvane::SearchGreeting
