/*
 * Finds guerrilla appearances in two ways: from the table by the clock, and from a server answer
 * that reports which ones run and how many dragons are left. The table side compares the start and
 * end of a row with a time. The answer side reads the "guerrilla" object and looks its ids up in
 * the same table, so the table should be loaded before an answer is read.
 */
#include "model/dragon/dragon_battle_guerrilla.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "net/data.h"

namespace olvane {

TABLE(DragonBattleGuerrilla, "dragon_battle_guerrillas", COLUMNS(Id, DragonId, DragonBattleMapId, Rate), COUNTS(Amount),
      MOMENTS(StartAt, EndAt), LINK(DragonBattleMap, DragonBattleMapId), LINK(Dragon, DragonId));

RecList<DragonBattleGuerrilla> DragonBattleGuerrilla::GetGuerrillasByDateTime(DateTime time) {
  return Where([time](const DragonBattleGuerrilla& each) {
    return Term::Holds(each.StartAt, each.EndAt, time, Term::BOTH_ENDS_EXCLUDED);
  });
}

bool DragonBattleGuerrilla::IsGuerrillaTimeNow() { return !GetGuerrillasByDateTime(Times::Now()).empty(); }

Rec<DragonBattleGuerrilla> DragonBattleGuerrilla::NextGuerrilla() {
  // An appearance that has already started is not ahead, so this yields the one after it even
  // while one is running.
  const auto coming =
      Where([now = Times::Now()](const DragonBattleGuerrilla& each) { return Term::IsAhead(each.StartAt, now); });
  return Seq::MinBy(coming, &DragonBattleGuerrilla::StartAt);
}

bool ApiCommon::HasGuerrillaInfo(const Data& answer) { return answer["guerrilla"].HasValue(); }

bool ApiCommon::GuerrillaOpen(const Data& answer) {
  const Data open = answer["guerrilla"]["open"];
  // The kind is checked first, so a missing value or one of another type, such as the number 1,
  // counts as not open.
  return open.Kind() == DataKind::Boolean && open.ToBool();
}

std::vector<DragonBattleGuerrillaInfo> ApiCommon::GetGuerrillaInfos(const Data& answer) {
  std::vector<DragonBattleGuerrillaInfo> infos;
  // An answer without the object gives an empty list, the same as one that reports no events.
  if (!HasGuerrillaInfo(answer)) return infos;
  const Data events = answer["guerrilla"]["guerrilla_events"];
  // Refused past the bound of a list from outside, as every list that becomes one is.
  if (events.Length() > MOST_LISTED) RequireArray(events, "Guerrilla events");
  for (const Data& event : events) {
    // Only an empty text says that the dragons are not counted; a missing amount says none are left.
    const Data amount = event["amount"];
    const bool isUncounted = amount.Kind() == DataKind::String && amount.ToString().empty();
    // An empty text becomes no value and the number 0 stays 0, so callers can tell "not counted"
    // from "none left". An id that the table lacks still adds an entry.
    infos.push_back({DragonBattleGuerrilla::Find(event["guerrilla_id"].ToInt()),
                     isUncounted ? std::nullopt : std::optional(amount.ToInt())});
  }
  return infos;
}

}  // namespace olvane
