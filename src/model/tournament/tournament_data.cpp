/*
 * Turns the server's answer about the bracket into lists, and works out from them the progress, a
 * guild's next match, the final places and the prediction to show. The answer is read in the
 * constructor, and the methods compute from the lists on each call. GetNextBattle and
 * FinalResultGuildIds both rest on CurrentBattlePhase.
 */
#include "model/tournament/tournament_data.h"

#include "base/sequences.h"
#include "model/guild/guild.h"
#include "model/tournament/data_name.h"
#include "model/user/user.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;

namespace {

// The matches for first, third, fifth and seventh place.
constexpr std::array PLACING_MATCHES{12, 11, 10, 9};

}  // namespace

TournamentData::TournamentData(const Data& answer)
    : EventChanged(answer[DATA_EVENT_CHANGED].ToBool()),
      GetOdds(answer[DATA_GET_ODDS].ToLong()),
      BetGuildIds(answer[DATA_BET_GUILD_ID].As<std::vector<std::int64_t>>()),
      GuildInfos(answer[DATA_GUILD_INFO].AsList<GuildInfo>()),
      OddsDatas(answer[DATA_ODDS].AsList<OddsData>()),
      PredictResults(answer[DATA_PREDICT_RESULT].AsList<PredictResult>()),
      BattleInfos(answer[DATA_BATTLE_INFO].AsList<TournamentBattleInfos>()),
      MaxReward(answer[DATA_MAX_REWARD].ToInt()) {}

bool TournamentData::IsMyGuildJoinTournament() const {
  // A player without a guild gets false.
  const auto mine = User::Me()->JoinedGuild();
  return mine && Seq::Any(GuildInfos, [&](const auto& guild) { return guild->GuildId == mine->Id; });
}

BATTLE_END_COUNT TournamentData::CurrentBattlePhase() const {
  return MemberOrZero<BATTLE_END_COUNT>(Seq::Count(BattleInfos, &TournamentBattleInfos::IsEndBattle));
}

Rec<TournamentBattleInfos> TournamentData::GetNextBattle(std::int64_t guildId) const {
  // With 4 matches decided, 4 / 4 + 1 gives stage 2. A result of 4 would find no match, as
  // BattleNum stops at 3, and the caller gets null.
  const int stage = static_cast<int>(CurrentBattlePhase()) / BATTLE_COUNT + 1;
  return Seq::FirstOrNull(BattleInfos, [&](const auto& match) {
    return match->BattleNum() == stage && (match->SideAGuildId == guildId || match->SideBGuildId == guildId);
  });
}

// Lists the guilds from first place to eighth, or nothing until the third stage has ended. Match
// 12 gives places 1 and 2, match 11 gives 3 and 4, and so on.
std::vector<std::int64_t> TournamentData::FinalResultGuildIds() const {
  if (CurrentBattlePhase() != BATTLE_END_COUNT::THIRD_END) return {};
  std::vector<std::int64_t> places;
  for (const int no : PLACING_MATCHES) {
    // A match that the answer lacks leaves its two places to no guild.
    const auto match = Seq::FirstOrNull(BattleInfos, [no](const auto& each) { return each->No == no; });
    // Two entries are added even for a lacking match, so that later places keep their positions.
    places.push_back(match ? match->WinGuildId : 0);
    places.push_back(match ? match->LoseGuildId : 0);
  }
  return places;
}

bool TournamentData::IsBet() const {
  // A list of zeros alone counts as no bet.
  return Seq::Any(BetGuildIds, [](std::int64_t id) { return id > 0; });
}

// Without a bet, the guilds in order of their qualifying rank serve as the starting prediction.
std::vector<std::int64_t> TournamentData::BetGuildIdsDefault() const {
  if (IsBet()) return BetGuildIds;
  return Seq::Select(Seq::OrderBy(GuildInfos, &GuildInfo::QualifyingRank), &GuildInfo::GuildId);
}

}  // namespace olvane::TournamentBattle
