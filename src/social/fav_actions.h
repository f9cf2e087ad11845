#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/params.h"
#include "base/rec.h"
#include "net/data.h"

namespace olvane {

struct GuildUser;
struct User;
struct UserHello;

// The one way into greeting, following, unfollowing, blocking and unblocking another player. It refuses what the
// player's own tables already forbid, with its message, and reports the outcome through the callbacks it is given.
struct FavActions {
  // Once the greeting's answer has come.
  using AnswerCallback = std::function<void()>;
  using UserCallback = std::function<void(const Rec<User>&)>;
  using Action = std::function<void()>;

  static void Hello(std::int64_t userId, const PlayerText& name, AnswerCallback callback = {},
                    Action commentedCallback = {});
  static void Hello(const Rec<User>& user, AnswerCallback callback = {}, Action commentedCallback = {});
  // The server decides whom of them it greets.
  static void Hellos(const RecList<GuildUser>& members, AnswerCallback callback, Action commentedCallback,
                     bool isSelect);
  static void Hellos(const RecList<User>& users, AnswerCallback callback, Action commentedCallback, bool isSelect);
  static void ShowHelloPopup(const RecList<User>& users, const RecList<UserHello>& hellos, int commentGachap,
                             int notYetComments, Action commentedCallback, bool isSelect);
  // Whether the player has greeted that player in this game day, by any of the ways above since the game started.
  static bool GreetedToday(std::int64_t userId);
  // What a greeting button says once its player has been greeted today; it then takes no second greeting.
  static constexpr char GREETED[] = "あいさつ済み";

  static void ShowAddBlockPopup(const Rec<User>& target, UserCallback refreshAction);
  static void ShowRemoveBlockPopup(const Rec<User>& target, UserCallback refreshAction);
  // `blockAction` runs when the server answers that the follow is blocked.
  static void ShowFavRegisterPopup(const Rec<User>& target, UserCallback successAction, Action blockAction = {});
  // `callback` runs when the player closes the server's message.
  static void ShowRemoveFavPopup(const Rec<User>& target, Action callback);
};

}  // namespace olvane
