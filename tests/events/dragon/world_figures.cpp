#include "tests/support/world_figures.h"

#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/result/dragon_battle_result_flow_popup.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/user_dragon.h"

namespace olvane {
namespace {

WORLD_FIGURES {
  return {
      // A day mission's entry counts the dragons still to be felled; a mission done is taken off the player's list.
      {"dayAchievementAmount", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<DragonBattle::DragonBattleMissionListCtrl> entry =
             seen.Row<DragonBattle::DragonBattleMissionListCtrl>();
         const Rec<DragonBattleMission> mission = entry ? entry->DayMission() : nullptr;
         if (!mission) return std::nullopt;
         const server::Row* mine = seen.world["user_dragon_battle_missions"].FindBy(
             {{"user_id", seen.me}, {"dragon_battle_mission_id", mission->Id}});
         return mine && (*mine)["deleted_at"].IsNull() ? (*mine)["goal"].Int() - (*mine)["amount"].Int() : 0;
       }},
      // The damage that the result says the battle dealt is what the dragon took of its HP.
      {"totalDamageLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<DragonBattle::DragonBattleResultFlowPopup> result =
             seen.Row<DragonBattle::DragonBattleResultFlowPopup>();
         const server::Row* fought =
             result && result->Fought() ? seen.world["user_dragons"].Find(result->Fought()->Id) : nullptr;
         return fought && !(*fought)["_taken"].IsNull() ? std::optional((*fought)["_taken"].Int()) : std::nullopt;
       }},
  };
}

}  // namespace
}  // namespace olvane
