#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class AddBlockPopup;
class FavActionPopup;
class HelloPopup;
class RemoveBlockPopup;
struct User;
struct UserHello;

template <>
struct ScreenOf<AddBlockPopup> {
  static constexpr char PATH[] = "Prefab/Block/AddBlockPopup";
  struct Args {
    Rec<User> user;
    // Told of the player once blocked.
    std::function<void(const Rec<User>& user)> onDone;
  };
};
template <>
struct ScreenOf<FavActionPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavActionPopup";
  struct Args {
    Rec<User> user;
    // Told of the player once followed.
    std::function<void(const Rec<User>& user)> onFollowed;
    // Blocks the player instead; none offers no block.
    std::function<void()> onBlock;
    // The players the player follows openly, and silently.
    int followCount = 0;
    int silentCount = 0;
  };
};

template <>
struct ScreenOf<HelloPopup> {
  static constexpr char HELLO_ALL_POINT_POPUP[] = "Prefab/Hello/HelloAllPointPopup";
  static constexpr char HELLO_COMMENT_POINT_POPUP[] = "Prefab/Hello/HelloCommentPointPopup";
  static constexpr char HELLO_NO_POINT_POPUP[] = "Prefab/Hello/HelloNoPointPopup";
  struct Args {
    // Those greeted, and the server's greetings of them.
    RecList<User> users;
    RecList<UserHello> hellos;
    // The gacha points that a comment earns, and the comments still to be written today.
    int commentGachap = 0;
    int notYetComments = 0;
    // Greeted as chosen from a list.
    bool isSelect = false;
    std::function<void()> onCommented;
  };
};

template <>
struct ScreenOf<RemoveBlockPopup> {
  static constexpr char PATH[] = "Prefab/Block/RemoveBlockPopup";
  struct Args {
    Rec<User> user;
    // Told of the player once no longer blocked.
    std::function<void(const Rec<User>& user)> onDone;
  };
};

}  // namespace olvane
