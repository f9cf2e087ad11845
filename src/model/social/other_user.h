#pragma once

#include "model/user/user.h"

namespace olvane {

struct UserMessage;

// A player as their profile is shown to another, with their relation to the viewer and the messages left for them.
struct OtherUser : Record<OtherUser, User> {
  bool Cheered = false;
  bool Faved = false;
  bool Blocked = false;
  int AtkDfnRank = 0;
  int UserInvited = 0;  // into the viewer's guild

  RecList<UserMessage> UserMessagesFromGuildMember;
  RecList<UserMessage> UserMessagesFromFriend;
  RecList<UserMessage> UserMessagesFromOther;
  RecList<UserMessage> FavedUserMessageList;
  RecList<UserMessage> UserMessagesAllKind;

  bool IsNotInvited() const { return UserInvited == 0; }
  bool IsInvited() const { return UserInvited == 1; }
  bool IsInvitedByGuildMember() const { return UserInvited == 2; }
};

}  // namespace olvane
