/*
 * Names message rows for sorting and keeps the last checked id of each received kind.
 */
#include "social/messages/message_kind.h"

#include <limits>

#include "base/format.h"
#include "model/preferences/setting_social.h"

namespace olvane {

using Saved = Setting::MesseageComment;

// A higher id gives a smaller number, and the fixed width makes text order follow it: id 9 ends in
// 5798 and sorts before id 5, ending in 5802. Ids must not be negative, or the subtraction
// overflows.
std::string MessageRowName(std::int64_t messageId) {
  return Format("01_Comment_{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - messageId);
}

std::int64_t LastCheckedMessageId(MESSAGE_KIND kind) {
  switch (kind) {
    case MESSAGE_KIND::Guild: return Saved::LastCheckedGuildMemberMessageId();
    case MESSAGE_KIND::Friend: return Saved::LastCheckedFriendMemberMessageId();
    // Fav and None would land here too.
    default: return Saved::LastCheckedOtherMemberMessageId();
  }
}

void SaveLastCheckedMessageId(MESSAGE_KIND kind, std::int64_t id) {
  switch (kind) {
    case MESSAGE_KIND::Guild: return Saved::SetLastCheckedGuildMemberMessageId(id);
    case MESSAGE_KIND::Friend: return Saved::SetLastCheckedFriendMemberMessageId(id);
    default: return Saved::SetLastCheckedOtherMemberMessageId(id);
  }
}

}  // namespace olvane
