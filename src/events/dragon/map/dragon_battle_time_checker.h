#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

struct DragonBattleMap;
struct DragonBattleMapSchedule;
struct IEventTerm;

// Watches the dragon battle's terms that are open when it starts (areas, their schedules, dragons, the event's term,
// missions and guerrillas), and which schedule governs each area. On the first change it tells the player and reopens
// the map, which asks the server again.
class DragonBattleTimeChecker : public Component {
  COMPONENT(DragonBattleTimeChecker, Component);

 public:
  static constexpr float CHECK_INTERVAL = 0.1f;

  void StartCheck();
  // Whether anything noted has changed at `time`.
  bool HasChanged(DateTime time) const;

 private:
  Routine CheckImpl();

  std::vector<Rec<IEventTerm>> terms;
  RecList<DragonBattleMap> maps;
  RecList<DragonBattleMapSchedule> schedules;
};

}  // namespace olvane
