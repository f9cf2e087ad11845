#include "tests/support/world_figures.h"

#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_popups.h"
#include "server/raid.h"
#include "server/rewards.h"

namespace olvane {
namespace {

// The boss's HP runs down to a new value, and its trail follows in a second.
constexpr double HP_LAG = 1.3;

// The battle that the page shows, as the server keeps it.
server::Row* ShownBattle(const Seen& seen) {
  const Ref<RaidEventBattleCtrl> page = seen.Row<RaidEventBattleCtrl>();
  return page && page->Battle() ? seen.world["user_raid_boss_battles"].Find(page->Battle()->Id) : nullptr;
}

std::optional<std::int64_t> Column(server::Row* battle, const char* column) {
  return battle ? std::optional((*battle)[column].Int()) : std::nullopt;
}

WORLD_FIGURES {
  return {
      {"bossHPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Column(ShownBattle(seen), "hp"); }, 0,
       HP_LAG},
      {"bossHPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Column(ShownBattle(seen), "max_hp"); }, 1},
      {"memberCountLabel", "RaidEventBattlePage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* battle = ShownBattle(seen);
         return battle ? std::optional(server::AttendCount(seen.world, *battle)) : std::nullopt;
       }},
      {"feverItemAmountLabel", "RaidEventBattlePage",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kRaidFever)); }},
  };
}

// A call for help, whose entry names its battle, and a fallen boss's row, whose result names its battle.
RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RaidEventSupportRequestListItem> row = touched.GetInParent<RaidEventSupportRequestListItem>();
             return row && row->BattleId() != 0 ? std::optional(row->BattleId()) : std::nullopt;
           },
           "raid_battle_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RaidEventSupportCompletionListItem> row =
                 touched.GetInParent<RaidEventSupportCompletionListItem>();
             return row && row->Defeated() ? std::optional(row->Defeated()->Id) : std::nullopt;
           },
           "raid_battle_id"}};
}

}  // namespace
}  // namespace olvane
