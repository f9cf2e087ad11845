/*
 * Checks the player's letters, blocks, follows, messages, medals and rating terms at a fixed
 * moment. Tables are loaded with times relative to that moment, and the static queries then answer
 * for user 1, the player loaded by the fixture. What has been read or checked is remembered
 * between calls, so in the letter tests the order of loading, reading and asking decides the
 * result.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/guild/guild_letter.h"
#include "model/social/letter.h"
#include "model/social/other_user.h"
#include "model/social/proxy_user.h"
#include "model/social/rating_setting.h"
#include "model/social/trophy.h"
#include "model/social/user_block.h"
#include "model/social/user_fav.h"
#include "model/social/user_letter.h"
#include "model/social/user_message.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class SocialTest : public testing::Test {
 protected:
  SocialTest() { LoadTable("users", {{"id", "presents_count"}, {1, 2}}); }

  // A negative argument gives a moment in the future.
  Data MinutesAgo(int minutes) const { return Cell(now.AddMinutes(-minutes)); }
  static std::vector<std::string> Unread() { return Seq::Select(User::MyLetters(), Letter::SaveKey); }

  // Half past midnight puts the day's border within reach: 30 minutes ago is still today, 31 is
  // yesterday. It must be declared before clock, which is initialised from it.
  const DateTime now{2024, 6, 5, 0, 30, 0};
  ManualWallClock clock{now};
};

TEST_F(SocialTest, ListsUnreadLettersNewsFirstThenNewestFirst) {
  LoadTable("guilds", {{"id", "requests_count"}, {1, 1}});
  LoadTable("guild_users", {{"id", "user_id", "guild_id"}, {1, 1, 1}});
  LoadTable("user_letters", {{"id", "kind", "lettered_at"},
                             {1, 1, MinutesAgo(9)},
                             {2, 2, MinutesAgo(1)},
                             {3, 3, MinutesAgo(1)},
                             {4, 4, MinutesAgo(60)},
                             {5, 6, MinutesAgo(5)}});
  LoadTable("guild_letters", {{"id", "kind", "lettered_at", "deliver_user_id"},
                              {1, 1, MinutesAgo(1), 2},
                              {2, 2, MinutesAgo(2), 2},
                              {3, 3, MinutesAgo(5), 2},
                              {4, 4, MinutesAgo(1), 1}});
  // Letters 5 and 3 are equally old, and the user's comes before the guild's. UserLetter4 and
  // GuildLetter2 are held back until the steps below.
  EXPECT_THAT(Unread(), ElementsAre("UserLetter5", "GuildLetter3", "UserLetter1"));

  LoadTable("positions", {{"id", "name"}, {1, "leader"}});
  LoadTable("guild_positions", {{"id", "position_id", "guild_user_id"}, {1, 1, 1}});
  // The stored news time equals the lettered_at of UserLetter4, which now appears and leads the
  // list although it is the oldest. The leader's position brings in GuildLetter2, placed by its
  // age of 2 minutes.
  Letter::StoreLastestUpdateNews(now.AddHours(-1));
  EXPECT_THAT(Unread(), ElementsAre("UserLetter4", "GuildLetter2", "UserLetter5", "GuildLetter3", "UserLetter1"));

  for (const Rec<ILetter>& letter : Letter::UnRead()) Letter::Read(letter);
  // Reading does not remove these two: they stay for as long as presents_count and requests_count
  // are above zero.
  EXPECT_THAT(Unread(), ElementsAre("GuildLetter2", "UserLetter1"));
}

TEST_F(SocialTest, ALetterStaysReadUntilItIsRenewed) {
  const auto loadTactics = [](Data at) { LoadTable("guild_letters", {{"id", "kind", "lettered_at"}, {1, 3, at}}); };
  // There is no letter yet, and this call must leave no mark behind; a read time of now would hide
  // the letter of five minutes ago loaded next.
  GuildLetter::ReadTactics();
  loadTactics(MinutesAgo(5));
  EXPECT_TRUE(Letter::IsUnChecked());
  Letter::Checked();
  EXPECT_FALSE(Letter::IsUnChecked());

  // This time the letter exists and is marked as read at the current time. A renewal at that same
  // moment is still read, and only a later one counts as new.
  GuildLetter::ReadTactics();
  loadTactics(MinutesAgo(0));
  EXPECT_THAT(Unread(), testing::IsEmpty());
  loadTactics(MinutesAgo(-5));
  EXPECT_TRUE(Letter::IsUnChecked());
}

TEST_F(SocialTest, ReadingByPageLeavesCountedLettersAlone) {
  LoadTable("user_letters", {{"id", "kind", "page_name", "lettered_at"},
                             {1, 1, "present", MinutesAgo(9)},
                             {2, 6, "present", MinutesAgo(5)},
                             {3, 3, "hello", MinutesAgo(1)},
                             {4, 3, "hello", MinutesAgo(1)}});
  // Letter 2 is read, while letter 1 on the same page stays because the player has presents
  // waiting. The two of kind 3 are not in this list at all, though IsUnRead can tell their state.
  UserLetter::ReadByPageName("present");
  EXPECT_THAT(Unread(), ElementsAre("UserLetter1"));
  // One call reads one letter: of two alike it takes 3 and leaves 4.
  UserLetter::ReadHello();
  EXPECT_FALSE(Letter::IsUnRead(UserLetter::Find(3)));
  EXPECT_TRUE(Letter::IsUnRead(UserLetter::Find(4)));
}

TEST_F(SocialTest, BlockLimitsGoByTheCalendarDay) {
  LoadTable("user_blocks", {{"id", "user_id", "target_user_id", "at"},
                            {1, 1, 7, MinutesAgo(30)},
                            {2, 1, 8, MinutesAgo(31)},
                            {3, 9, 1, MinutesAgo(0)}});
  // No settings are loaded at this point, so the limits come from the constants.
  EXPECT_EQ(UserBlock::Limit(), UserBlock::MAX_BLOCKS_COUNT);
  EXPECT_EQ(UserBlock::DailyLimit(), UserBlock::MAX_TODAY_BLOCKS_COUNT);
  LoadTable("global_settings", {{"id"}, {1}});
  // A settings row without these columns still leaves the block limits at their constants, but the
  // follow limit is then reached with no follows at all.
  EXPECT_FALSE(User::Me()->IsBlocksLimit() || User::Me()->IsBlocksLimitToday());
  EXPECT_TRUE(User::Me()->IsFavsLimit());
  LoadTable("global_settings", {{"id", "max_block_count", "max_daily_block_count"}, {1, 2, 2}});
  // The player made two blocks, which meets the total of 2. Only the one at 00:00 falls on today,
  // and user 9's block is not counted, so the daily 2 is not met.
  EXPECT_TRUE(User::Me()->IsBlocksLimit());
  EXPECT_FALSE(User::Me()->IsBlocksLimitToday());

  const Rec<User> other = ProxyUser::Of(9, PlayerText("九"));
  EXPECT_FALSE(other->IsBlockedByMe());
  // The direction matters: user 9 has blocked the player, not the other way round.
  EXPECT_TRUE(other->IsBlockedTarget(User::Me()));
  EXPECT_TRUE(ProxyUser::Of(7, PlayerText("七"))->IsBlockedByMe());
}

TEST_F(SocialTest, AProfileCarriesItsMessagesAndMeetsThePlayersFollows) {
  LoadTable("user_favs", {{"id", "user_id", "fav_user_id", "silent"}, {1, 1, 5, true}, {2, 5, 1, false}});
  const auto user = JsonData(R"({"id": 5, "user_messages_from_friend": [
      {"id": 2, "at": "2024-06-05 00:00:00", "from_user": {"label": "三"}}, {"id": 1, "at": "2024-05-05 00:10:00"}]})")
                        .As<OtherUser>();
  // Rows exist in both directions; the silent one is the player's follow of user 5, not that
  // user's follow back.
  EXPECT_TRUE(user->UserFav()->Silent);
  EXPECT_EQ(user->UserMessagesFromFriend.at(0)->FromUser()->Label.Typed(), "三");
  EXPECT_THAT(Seq::Select(user->UserMessagesFromFriend, &UserMessage::IsTodayMessage), ElementsAre(true, false));
}

TEST_F(SocialTest, MedalsAndRatingTermsKeepTheirBounds) {
  // Each pair of neighbours stands on either side of a border: 8 and 9, 100 and 101, 3000 and
  // 3001. Rank 0 gets the same image as 8, and beyond 3000 there is none.
  EXPECT_THAT(Seq::Select(std::vector{0, 3, 8, 9, 100, 101, 3000, 3001}, Trophy::GetTournamentImageID),
              ElementsAre(100004, 100003, 100004, 100005, 100005, 100006, 100006, 0));
  LoadTable("trophies", {{"id", "kind"}, {1, 5}, {2, 6}});
  EXPECT_THAT(Seq::Select(Trophy::All(), &Trophy::KindEnum),
              ElementsAre(Trophy::KIND::Others, Trophy::KIND::Tournament));

  LoadTable("rating_settings", {{"id", "start_at", "end_at"},
                                {1, MinutesAgo(0), MinutesAgo(-9)},
                                {2, MinutesAgo(9), MinutesAgo(0)},
                                {3, MinutesAgo(1), MinutesAgo(-1)}});
  // Both ends are excluded: row 1 starts at this very moment, row 2 ends at it, and row 3 alone
  // lies around it.
  EXPECT_EQ(RatingSetting::GetCurrent()->Id, 3);
}

}  // namespace
}  // namespace olvane
