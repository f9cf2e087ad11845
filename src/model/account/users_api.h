#pragma once

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct BlockUser;
struct FavUser;
struct OtherUser;
struct UserHello;
struct UserDeck;
struct UserMessage;
struct UserSummary;

// The server's paths about other players, and the steps that register a new one.
struct UsersApi {
  // The answer of `Show` and of `Find`: the player, or none when no player has that id or code.
  struct UserAnswer : Record<UserAnswer> {
    Rec<OtherUser> User;
  };
  // The answer of `Find`, read as a player to greet or follow.
  struct FavUserAnswer : Record<FavUserAnswer> {
    Rec<FavUser> User;
  };
  // The answer of `UserSummary`.
  struct UserSummaryAnswer : Record<UserSummaryAnswer> {
    Rec<olvane::UserSummary> UserSummary;
  };
  // The answer of `MyBlocks`.
  struct MyBlocksAnswer : Record<MyBlocksAnswer> {
    RecList<BlockUser> MyBlocks;
  };
  // The answer of `Hello`: the greeting, none for one already given today, and what it brought.
  struct HelloAnswer : Record<HelloAnswer> {
    Rec<UserHello> Hello;
    int CommentGachap = 0;
    int NotYetComments = 0;
  };
  // The answer of the `UserMessages…` requests: the messages to the player, or for `UserMessagesFav…` those kept.
  struct UserMessagesAnswer : Record<UserMessagesAnswer> {
    RecList<UserMessage> UserMessages;
    RecList<UserMessage> FavedUserMessageList;
  };
  // The answer of `HelloAll`: a greeting for each player greeted.
  struct HelloAllAnswer : Record<HelloAllAnswer> {
    RecList<UserHello> Hellos;
    int CommentGachap = 0;
    int NotYetComments = 0;
  };

  enum class OSType { Ios = 1, And, AuMarket, Amazon };
  NESTED_ENUM(SickKind, Guild, Fresh);

  // The answer of `TutorialStart2`: the new player's key.
  struct TutorialStartAnswer : Record<TutorialStartAnswer> {
    std::optional<std::string> Key;
  };
  static Request TutorialStart2(OSType osType, OnSuccess ok = {}, OnError fail = {});
  static Request TutorialAssignInitialCard(OnSuccess ok = {}, OnError fail = {});
  static Request RegisterUser(const std::string& label, const std::string& inviteCode, OnSuccess ok = {},
                              OnError fail = {});
  static Request FinishTutorial2(OnSuccess ok = {}, OnError fail = {});
  static Request SettingForTutorialFinish2(bool isDragonBattleTutorialFinished, OnSuccess ok = {}, OnError fail = {});

  static Request Find(const std::string& inviteCode, OnSuccess ok = {}, OnError fail = {});
  static Request TrySearch(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request Show(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  // The answer of `UsedDeck`: the deck that the player uses, or none.
  struct UsedDeckAnswer : Record<UsedDeckAnswer> {
    Rec<olvane::UserDeck> UserDeck;
  };
  static Request UsedDeck(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request UserSummary(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request Sicks(SickKind kind, OnSuccess ok = {}, OnError fail = {});

  static Request Hello(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request HelloAll(const std::vector<std::int64_t>& userIds, OnSuccess ok = {}, OnError fail = {});
  static Request Cheer(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request CheerAll(const std::vector<std::int64_t>& userIds, OnSuccess ok = {}, OnError fail = {});
  static Request MyCheersCountToday(OnSuccess ok = {}, OnError fail = {});
  static Request Follow(std::int64_t userId, bool isSilent, OnSuccess ok = {}, OnError fail = {});
  static Request RemoveFollow(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request BlockUser(std::int64_t targetUserId, OnSuccess ok = {}, OnError fail = {});
  static Request UnblockUser(std::int64_t targetUserId, OnSuccess ok = {}, OnError fail = {});
  static Request MyBlocks(OnSuccess ok = {}, OnError fail = {});
  static Request BlockMe(int targetUserId, OnSuccess ok = {}, OnError fail = {});

  static Request UserMessages(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFromGuildMember(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFromFriend(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFromOther(std::int64_t userId, OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFavProfile(int index, int count, OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFavHome(OnSuccess ok = {}, OnError fail = {});
  static Request UserMessagesFav(std::int64_t userMessageId, OnSuccess ok = {}, OnError fail = {});
  static Request DestroyFavMessages(std::int64_t userMessageId, OnSuccess ok = {}, OnError fail = {});
  static Request DestroyMessages(std::int64_t userId, const std::vector<std::int64_t>& messageIds, OnSuccess ok = {},
                                 OnError fail = {});
  static Request PostMessage(std::int64_t toUserId, const std::string& text, OnSuccess ok = {}, OnError fail = {});
  static Request PostMessageAll(const std::vector<std::int64_t>& toUserIds, const std::string& text, OnSuccess ok = {},
                                OnError fail = {});
  static Request DestroyNews(int kind, OnSuccess ok = {}, OnError fail = {});

  static Request AddPotentialPoint(int userPotentialId, int point, OnSuccess ok = {}, OnError fail = {});
  static Request ResetPotentialPoint(OnSuccess ok = {}, OnError fail = {});
  static Request RecoverApByPower(OnSuccess ok = {}, OnError fail = {});

  // The answer of `GetPinCodeURL`: the page where the player is given the pin code, if the server says.
  struct PinCodeUrlAnswer : Record<PinCodeUrlAnswer> {
    std::optional<std::string> PinCodeUrl;
  };
  static Request GetPinCodeURL(OnSuccess ok = {}, OnError fail = {});
  static Request RegisterPinCodeForTwitter(const std::string& pinCode, OnSuccess ok = {}, OnError fail = {});
  static Request PostToTwitter(const std::string& tweetMessage, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
