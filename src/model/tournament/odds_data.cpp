/*
 * Registers the odds and prediction records and formats odds for display.
 */
#include "model/tournament/odds_data.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/tournament/data_name.h"

namespace olvane {

using namespace TournamentBattle;

RECORD(OddsData, COLUMNS(TournamentRank, GuildId, Odds));
RECORD(PredictResult, COLUMNS(Rank, BetGuildId, ResultGuildId, Odds));

bool OddsData::IsEmpty(const RecList<OddsData>& odds) {
  // One row at 0 or below is enough to make the whole list count as empty.
  return !Seq::All(odds, [](const auto& row) { return row->Odds > 0; });
}

std::string OddsData::Text(float odds, bool isOddsEmpty) {
  if (isOddsEmpty) return "?";
  if (odds < DataName::ODDS_FORMAT_FLOOR) return ToText(odds);
  // The fraction is dropped, not rounded: 153.9 gives "153". 1200 is capped to "999", which keeps
  // the text to three digits.
  return ToText(std::min(TruncateToInt(odds), DataName::ODDS_FORMAT_MAX));
}

}  // namespace olvane
