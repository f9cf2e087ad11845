/*
 * Describes a chat message and its links, words its time for display and finds its sender among
 * the guild members.
 */
#include "model/guild/guild_message.h"

#include "model/core/table.h"
#include "model/guild/guild_user.h"

namespace olvane {

RECORD(GuildMessage, EXTRAS(CreatedAt), COLUMNS(Id, Text, GuildId, UserId, StampId, DeletedAt), LINK(Stamp, StampId),
       LINK(User, UserId), LINK(Guild, GuildId));

// On 5 March, a message sent at 9:07 that day reads "9:07" and one from the day before "3/4 9:07".
std::string GuildMessage::TimeStringOf(DateTime createdAt) {
  return createdAt.ToString(createdAt.Date() == DateTime::Today() ? "H:mm" : "M/d H:mm");
}

// The type needs its namespace here, because inside the struct the plain name GuildUser means this
// method.
Rec<GuildUser> GuildMessage::GuildUser() const { return olvane::GuildUser::FirstBy("UserId", UserId); }

}  // namespace olvane
