#pragma once

#include <functional>

#include "model/raid/raid_api.h"
#include "net/data.h"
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
struct BattleData;
struct DefeatedData;
struct DefeatedListAnswer;
struct MemberData;
struct RescueData;
struct RescueListAnswer;
}  // namespace Raid

template <>
struct ScreenOf<RaidEventBattleDefeatedPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattleDefeatedPopup";
  struct Args {
    // Opens the calls for help, where the player may join another battle.
    std::function<void()> onSupportList;
  };
};
SCREEN_PATH(RaidEventBattleItemUsePopup, "Prefab/EventRaid/RaidBattleItemUsePopup");
template <>
struct ScreenOf<RaidEventBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/RaidEventBattlePage";
  static constexpr char SCENE[] = "EventRaidBattle";
  struct Args {
    // The answer that entered the battle.
    Data battle;
    // The boss has just been summoned: the battle opens with its entrance.
    bool summon = false;
    // The call for help that the player answers, in another player's battle.
    Rec<Raid::RescueData> rescue;
  };
};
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
template <>
struct ScreenOf<RaidEventBattleSupportListPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Battle/RaidEventBattleSupportListPopup";
  struct Args {
    // The battle on screen, which the list leaves out.
    Rec<Raid::BattleData> battle;
    Rec<Raid::RescueListAnswer> requests;
    // Offered in place of the close button, where the battle leaves the player a way home.
    std::function<void()> onGoHome;
  };
};
template <>
struct ScreenOf<RaidEventBattleSupportPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattleSupportPopup";
  struct Args {
    // The battle that the player calls for help in.
    Rec<Raid::BattleData> battle;
    // Told once the call has gone out.
    std::function<void()> onSent;
  };
};
template <>
struct ScreenOf<RaidEventSupportCompletionDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Home/RaidEventSupportCompletionDetailPopup";
  struct Args {
    // The result of the rescued battle, and its row of the list.
    Rec<RaidApi::BattleAnswer> result;
    Rec<Raid::DefeatedData> rescued;
  };
};
template <>
struct ScreenOf<RaidEventSupportListPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Home/RaidEventSupportListPopup";
  // The popup's two tabs: the calls for help, and the rescued battles.
  enum class TYPE { Request = 0, Completion = 1 };
  struct Args {
    TYPE type = TYPE::Request;
    // What the tab shows: the calls for help, or the rescued battles, as they were fetched.
    Rec<Raid::RescueListAnswer> requests;
    Rec<Raid::DefeatedListAnswer> completions;
  };
};

}  // namespace olvane
