#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildPage;
class ResignPopup;

SCREEN_IN_SCENE(GuildPage, "Prefab/Page/GuildPage", "01_Home");
template <>
struct ScreenOf<ResignPopup> {
  static constexpr char PATH[] = "Prefab/Resign/ResignPopup";
  struct Args {
    // Told when the player chooses to see their new guild, before the guild page opens.
    std::function<void()> onGoToGuild;
  };
};

}  // namespace olvane
