#pragma once

#include <cstdint>

#include "shell/pages/screen_of.h"

namespace olvane {

struct FavUser;

class SelectHelloPopup;

template <>
struct ScreenOf<SelectHelloPopup> {
  static constexpr char HOME_SELECT_HELLO_POPUP[] = "Prefab/Hello/HomeSelectHelloPopup";
  static constexpr char SELECT_HELLO_POPUP[] = "Prefab/Hello/SelectHelloPopup";
  struct Args {
    // The players offered to greet.
    RecList<FavUser> users;
    // Whose they are, as the popup's `ListUsersKind`: the player's follows (0) or their guild's members (1).
    std::int64_t usersKind = 0;
  };
};

}  // namespace olvane
