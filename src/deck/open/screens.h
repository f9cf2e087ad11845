#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class OpenDeckPage;
struct User;

template <>
struct ScreenOf<OpenDeckPage> {
  static constexpr char PATH[] = "Prefab/Page/OpenDeckPage";
  struct Args {
    // Whose deck in use is shown.
    Rec<User> user;
  };
};

}  // namespace olvane
