#pragma once

#include <vector>

#include "model/core/record.h"
#include "model/events/event_term.h"

namespace olvane {

// A period in which a limited number of one dragon can be met in one area.
struct DragonBattleGuerrilla : Record<DragonBattleGuerrilla>, IEventTerm {
  std::int64_t DragonId = 0;
  std::int64_t DragonBattleMapId = 0;
  int Rate = 0;  // in percent, taken before the area's usual dragons share the rest
  int Amount = 0;

  One<struct DragonBattleMap> DragonBattleMap;
  One<struct Dragon> Dragon;

  // Unlike other terms, an appearance needs both its ends and excludes them.
  static RecList<DragonBattleGuerrilla> GetGuerrillasByDateTime(DateTime time);
  static bool IsGuerrillaTimeNow();
  static Rec<DragonBattleGuerrilla> NextGuerrilla();
};

// A running appearance as an answer reports it.
struct DragonBattleGuerrillaInfo {
  Rec<DragonBattleGuerrilla> Guerrilla;  // null when the table lacks it
  std::optional<int> RemainAmount;
};

namespace ApiCommon {

bool HasGuerrillaInfo(const Data& answer);
// Whether the answer says that guerrilla appearances run now.
bool GuerrillaOpen(const Data& answer);
// Every appearance of the answer's "guerrilla", whatever its area and however many are left.
std::vector<DragonBattleGuerrillaInfo> GetGuerrillaInfos(const Data& answer);

}  // namespace ApiCommon

}  // namespace olvane
