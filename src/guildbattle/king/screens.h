#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleEventKingPage;

template <>
struct ScreenOf<GuildBattleEventKingPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildBattleEventKingPage";
  // The king's battle is shown in the scene of its king's kind.
  static constexpr char VUVEVU_SCENE[] = "GuildBattleEventKing";
  static constexpr char ATLAS_SCENE[] = "GuildBattleEventKing2";
  struct Args {
    // Where a battle that cannot be read leads: to the title, rather than staying on the page before.
    bool goToTitleOnError = false;
  };
};

}  // namespace olvane
