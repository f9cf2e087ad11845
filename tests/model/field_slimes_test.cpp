/*
 * Checks which slimes turn up on the home field, what they pay out, and how the field outlives a
 * restart. Each test starts a run on a fixed clock with a few small tables and then drives the
 * models through their static methods. The field is held by SlimePrefs and reaches storage through
 * Save; a later StartRun makes it be read back. That reading rests on tagged preferences, where an
 * entry that no longer fits its tag counts as absent.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/per_run.h"
#include "base/wall_clock.h"
#include "model/home/reward_slime.h"
#include "model/home/slime_prefs.h"
#include "model/home/tagged_prefs.h"
#include "model/home/user_slime.h"
#include "model/preferences/setting_home.h"
#include "platform/preferences.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FieldSlimesTest : public testing::Test {
 protected:
  // Members are built before the constructor's body runs, so the clock already stands at its fixed
  // date when the first run starts.
  FieldSlimesTest() { StartRun(1000); }

  // Calling this again inside a test plays a restart: the old run ends before the new tables load,
  // and what was saved to the preferences stays.
  static void StartRun(int exp, int ap = 0) {
    EndRun();
    LoadTable("users", {{"id", "exp", "ap", "max_ap"}, {1, exp, ap, 20}});
    LoadTable("slimes", {{"id", "slime_group_id", "gachap_rate", "ap_rate"}, {1, 1, 1, 0}, {3, 3, 0, 1}});
    LoadTable("user_slimes",
              {{"id", "user_id", "slime_id", "exp", "gachap", "ap"}, {11, 1, 1, 40, 100, 0}, {13, 1, 3, 9, 0, 5}});
    LoadTable("home_settings", {{"id", "slime_group_3_weight", "max_ap_slime_count"}, {1, 1, 1}});
  }

  ManualWallClock clock{DateTime(2024, 6, 12)};
};

TEST_F(FieldSlimesTest, ApSlimesStopAtTheirCapAndWhenApIsFull) {
  EXPECT_EQ(UserSlime::SelectAppearSlime()->Id, 13);
  // One slime 3 on the field already reaches max_ap_slime_count, which is 1, so the next pick
  // falls to row 11.
  SlimePrefs::AddSlime(Slime::Find(3), 0);
  EXPECT_EQ(UserSlime::SelectAppearSlime()->Id, 11);
  // Here the user holds 20 of 20 AP, which rules out row 13 without any AP slime being added in
  // this run.
  StartRun(1000, 20);
  EXPECT_EQ(UserSlime::SelectAppearSlime()->Id, 11);
}

TEST_F(FieldSlimesTest, TaggedValuesReadBackAndUntaggedOrChangedOnesReadAsTheDefault) {
  // Each save draws one of the salts; every one of them is read back.
  for (int round = 0; round < 60; ++round) {
    TaggedPrefs::SetInt("count", round);
    EXPECT_EQ(TaggedPrefs::GetInt("count", -1), round);
    TaggedPrefs::SetFloat("rate", 1.5f);
    EXPECT_EQ(TaggedPrefs::GetFloat("rate", 0), 1.5f);
    TaggedPrefs::SetString("name", "slime");
    EXPECT_EQ(TaggedPrefs::GetString("name", "none"), "slime");
  }
  // A write through Preferences leaves the tag of the last round's 59 in place, so 99 does not
  // match it.
  Preferences::SetInt("count", 99);
  EXPECT_EQ(TaggedPrefs::GetInt("count", -1), -1) << "changed behind the tag";
  Preferences::SetInt("plain", 5);
  EXPECT_EQ(TaggedPrefs::GetInt("plain", -1), -1) << "never tagged";
  TaggedPrefs::SetString("name", "slime");
  Preferences::SetInt("name_used_key", 6);
  EXPECT_EQ(TaggedPrefs::GetString("name", "none"), "none") << "a salt that does not exist";
  TaggedPrefs::DeleteKey("name");
  EXPECT_FALSE(Preferences::HasKey("name_encryption_check"));
}

TEST_F(FieldSlimesTest, GachaPointsVaryAndApDoesNot) {
  std::set<int> amounts;
  // The set is sorted, so its two ends are the lowest and highest of 500 draws: 100 points spread
  // from 95 to 104.
  for (int draw = 0; draw < 500; ++draw) amounts.insert(UserSlime::Find(11)->DropItem().itemAmount);
  EXPECT_EQ(*amounts.begin(), 95);
  EXPECT_EQ(*amounts.rbegin(), 104);
  EXPECT_EQ(UserSlime::ReCreateSlime(Slime::Find(3))->DropItem().itemAmount, 5);
  // The slimes table has rows 1 and 3 only, and an id without a row gives null.
  EXPECT_FALSE(UserSlime::ReCreateSlime(Slime::Find(4)));
}

// 15 × 1.1 is 16.5000004 in double precision, but exactly 16.5 in single precision, which rounds to 16; the spread
// of 16 reaches down to 15, that of 17 only to 16.
TEST_F(FieldSlimesTest, APositionsBonusIsRoundedInSinglePrecisionAndHalvesToEven) {
  LoadTable("user_slimes", {{"id", "user_id", "slime_id", "gachap"}, {11, 1, 1, 15}});
  // The bonus reaches user 1 by way of a membership, a seat and a position, so all three tables
  // need a matching row.
  LoadTable("guild_users", {{"id", "user_id", "guild_id"}, {1, 1, 1}});
  LoadTable("guild_positions", {{"id", "guild_id", "position_id", "guild_user_id"}, {1, 1, 1, 1}});
  LoadTable("positions", {{"id", "level_from", "level_to", "slime_gachap_rate"}, {1, 0, 99, 0.1}});
  std::set<int> amounts;
  for (int draw = 0; draw < 500; ++draw) amounts.insert(UserSlime::Find(11)->DropItem().itemAmount);
  EXPECT_THAT(amounts, ElementsAre(15, 16, 17));
}

TEST_F(FieldSlimesTest, EachTokenGivesOneRewardSlime) {
  EXPECT_FALSE(UserSlime::AppearRewardlSlime());
  for (const int token : {7, 8}) {
    LoadTable("user_reward_slime_modes", {{"id", "user_id", "token"}, {1, 1, token}});
    // Exp 40 is that of row 11. The second call for the same token gives nothing, and the change
    // from 7 to 8 allows one more.
    EXPECT_EQ(UserSlime::AppearRewardlSlime()->Exp(), 40);
    EXPECT_FALSE(UserSlime::AppearRewardlSlime());
  }
  // Forgetting the token makes 8 count as new again, though the table has not changed.
  RewardSlime::ResetAppearedRewardSlimeToken();
  EXPECT_TRUE(UserSlime::AppearRewardlSlime());
}

TEST_F(FieldSlimesTest, TheSavedFieldFitsTheExperienceBeforeAndAfterSending) {
  for (const int id : {1, 3, 1}) SlimePrefs::AddSlime(Slime::Find(id), 2);
  // Only the first match goes: 1, 3, 1 becomes 3, 1.
  SlimePrefs::RemoveSlime(Slime::Find(1), 2);
  SlimePrefs::AddReserve(30);
  SlimePrefs::AddReserve(0);
  // A reserve of 0 seconds is due at the present moment, which is not yet past; the clock's one
  // second makes it count.
  EXPECT_FALSE(SlimePrefs::IsBornTime());
  Setting::Home::SetSavedExp(50);
  SlimePrefs::Save();
  clock.Advance(TimeSpan(0, 0, 1));

  // With 50 saved as unsent, the field is accepted at 1000 and at 1000 + 50. At 1100 neither fits,
  // and the field starts empty.
  for (const int exp : {1000, 1050}) {
    StartRun(exp);
    EXPECT_THAT(SlimePrefs::PartitionSlimeIds()[2], ElementsAre(3, 1));
    EXPECT_EQ(SlimePrefs::ApSlimeCount(), 1);
    EXPECT_TRUE(SlimePrefs::IsBornTime());
  }
  StartRun(1100);
  EXPECT_EQ(SlimePrefs::AllCount(), 0);

  // The reserves come due in their order, and the one that comes is taken off first.
  SlimePrefs::AddReserve(30);
  SlimePrefs::AddReserve(10);
  const std::int64_t later = SlimePrefs::Reserves().back();
  SlimePrefs::RemoveReserve();
  EXPECT_THAT(SlimePrefs::Reserves(), ElementsAre(later));
  SlimePrefs::RemoveReserve();
  // Removing from an empty list is allowed and changes nothing.
  SlimePrefs::RemoveReserve();
  EXPECT_THAT(SlimePrefs::Reserves(), IsEmpty());
}

TEST_F(FieldSlimesTest, AnEditedPartitionReadsAsEmpty) {
  for (const int partition : {0, 1}) SlimePrefs::AddSlime(Slime::Find(1), partition);
  SlimePrefs::Save();
  Preferences::SetString("slimeIds1", "3,3,3");
  StartRun(1000);
  EXPECT_THAT(SlimePrefs::PartitionSlimeIds(), ElementsAre(ElementsAre(1), IsEmpty(), IsEmpty(), IsEmpty()));
  SlimePrefs::Save();
  // Saving the now empty partition also clears its leftover tag.
  EXPECT_FALSE(Preferences::HasKey("slimeIds1_encryption_check"));
}

}  // namespace
}  // namespace olvane
