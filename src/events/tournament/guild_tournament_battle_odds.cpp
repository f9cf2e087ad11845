/*
 * Fills the odds grid and then mutes the places a guild can no longer reach. Init stores the
 * shared data first, since the other methods read it without a null check. UpdateOddsForecast
 * redraws texts and marks, picks the matches decided so far and passes them one by one to
 * UpdateOddsResult. Rows follow GuildByPlace and columns the final place, so both drawing steps
 * compute a cell in the same way.
 */
#include "events/tournament/guild_tournament_battle_odds.h"

#include "common/stage/material_sync.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/tournament/data_name.h"
#include "model/tournament/tournament_data.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

DEFINE_COMPONENT(GuildTournamentBattleOddsCtrl);

void GuildTournamentBattleOddsCtrl::Init(SharedData data) {
  tournamentData = std::move(data);
  updateOdds();
  UpdateOddsForecast();
}

void GuildTournamentBattleOddsCtrl::updateOdds() {
  const TournamentData& data = *tournamentData;
  // Without odds the grid keeps whatever it showed before, guild names included.
  if (data.OddsDatas.empty()) return;
  const bool empty = data.IsOddsEmpty();
  const std::vector<std::int64_t> bet = data.BetGuildIdsDefault();
  for (std::size_t row = 0; row < guildLabels.size(); ++row) {
    const Rec<GuildInfo> guild = GuildByPlace(data, static_cast<int>(row) + 1);
    if (!guild) continue;
    guildLabels[row]->SetText(guild->Label);
    for (const auto& odds : data.OddsDatas) {
      const int place = odds->TournamentRank;
      if (odds->GuildId != guild->GuildId || place < 1 || place > GUILD_COUNT) continue;
      // Rows count from 0 and places from 1: with eight places a row, row 2 and place 5 give 2 * 8
      // + 5 - 1 = 20. Both cell lists therefore need eight entries for each guild label.
      const std::size_t cell = row * GUILD_COUNT + place - 1;
      oddsLabels[cell]->SetText(OddsData::Text(odds->Odds, empty));
      // The bet lists guild ids by predicted place, so index 0 is the guild foreseen as first. The
      // size check covers a bet with fewer entries than places.
      selecteds[cell]->SetActive(data.IsBet() && place - 1 < std::ssize(bet) && bet[place - 1] == guild->GuildId);
    }
  }
}

void GuildTournamentBattleOddsCtrl::UpdateOddsForecast() {
  updateOdds();
  using enum BATTLE_PHASE;
  std::vector<BATTLE_PHASE> kinds;
  // Later stages include the earlier matches again, because the mutings add up: one match rules
  // out just part of a guild's places.
  switch (tournamentData->CurrentBattlePhase()) {
    case BATTLE_END_COUNT::FIRST_END: kinds = {FIRST}; break;
    case BATTLE_END_COUNT::SECOND_END: kinds = {FIRST, SECOND, FIRST_LOSE}; break;
    case BATTLE_END_COUNT::THIRD_END:
      kinds = {FIRST, SECOND, THIRD, FIRST_LOSE, FIRST_SECOND_LOSE, FIRST_LOSE_SECOND_WIN, SECOND_LOSE};
      break;
    default: break;
  }
  for (const BATTLE_PHASE kind : kinds) UpdateOddsResult(kind);
}

void GuildTournamentBattleOddsCtrl::UpdateOddsResult(BATTLE_PHASE phase) {
  struct Ruled {
    std::vector<int> winner;
    std::vector<int> loser;
  };
  Ruled ruled;
  // The numbers are places lost by the winners and by the losers of a match. A guild that wins
  // FIRST loses 5 to 8, losing SECOND then takes 1 and 2, and winning SECOND_LOSE takes 4, which
  // leaves place 3.
  switch (phase) {
    case BATTLE_PHASE::FIRST: ruled = {{5, 6, 7, 8}, {1, 2, 3, 4}}; break;
    case BATTLE_PHASE::SECOND: ruled = {{3, 4}, {1, 2}}; break;
    case BATTLE_PHASE::THIRD: ruled = {{2}, {1}}; break;
    case BATTLE_PHASE::FIRST_LOSE: ruled = {{7, 8}, {5, 6}}; break;
    case BATTLE_PHASE::SECOND_LOSE: ruled = {{4}, {3}}; break;
    case BATTLE_PHASE::FIRST_LOSE_SECOND_WIN: ruled = {{6}, {5}}; break;
    case BATTLE_PHASE::FIRST_SECOND_LOSE: ruled = {{8}, {7}}; break;
    default: return;
  }
  const TournamentData& data = *tournamentData;
  const std::vector<std::int64_t> winners = Winners(data, phase);
  const std::vector<std::int64_t> losers = Losers(data, phase);
  for (std::size_t row = 0; row < guildLabels.size(); ++row) {
    const Rec<GuildInfo> guild = GuildByPlace(data, static_cast<int>(row) + 1);
    if (!guild) continue;
    const std::vector<int>* places = Contains(winners, guild->GuildId)  ? &ruled.winner
                                     : Contains(losers, guild->GuildId) ? &ruled.loser
                                                                        : nullptr;
    // A guild in neither list did not play this match, or has no result in it, and its row stays
    // as it is.
    if (!places) continue;
    for (const int place : *places) {
      const std::size_t cell = row * GUILD_COUNT + place - 1;
      const Color muted = LOSE_ODDS_COLOR;
      // A label with a SyncAnimation gets its colour through that component, alpha included. Other
      // labels keep their current alpha and change just red, green and blue.
      if (const Ref<SyncAnimation> sync = oddsLabels[cell]->Object()->Get<SyncAnimation>()) {
        sync->SetColor(muted.r, muted.g, muted.b, muted.a, false);
      } else {
        oddsLabels[cell]->SetColor(muted.WithAlpha(oddsLabels[cell]->GetColor().a));
      }
      if (const Ref<Sprite> mark = selecteds[cell]->Get<Sprite>()) mark->SetColor(LOSE_ODDS_COLOR);
    }
  }
}

}  // namespace olvane::TournamentBattle
