#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class RaidEventBattleDefeatedPopup;
class RaidEventBattleItemUsePopup;
class RaidEventBattlePage;
class RaidEventBattlePowderPopup;
class RaidEventBattleSupportListPopup;
class RaidEventBattleSupportPopup;
class RaidEventSupportCompletionDetailPopup;
class RaidEventSupportListPopup;
namespace Raid {
struct MemberData;
}  // namespace Raid

SCREEN_PATH(RaidEventBattleDefeatedPopup, "Prefab/EventRaid/RaidBattleDefeatedPopup");
SCREEN_PATH(RaidEventBattleItemUsePopup, "Prefab/EventRaid/RaidBattleItemUsePopup");
SCREEN_IN_SCENE(RaidEventBattlePage, "Prefab/Page/RaidEventBattlePage", "EventRaidBattle");
template <>
struct ScreenOf<RaidEventBattlePowderPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattlePowderPopup";
  struct Args {
    // Told to strike, or to strike with full force, with the powder the player chose to use.
    std::function<void(int powder)> attack;
    std::function<void(int powder)> attackFull;
    // The player's standing in the battle, and whether the battle is another player's, which the player supports.
    Rec<Raid::MemberData> myData;
    bool isOtherBattle = false;
    bool guildMemberBattle = false;
  };
};
SCREEN_PATH(RaidEventBattleSupportListPopup, "Prefab/EventRaid/Battle/RaidEventBattleSupportListPopup");
SCREEN_PATH(RaidEventBattleSupportPopup, "Prefab/EventRaid/RaidBattleSupportPopup");
SCREEN_PATH(RaidEventSupportCompletionDetailPopup, "Prefab/EventRaid/Home/RaidEventSupportCompletionDetailPopup");
SCREEN_PATH(RaidEventSupportListPopup, "Prefab/EventRaid/Home/RaidEventSupportListPopup");

}  // namespace olvane
