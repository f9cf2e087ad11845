/*
 * Registers OtherUser as a User with the relation to the viewer and the message lists added.
 */
#include "model/social/other_user.h"

#include "model/core/table.h"
#include "model/social/user_message.h"

namespace olvane {

RECORD(OtherUser, EXTRAS(Cheered, Faved, Blocked, AtkDfnRank, UserInvited, UserMessagesFromGuildMember,
                         UserMessagesFromFriend, UserMessagesFromOther, FavedUserMessageList, UserMessagesAllKind));

}  // namespace olvane
