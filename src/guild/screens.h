#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildPage;
class ResignPopup;

template <>
struct ScreenOf<GuildPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildPage";
  static constexpr char SCENE[] = "01_Home";
  enum class TAB_STATE { GuildInfo = 0, Talk = 1, Member = 2 };
  struct Args {
    // The guild shown; none for the player's own.
    std::optional<std::int64_t> guildId;
    TAB_STATE tabState = TAB_STATE::GuildInfo;
    // How far down the page body was scrolled: a page opened again after an action stands where the player left it.
    std::optional<float> scrollY;
  };
};
template <>
struct ScreenOf<ResignPopup> {
  static constexpr char PATH[] = "Prefab/Resign/ResignPopup";
  struct Args {
    // Told when the player chooses to see their new guild, before the guild page opens.
    std::function<void()> onGoToGuild;
  };
};

}  // namespace olvane
