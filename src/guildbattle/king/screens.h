#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleEventKingPage;

template <>
struct ScreenOf<GuildBattleEventKingPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleEventKingPage";
};

}  // namespace olvane
