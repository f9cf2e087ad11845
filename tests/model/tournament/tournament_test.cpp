/*
 * Checks the tournament's bracket, predictions, odds, qualifying terms and the memory of results
 * already seen. The fixture loads event 7 and sets the clock to June 5, 10:00, within its open
 * time and its prediction term. Bracket tests build their matches in code, others read server
 * answers from JSON. Moving the clock changes which event is current, and with it the answers of
 * records that were already built or stored.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/prefs_key_ctrl.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/tournament/tournament_data.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using namespace TournamentBattle;
using namespace TournamentEnum;

class TournamentTest : public testing::Test {
 protected:
  TournamentTest() {
    LoadTable("guild_tournament_battles", {{"id", "open_at", "start_at", "qualifying_start_at", "qualifying_end_at",
                                            "predict_start_at", "predict_end_at", "end_at", "close_at"},
                                           {7, Cell(June(1)), Cell(June(2)), Cell(June(2)), Cell(June(4, 23)),
                                            Cell(June(5)), Cell(June(7)), Cell(June(9)), Cell(June(11))}});
  }

  // A bracket in which side A wins every match.
  static TournamentData BracketAfter(int finishedMatches) {
    // Guilds 1 to 8 meet in twelve matches: four in the first round, then two among the winners
    // and two among the losers, and last the matches for places 7, 5, 3 and 1. Since side A wins,
    // the pairings can be written down in advance, as 1 and 4 in match 5 after 1 beats 8 and 4
    // beats 5.
    constexpr int sides[12][2] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}, {1, 4}, {2, 3},
                                  {5, 8}, {6, 7}, {7, 8}, {5, 6}, {3, 4}, {1, 2}};
    TournamentData data(JsonData("{}"));
    for (int i = 0; i < 12; ++i) {
      data.BattleInfos.push_back(TournamentBattleInfos::Make([&](TournamentBattleInfos& match) {
        match.No = i + 1;
        match.SideAGuildId = sides[i][0];
        match.SideBGuildId = sides[i][1];
        // Leaves only the lambda: an unplayed match still gets its number and both sides, but no
        // winner or loser.
        if (i >= finishedMatches) return;
        match.WinGuildId = match.SideAGuildId;
        match.LoseGuildId = match.SideBGuildId;
      }));
    }
    return data;
  }

  ManualWallClock clock{June(5, 10)};
};

TEST_F(TournamentTest, FollowsAGuildThroughTheBracket) {
  // Guild 6 loses match 4 to guild 3, which leads to match 8, where it beats guild 7 and goes on
  // to match 10. The phase on its next match tells that path.
  EXPECT_EQ(BracketAfter(0).GetNextBattle(6)->No, 4);
  EXPECT_EQ(BracketAfter(4).GetNextBattle(6)->BattlePhase(), BATTLE_PHASE::FIRST_LOSE);
  // A fifth result, with the second four still under way, leaves the phase at START.
  EXPECT_EQ(BracketAfter(5).CurrentBattlePhase(), BATTLE_END_COUNT::START);
  EXPECT_EQ(BracketAfter(8).GetNextBattle(6)->BattlePhase(), BATTLE_PHASE::FIRST_LOSE_SECOND_WIN);
  EXPECT_THAT(BracketAfter(8).FinalResultGuildIds(), ElementsAre());
  EXPECT_FALSE(BracketAfter(12).GetNextBattle(6));
  // The last four matches fill the places from the final backwards: match 12 gives 1 and 2, match
  // 9 gives 7 and 8.
  EXPECT_THAT(BracketAfter(12).FinalResultGuildIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  // Twelve results, but the final is listed under another number: its places stay empty.
  TournamentData renumbered = BracketAfter(12);
  // The result is looked up by No, not by position in the list, so the winner and loser kept in
  // this record are not found.
  renumbered.BattleInfos.back() =
      renumbered.BattleInfos.back()->With([](TournamentBattleInfos& match) { match.No = 13; });
  EXPECT_THAT(renumbered.FinalResultGuildIds(), ElementsAre(0, 0, 3, 4, 5, 6, 7, 8));
}

TEST_F(TournamentTest, ReadsAnIndexWithoutAPrediction) {
  LoadTable("users", {{"id"}, {1}});
  const TournamentData data(JsonData(R"({"bet_guild_ids": [0, 0], "odds": [{"odds": 2.5}, {"odds": 0}],
      "tournament": [{"no": 1, "side_a_guild_id": 4, "side_b_guild_battle_p": 70}],
      "guild_infos": [{"guild_id": 4, "qualifying_rank": 2, "leader_label": "b",
                       "guild_members": [{"label": "a"}, {"label": "b", "ap": 3}]},
                      {"guild_id": 9, "qualifying_rank": 1}]})"));
  // Without a prediction the default is the two guilds by qualifying_rank, hence 9 before 4,
  // against the order of the answer.
  EXPECT_THAT(data.BetGuildIdsDefault(), ElementsAre(9, 4));
  // The leader is the member whose label equals leader_label, here the second.
  EXPECT_EQ(data.GuildInfos.at(0)->LeaderMember()->Ap, 3);
  EXPECT_EQ(data.GetNextBattle(4)->SideBGuildBattleP, 70);
  // One guild with odds of 0 is enough, even beside 2.5.
  EXPECT_TRUE(data.IsOddsEmpty());
  EXPECT_FALSE(data.IsMyGuildJoinTournament());

  const TournamentData predicted(JsonData(R"({"bet_guild_ids": [0, 1], "guild_infos": [{"guild_id": 9}]})"));
  // One id other than 0 makes a prediction, and the pair is then kept as it is, zero included.
  EXPECT_TRUE(predicted.IsBet()) << "a prediction of the guild of id 1 alone";
  EXPECT_THAT(predicted.BetGuildIdsDefault(), ElementsAre(0, 1));
}

TEST_F(TournamentTest, WritesOdds) {
  const std::vector odds{2.5f, 99.9f, 153.7f, 1250.0f};
  // Below 100 one decimal is kept; from there it is cut, not rounded, so 153.7 gives 153. The text
  // stops at 999.
  EXPECT_THAT(Seq::Select(odds, [](float each) { return OddsData::Text(each, false); }),
              ElementsAre("2.5", "99.9", "153", "999"));
  EXPECT_EQ(OddsData::Text(2.5f, true), "?");
}

TEST_F(TournamentTest, QualifyingEndsWithTheThirdBattleOfItsLastDay) {
  // Doubled braces are literal ones for fmt. The data object lives to the end of the return
  // expression, long enough for the question.
  const auto isLast = [](const std::string& date, int slot) {
    const auto answer = fmt::format(R"({{"guild_battle_date": "{}", "guild_battle_schedule_id": {}}})", date, slot);
    return TopQualifyingData(JsonData(answer)).TopQualifyingScheduleInfo->IsLastBattleResult();
  };
  EXPECT_TRUE(isLast("2024-06-04", 3));
  EXPECT_FALSE(isLast("2024-06-04", 2));
  // Same day number but another month: the whole date has to match the day of qualifying_end_at.
  EXPECT_FALSE(isLast("2024-05-04", 3));

  const auto event = GuildTournamentBattle::Find(7);
  Times::SetServerTime(June(2));
  // The qualifying term includes its start, unlike the event's term, which begins at the same
  // moment.
  EXPECT_TRUE(event->InQualifyingTerm());
  EXPECT_FALSE(isLast("2024-06-04", 3));  // the event's own term excludes its start
  Times::SetServerTime(June(4, 23));
  // At the exact end of qualifying, none of the three terms holds; the prediction itself opens an
  // hour later.
  EXPECT_FALSE(event->InQualifyingTerm() || event->BeforePredictTerm() || event->InPredictTerm());
}

TEST_F(TournamentTest, AGuildWithoutAKnownMoveIsNew) {
  const TopQualifyingData data(JsonData(R"({"current_top8_guilds": [{"rank_status": "up"}, {"rank_status": "stay"},
      {"rank_status": "down"}, {"rank_status": "new"}, {"rank_status": "NEW"}, {}]})"));
  // Besides the three known moves, everything gives NEW, be it "NEW" in capitals or no rank_status
  // at all.
  EXPECT_THAT(Seq::Select(data.CurrentGuildInfos, &TopQualifyingGuildInfos::RankStatusBadge),
              ElementsAre(RANK_STATUS_BADGE::UP, RANK_STATUS_BADGE::STAY, RANK_STATUS_BADGE::DOWN,
                          RANK_STATUS_BADGE::NEW, RANK_STATUS_BADGE::NEW, RANK_STATUS_BADGE::NEW));
}

TEST_F(TournamentTest, AResultCountsAsSeenOnlyForTheOpenEvent) {
  // What is stored is the id of the event whose result was seen, so the 6 of another event does
  // not count for event 7.
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID, 7);
  PrefsX::SetLong(DataName::PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID, 6);
  EXPECT_TRUE(PrefsKeyCtrl::PlayedFirstResurt());
  EXPECT_FALSE(PrefsKeyCtrl::PlayedFinalResurt());
  // At close_at the event is no longer open, and even the matching id stops counting.
  Times::SetServerTime(June(11));
  EXPECT_FALSE(PrefsKeyCtrl::PlayedFirstResurt());
}

}  // namespace
}  // namespace olvane
