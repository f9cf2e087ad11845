/*
 * Checks the scout rules that depend on time, points and table rows: recovery of sp, fevers and
 * special time, reward ladders, pictures and names. Each test loads the tables it needs and then
 * asks the records, some found by id and some built from JSON or in place. The fixture's clock
 * starts at 10:00, and results such as SpNow and IsSpecial follow the server time, so it has to be
 * set before they are read.
 */
#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "model/scout/scout_api.h"
#include "model/scout/scout_card.h"
#include "model/scout/scout_card_count_reward.h"
#include "model/scout/scout_reward.h"
#include "model/scout/scout_word.h"
#include "model/scout/user_scout.h"
#include "model/scout/user_scout_card.h"
#include "model/units/card.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class ScoutModelTest : public testing::Test {
 protected:
  // Keeps every moment on one day, so cells and clock settings differ by time of day alone.
  static DateTime At(int hour, int minute = 0, int second = 0) { return {2024, 6, 5, hour, minute, second}; }

  ManualWallClock clock{At(10)};
};

TEST_F(ScoutModelTest, SpComesBackInWholeIntervalsUpToTheCap) {
  LoadTable("user_scouts", {{"id", "sp", "max_sp", "sp_recover_interval", "sp_updated_at"},
                            {1, 3, 10, 300, Cell(At(10))},
                            {2, 12, 10, 300, Cell(At(10))},
                            {3, 12, 10, 300, nullptr},
                            {4, 3, 10, 0, Cell(At(10))}});
  // With 300 seconds for each point, 299 seconds add nothing and 300 add one. By 23:00, 156
  // intervals have passed, but 3 + 156 stops at max_sp 10. A clock earlier than sp_updated_at
  // takes nothing away.
  for (const auto& [now, sp] : {std::pair{At(9), 3}, {At(10, 4, 59), 3}, {At(10, 5), 4}, {At(23), 10}}) {
    Times::SetServerTime(now);
    EXPECT_EQ(UserScout::Find(1)->SpNow(), sp) << now.ToString();
  }
  // Row 2 holds 12 of 10 and is cut to the cap; row 3 has no sp_updated_at, so its 12 is returned
  // as stored.
  EXPECT_EQ(UserScout::Find(2)->SpNow(), 10);
  EXPECT_EQ(UserScout::Find(3)->SpNow(), 12);
  // An interval of 0 counts as full, even with 3 of 10 stored.
  EXPECT_TRUE(UserScout::Find(4)->IsSpMax());
}

TEST_F(ScoutModelTest, TermsAndFeversExcludeTheirEnd) {
  LoadTable("scout_events", {{"id", "term_from", "term_to"}, {1, Cell(At(10)), Cell(At(12))}});
  LoadTable("user_scouts", {{"id", "fever_kind", "fevered_at", "fever_secs"}, {1, 1, Cell(At(10)), 600}});
  // An event in term but without rewards yields no reward, current or next.
  EXPECT_FALSE(ScoutReward::Current());
  EXPECT_FALSE(UserScout::First()->NextReward());
  EXPECT_TRUE(ScoutEvent::InTerm(At(11)));
  EXPECT_FALSE(ScoutEvent::InTerm(At(12)));
  // The clock is exactly at fevered_at, so the start belongs to the fever; 600 seconds later, at
  // 10:10, it is over.
  EXPECT_TRUE(UserScout::First()->IsCriticalFever());
  Times::SetServerTime(At(10, 10));
  EXPECT_FALSE(UserScout::First()->IsCriticalFever());

  // A mate's special time, likewise without its end; a scout that never had one has none.
  LoadTable("user_scouts", {{"id", "special_used_at", "special_secs"}, {1, Cell(At(10)), 300}, {2, nullptr, 300}});
  for (const auto& [now, special] : {std::pair{At(10, 4, 59), true}, {At(10, 5), false}, {At(11), false}}) {
    Times::SetServerTime(now);
    EXPECT_EQ(UserScout::Find(1)->IsSpecial(), special) << now.ToString();
    EXPECT_FALSE(UserScout::Find(2)->IsSpecial());
  }
}

TEST_F(ScoutModelTest, APowerUpIsNamedAfterTheGuildmateWhoStartedIt) {
  LoadTable("users", {{"id"}, {5}});
  LoadTable("guild_users", {{"id", "user_id", "label"}, {1, 5, "me"}, {2, 8, "mate"}, {3, 9, "other"}});
  // The id 8 is looked up in user_id, not in the id of guild_users, and so finds "mate". The
  // player is user 5, which makes row 2 the player's own; 44 matches no guild member.
  LoadTable("user_scouts", {{"id", "special_user_id"}, {1, 8}, {2, 5}, {3, 44}, {4, nullptr}});
  EXPECT_EQ(UserScout::Find(1)->SpecialUserName(), PlayerText("mate"));
  EXPECT_FALSE(UserScout::Find(1)->SpecialUserMyself());
  EXPECT_TRUE(UserScout::Find(2)->SpecialUserMyself());
  EXPECT_EQ(UserScout::Find(3)->SpecialUserName(), std::nullopt) << "a mate who left the guild";
  EXPECT_EQ(UserScout::Find(4)->SpecialUserName(), std::nullopt);
  EXPECT_FALSE(UserScout::Find(4)->SpecialUserMyself());
}

// One expectation on a reward ladder: at count, the id of the reward just earned, the id of the
// next one, how much is still needed, and the count of the step before. An id of 0 means no
// reward.
struct Rung {
  int count, got, next, needed, reachedAt;
};

TEST_F(ScoutModelTest, PointsClimbTheFixedRewardsAndThenTheLoop) {
  LoadTable("scout_events", {{"id"}, {1}});
  // Kind 1 gives fixed steps at 10, 30 and 50, and kind 3 repeats every 20 after the last of them;
  // the row of kind 2 takes no part.
  LoadTable("scout_rewards", {{"id", "scout_event_id", "kind", "point"},
                              {1, 1, 1, 10},
                              {2, 1, 1, 30},
                              {3, 1, 1, 50},
                              {4, 1, 3, 20},
                              {5, 1, 2, 999}});
  const auto event = ScoutEvent::First();
  // The loop counts from 50, so 60 needs 10 more, and 90 is its second round: (90 - 50) / 20 = 2.
  // On a fixed step the previous count is the step below, as 10 at 30, whereas on a loop step it
  // is the count itself, as 90 at 90. At 50 the needed count is 0.
  for (const Rung rung : {Rung{0, 0, 1, 10, 0},
                          {30, 2, 3, 20, 10},
                          {50, 3, 4, 0, 30},
                          {60, 0, 4, 10, 50},
                          {90, 4, 4, 20, 90},
                          {95, 0, 4, 15, 90}}) {
    SCOPED_TRACE(rung.count);
    const auto scout = UserScout::Make([&](UserScout& made) { made.Point = rung.count; });
    EXPECT_EQ(IdOf(scout->GotReward(event)), rung.got);
    EXPECT_EQ(IdOf(scout->NextReward(event)), rung.next);
    EXPECT_EQ(scout->NextRewardCount(event), rung.needed);
    EXPECT_EQ(scout->PrevRewardCount(event), rung.reachedAt);
  }
}

TEST_F(ScoutModelTest, ScoutsOfOneOrbClimbItsOwnRewards) {
  LoadTable("scout_cards", {{"id"}, {7}, {8}, {9}});
  // Here kind 2 is the loop, and each row counts only for its own scout_card_id.
  LoadTable("scout_card_count_rewards", {{"id", "scout_card_id", "kind", "point"},
                                         {1, 7, 1, 1},
                                         {2, 7, 1, 5},
                                         {3, 7, 1, 10},
                                         {4, 7, 2, 5},
                                         {5, 8, 2, 0},
                                         {6, 9, 1, 1},
                                         {7, 9, 2, 5}});
  const auto met = [](int scoutCardId, int count) {
    return Data::Map({{"scout_card_id", scoutCardId}, {"scout_count", count}}).As<UserScoutCard>();
  };
  // Card 7 has steps at 1, 5 and 10 and then one every 5. Unlike the points above, standing on the
  // last fixed step, 10, already asks for the full 5.
  for (const Rung rung : {Rung{0, 0, 1, 1, 0}, {5, 2, 3, 5, 1}, {7, 0, 3, 3, 5}, {10, 3, 4, 5, 5}, {20, 4, 4, 5, 20}}) {
    SCOPED_TRACE(rung.count);
    const auto orb = met(7, rung.count);
    EXPECT_EQ(IdOf(orb->GotReward()), rung.got);
    EXPECT_EQ(IdOf(orb->NextReward()), rung.next);
    EXPECT_EQ(orb->NextRewardCount(), rung.needed);
    EXPECT_EQ(orb->PrevRewardCount(), rung.reachedAt);
  }
  // Below the loop's own start the remainder is negative: its first round pays at 10.
  EXPECT_EQ(IdOf(met(9, 3)->NextReward()), 7);
  // The interval 5 less a remainder of -2 gives 7, and 3 + 7 is that 10. The previous count still
  // comes from the fixed step at 1.
  EXPECT_EQ(met(9, 3)->NextRewardCount(), 7);
  EXPECT_EQ(met(9, 3)->PrevRewardCount(), 1);
  // Card 8 has an interval of 0, which must give no reward rather than serve as a divisor.
  EXPECT_FALSE(met(8, 3)->GotReward()) << "a loop without an interval";
  EXPECT_EQ(met(99, 3)->NextRewardCount(), 0) << "an unknown orb";
}

TEST_F(ScoutModelTest, TheLevelOrTheRarityPicksThePicture) {
  LoadTable("cards", {{"id", "rarity", "next_card_id"}, {1, 2, 2}, {2, 3, 3}, {3, 3, 0}});
  LoadTable("scout_cards", {{"id", "card_id", "switch_level"}, {1, 1, 30}, {2, 1, 0}, {3, 2, 0}});
  // The cards form a chain 1, 2, 3. From switch_level 30 on, the picture jumps to the end of the
  // chain, not just to the next card.
  EXPECT_EQ(ScoutCard::Find(1)->GetTextureCard(29)->Id, 1);
  EXPECT_EQ(ScoutCard::Find(1)->GetTextureCard(30)->Id, 3);
  // Without a switch level the level is ignored: rarity 2 keeps its own card even at 99, and
  // rarity 3 shows the end of the chain even at 1.
  EXPECT_EQ(ScoutCard::Find(2)->GetTextureCard(99)->Id, 1);
  EXPECT_EQ(ScoutCard::Find(3)->GetTextureCard(1)->Id, 3);
}

TEST_F(ScoutModelTest, ARewardIsNamedAfterItsOrbBeforeItsItem) {
  LoadTable("cards", {{"id", "label"}, {1, "orb"}});
  LoadTable("items", {{"id", "label"}, {1, "item"}});
  LoadTable("positions", {{"id", "label"}, {1, "post"}});
  EXPECT_EQ(JsonData(R"({"card_id": 1, "item_id": 1})").As<ScoutReward>()->Label(), "orb");
  EXPECT_EQ(JsonData(R"({"position_id": 1})").As<ScoutReward>()->Label(), "post");
  EXPECT_EQ(ScoutReward::Make()->Label(), "");
}

TEST_F(ScoutModelTest, AResultKeepsThePlaceOfAnUnknownWord) {
  LoadTable("scout_words", {{"id"}, {3}, {4}});
  const auto result =
      JsonData(R"({"scout_word_ids": [3, 999, 4], "user_scout_card": {"hp": 0}})").As<ScoutApi::ScoutResult>();
  const auto words = result->ScoutWords();
  ASSERT_EQ(words.size(), 3u);
  // The unknown 999 leaves an empty entry, so the word with id 4 stays at index 2.
  EXPECT_FALSE(words[1]);
  EXPECT_EQ(words[2]->Id, 4);
  // Success is read from hp being 0.
  EXPECT_TRUE(result->UserScoutCard->IsSuccess());
}

}  // namespace
}  // namespace olvane
