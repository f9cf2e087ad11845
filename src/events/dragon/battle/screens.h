#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/rec.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct UserCard;

class HomeBossPage;

template <>
struct ScreenOf<HomeBossPage> {
  static constexpr char PATH[] = "Prefab/Page/HomeBossPage";
  static constexpr char SCENE[] = "HomeBoss";
  // The orbs of one battle, and what the server said when it began.
  struct Param {
    Param() = default;
    explicit Param(RecList<UserCard> cards) : userCards(std::move(cards)) {}

    // In slot order.
    RecList<UserCard> userCards;
    // Echoed with the result.
    std::string token;
    // Those whose recent battles add to the player's damage, and the factor that they add.
    int bonusCount = 0;
    float bonusRate = 1;
  };
  struct Args {
    // Where the dragon was found; a battle without it, or without its orbs, goes back to the map.
    std::optional<std::int64_t> dragonBattleMapID;
    std::optional<Param> bossParam;
    // Carried for the opener; the battle counts its orbs itself.
    int orbCount = 0;
    // The development launcher's ways in: against the tutorial's dragon, or the dragon's turn alone.
    bool testNormal = false;
    bool testDragon = false;
  };
};

}  // namespace olvane
