#pragma once

#include <cstdint>
#include <string>

namespace olvane {

// The kinds of messages on a profile: by sender on one's own, all together on another's.
enum class MESSAGE_KIND { Guild = 0, Friend = 1, Other = 2, Fav = 3, None = 4 };

// Rows are named so that the table, which orders by name, puts the newest first.
std::string MessageRowName(std::int64_t messageId);

// The newest message of a received kind that the player has looked at; 0 before the first.
std::int64_t LastCheckedMessageId(MESSAGE_KIND kind);
void SaveLastCheckedMessageId(MESSAGE_KIND kind, std::int64_t id);

}  // namespace olvane
