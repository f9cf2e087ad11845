/*
 * Registers the message's columns and judges its age by calendar day.
 */
#include "model/social/user_message.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

RECORD(UserMessage, EXTRAS(AtTime, Faved),
       COLUMNS(UserGachap, FromUserGachap, Id, At, Text, UserId, FromUserId, DeletedAt), LINK(User, UserId),
       LINK(FromUser, FromUserId));

// A message left at 23:59 is no longer today's at 00:00, a minute later.
bool UserMessage::IsTodayMessage() const { return At.Date() == Times::Now().Date(); }

}  // namespace olvane
