#include "guildbattle/king/king_ap_recovery.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

// The player, whose membership is 201, in a battle against the first king that began ten minutes ago.
class KingApRecoveryTest : public RoadTest {
 protected:
  KingApRecoveryTest() {
    server.Me()["max_ap"] = 100;
    SignIn();
  }

  void Enter(int interval, const std::string& recoveredAt = "null") {
    start = DateTimeUtil::UnixTime(Times::Now()) - 600;
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    live->Init(JsonData(Format(R"({{"guild_battle": {{"start_at": {0}, "users_count": 1, "front_count": 5,
        "guild_battle_members": [{{"index": 0, "guild_user_id": 201}}],
        "status": {{"hp_0": 100, "ap_recovered_at_0": {2}}},
        "enemy_king": {{"king_id": 1, "ap_recover_interval": {1}, "ap_recover_amount": 5}}}}}})",
                               start, interval, recoveredAt)),
               true);
    live->LastApRecoverUnixTime = 0;
    live->ActionPoint = 20;
    live->MaxActionPoint = GuildDataManager::MaxAp();
  }

  std::optional<DateTime> Recover(bool effectFlg) {
    return KingApRecovery::RecoverAp(*live, effectFlg, [this] { ++effects; });
  }

  static std::optional<std::int64_t> Unix(std::optional<DateTime> moment) {
    if (!moment) return std::nullopt;
    return DateTimeUtil::UnixTime(*moment);
  }

  Ref<GuildDataManager> live;
  std::int64_t start = 0;
  int effects = 0;
};

TEST_F(KingApRecoveryTest, EnteringMarksThePastMomentsWithoutAddingAndOnlyALaterMomentAdds) {
  Enter(60);
  const std::optional<DateTime> next = Recover(false);
  ASSERT_TRUE(next);
  EXPECT_EQ(DateTimeUtil::UnixTime(*next), start + 660);
  EXPECT_EQ(live->LastApRecoverUnixTime, start + 600);
  EXPECT_EQ(live->ActionPoint, 20);
  EXPECT_EQ(effects, 0);

  clock.Advance(TimeSpan::FromSeconds(30));
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 20);
  clock.Advance(TimeSpan::FromSeconds(31));
  EXPECT_EQ(Unix(Recover(true)), start + 720) << DateTimeUtil::UnixTime(Times::Now()) - start;
  EXPECT_EQ(live->ActionPoint, 25);
  EXPECT_EQ(effects, 1);

  // A pause of three moments adds each of them, once.
  clock.Advance(TimeSpan::FromSeconds(180));
  Recover(true);
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 40);
  EXPECT_EQ(effects, 4);
}

// A first moment that the server dates long ago, or a year 1, is not stepped through a second at a time on every frame:
// the moments already taken pass at once, and those after them add together what each would have added.
TEST_F(KingApRecoveryTest, AFirstMomentLongAgoIsCountedWithoutSteppingThroughEachInterval) {
  Enter(1, std::to_string(DateTimeUtil::UnixTime(Times::Now()) - 1'000'000));
  EXPECT_EQ(Unix(Recover(false)), DateTimeUtil::UnixTime(Times::Now()) + 1);
  EXPECT_EQ(live->LastApRecoverUnixTime, DateTimeUtil::UnixTime(Times::Now()));
  EXPECT_EQ(live->ActionPoint, 20);

  live->LastApRecoverUnixTime = 0;
  live->ActionPoint = 0;
  Recover(true);
  EXPECT_EQ(live->ActionPoint, live->MaxActionPoint);
  EXPECT_LE(effects, 17);
  clock.Advance(TimeSpan::FromSeconds(3));
  const int before = effects;
  live->ActionPoint = 0;
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 15) << "each moment after them counts on its own";
  EXPECT_EQ(effects, before + 3);

  Enter(1, "-62135596800");
  EXPECT_EQ(Unix(Recover(false)), DateTimeUtil::UnixTime(Times::Now()) + 1);
}

// A pause of more moments than are added one by one, short of the ceiling, adds each of them exactly once.
TEST_F(KingApRecoveryTest, APauseOfManyMomentsAddsEachOfThemOnce) {
  Enter(60);
  Recover(false);
  live->ActionPoint = 0;
  clock.Advance(TimeSpan::FromSeconds(18 * 60 + 30));
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 18 * 5);
  clock.Advance(TimeSpan::FromSeconds(60));
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 19 * 5);
}

// The balloon promises what the next moment gives: near the ceiling, only the room left under it.
TEST_F(KingApRecoveryTest, TheCountdownPromisesOnlyWhatTheNextMomentGivesUnderTheCeiling) {
  Enter(60);
  Recover(false);
  const int most = GuildDataManager::MaxAp();
  const std::pair<int, int> cases[] = {{20, 5}, {most - 5, 5}, {most - 1, 1}, {most, 0}};
  for (const auto& [ap, amount] : cases) {
    live->ActionPoint = ap;
    const int promised = KingApRecovery::ComingAmount(*live);
    EXPECT_EQ(promised, amount) << ap;
    clock.Advance(TimeSpan::FromSeconds(60));
    Recover(true);
    EXPECT_EQ(live->ActionPoint - ap, promised) << ap;
  }
}

TEST_F(KingApRecoveryTest, AMomentAppliedInAnEarlierRunAddsNothingAgain) {
  Enter(60);
  live->LastApRecoverUnixTime = start + 600;
  Recover(true);
  EXPECT_EQ(live->ActionPoint, 20);
  EXPECT_EQ(effects, 0);
}

TEST_F(KingApRecoveryTest, TheMomentsCountFromThePlayersLastRecoveryWhenTheStatusHasOne) {
  Enter(60, std::to_string(DateTimeUtil::UnixTime(Times::Now()) - 90));
  EXPECT_EQ(Unix(Recover(false)), DateTimeUtil::UnixTime(Times::Now()) + 30);
}

TEST_F(KingApRecoveryTest, AKingWithoutAPositiveIntervalRecoversNothingAndShowsNoCountdown) {
  for (const int interval : {0, -60}) {
    Enter(interval);
    EXPECT_EQ(Recover(true), std::nullopt) << interval;
    EXPECT_EQ(live->ActionPoint, 20);
    EXPECT_EQ(live->LastApRecoverUnixTime, 0);
    EXPECT_EQ(KingApRecovery::CountdownText(Recover(true), Times::Now(), 5), std::nullopt);
  }
  EXPECT_EQ(effects, 0);
}

// The seconds round up, so that 0:00 is read only as the moment comes; a moment that went by before the server's
// recovery of it came is counted on to the next one, and the balloon never stands at 0:00 with nothing happening.
TEST_F(KingApRecoveryTest, TheCountdownReadsZeroOnlyAtItsMomentAndCountsOnPastOneTheServerHasNotRecovered) {
  const DateTime now = Times::Now();
  struct Case {
    double secondsLeft;
    int interval;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {125, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]2:05[-]"},
      {0.4, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]0:01[-]"},  // the last second
      {59.5, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]1:00[-]"},
      {0, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]0:00[-]"},
      {3725, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]62:05[-]"},  // the hour among the minutes
      {-0.5, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]1:00[-]"},   // gone by, the server's recovery not here
      {-61, 60, "[ea4165]5回復[-][451f00]まで[-][ea7900]0:59[-]"},
      {-1, 0, std::nullopt},  // no interval: nothing more is coming
  };
  for (const Case& one : cases) {
    const std::optional<DateTime> counted =
        KingApRecovery::CountedMoment(now.AddSeconds(one.secondsLeft), now, one.interval);
    EXPECT_EQ(KingApRecovery::CountdownText(counted, now, 5), one.text) << one.secondsLeft;
  }
  EXPECT_EQ(KingApRecovery::CountedMoment(std::nullopt, now, 60), std::nullopt);
  EXPECT_EQ(KingApRecovery::CountdownText(std::nullopt, now, 5), std::nullopt);
}

}  // namespace
}  // namespace olvane
