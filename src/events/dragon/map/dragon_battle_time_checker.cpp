/*
 * Takes a snapshot of the dragon battle records open at one moment, then compares it with the
 * clock until something differs. StartCheck fills `terms`, `maps` and `schedules` and hands over
 * to CheckImpl, which asks HasChanged on each round and ends after the first change. `maps` and
 * `schedules` run in parallel, so both are read for the same `now`.
 */
#include "events/dragon/map/dragon_battle_time_checker.h"

#include "events/dragon/map/dragon_battle_map_page.h"
#include "framework/times.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_term.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr char RELOADING[] = "ドラゴン討伐の情報を更新します。";

template <class T>
void Note(std::vector<Rec<IEventTerm>>& terms, const RecList<T>& records) {
  for (const Rec<T>& record : records) terms.push_back(Rec<IEventTerm>(record));
}

}  // namespace

DEFINE_COMPONENT(DragonBattleTimeChecker);

void DragonBattleTimeChecker::StartCheck() {
  const DateTime now = Times::Now();
  maps = DragonBattleMap::GetMapsByDateTime(now);
  schedules.clear();
  // An entry is pushed even when no schedule governs the map, because HasChanged pairs the two
  // lists by index.
  for (const auto& map : maps) schedules.push_back(map->GetScheduleByDateTime(now));
  terms.clear();
  Note(terms, maps);
  for (const auto& schedule : schedules) {
    if (schedule) terms.push_back(Rec<IEventTerm>(schedule));
  }
  Note(terms, Dragon::GetDragonsByDateTime(now));
  if (const Rec<DragonBattleTerm> term = DragonBattleTerm::GetTermByDateTime(now))
    terms.push_back(Rec<IEventTerm>(term));
  Note(terms, DragonBattleMission::GetMissionsByDateTime(now));
  Note(terms, DragonBattleGuerrilla::GetGuerrillasByDateTime(now));
  CheckImpl();
}

bool DragonBattleTimeChecker::HasChanged(DateTime time) const {
  for (const auto& term : terms) {
    if (!EventTerm::InTerm(*term, time)) return true;
  }
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const Rec<DragonBattleMapSchedule> governing = maps[i]->GetScheduleByDateTime(time);
    // An area with no schedule then and now counts as unchanged; gaining, losing or swapping one
    // is a change.
    const bool same = governing && schedules[i] ? governing->Id == schedules[i]->Id : !governing && !schedules[i];
    if (!same) return true;
  }
  return false;
}

Routine DragonBattleTimeChecker::CheckImpl() {
  while (true) {
    // The answer is taken before the wait, so the dialog comes one interval (0.1 seconds) after
    // the change is noticed.
    const bool changed = HasChanged(Times::Now());
    co_await Seconds(CHECK_INTERVAL);
    if (!changed) continue;
    if (!PageManager::IsLoading()) {
      KsDialogManager::ShowAlertDialog(RELOADING, [] {
        PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
      });
    }
    co_return;
  }
}

}  // namespace olvane
