/*
 * Drives the scout bridge against the test server and checks what it pushes, what it keeps in the
 * stored scout settings and how it turns moments into countdowns. The fixture signs in before it
 * creates the bridge, and catches the pushes in its members; a test then calls an API, moves time
 * or loads a row, and reads those members or the settings. Server time and the local clock move
 * separately, so letting an orb escape means moving both.
 */
#include "events/scout/scout_data_bridge.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "framework/times.h"
#include "model/preferences/setting_scout.h"
#include "model/scout/scout_appearance_stamp.h"
#include "model/scout/user_scout_card.h"
#include "model/user/user.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class ScoutBridge : public RoadTest {
 protected:
  ScoutBridge() : RoadTest({.scenario = "scout"}) {
    SignIn();
    bridge = SceneObject::Create("ScoutDataBridge")->AddComponent<ScoutDataBridge>();
    bridge->Init();
    bridge->m_escapeTime_delegate.Add([this](DateTime left) { escapeLeft = left; });
    bridge->m_stamina_delegate.Add([this](int sp) { pushedSp = sp; });
    bridge->m_goHome_delegate.Add([this] { ++goneHome; });
  }

  // Success and failure both end the wait, so a test has to check for itself that an orb was met.
  void Encounter() {
    bool done = false;
    bridge->EncountApi([&] { done = true; }, [&] { done = true; });
    RunUntil([&] { return done; });
  }

  // Going home ends the wait as well as either callback. The count is not reset, so once it is
  // above zero a later call no longer waits for its answer.
  void Scout() {
    bool done = false;
    bridge->AttackApi([&] { done = true; }, [&] { done = true; });
    RunUntil([&] { return done || goneHome > 0; });
  }

  Ref<ScoutDataBridge> bridge;
  DateTime escapeLeft;
  // Starts at -1 so that a push of 0 SP differs from no push.
  int pushedSp = -1;
  int goneHome = 0;
};

TEST_F(ScoutBridge, AnEncounterIsKeptPendingUntilTheOrbEscapes) {
  Encounter();
  ASSERT_TRUE(bridge->UserScoutCard());
  EXPECT_TRUE(Setting::ScoutEvent::BetweenEncountAndScout());
  EXPECT_TRUE(ScoutAppearanceStamp::VerifyAppearedAt());
  EXPECT_TRUE(bridge->IsBetweenEncountAndScout());
  EXPECT_EQ(bridge->GetScoutEnemy().maxHp, bridge->UserScoutCard()->MaxHp);

  bridge->UpdateSec();
  EXPECT_EQ(pushedSp, 8);
  EXPECT_NEAR(escapeLeft.TimeOfDay().TotalSeconds(), 600, 1) << "the time left is the time of day of the zero date";
  EXPECT_EQ(escapeLeft.Date(), DateTime::MinValue());

  // Eleven minutes pass the 600 seconds read above.
  server.SetNow(TestServer::START + 11 * 60);
  clock.Advance(TimeSpan(0, 11, 0));
  RunFrame();
  EXPECT_FALSE(bridge->IsBetweenEncountAndScout());
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
}

TEST_F(ScoutBridge, AScoutEndsInAResultAndAGoneOrbSendsTheSceneHome) {
  Encounter();
  Scout();
  const ScoutResultType result = bridge->GetResultType();
  EXPECT_EQ(result == ScoutResultType::Continued, Setting::ScoutEvent::BetweenEncountAndScout());
  EXPECT_EQ(bridge->GetScoutWordTextureNames().size(), 3U);

  server.SetNow(TestServer::START + 20 * 60);
  clock.Advance(TimeSpan(0, 20, 0));
  Scout();
  // The first scout may end in any result, and only a continued one leaves an orb that can go
  // away.
  if (result == ScoutResultType::Continued) {
    EXPECT_EQ(goneHome, 1) << "an orb that has gone away ends the scene";
    EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
  }
}

TEST_F(ScoutBridge, AStaleStampIsNotTrusted) {
  Setting::ScoutEvent::SetBetweenEncountAndScout(true);
  Setting::ScoutEvent::SetLastAppearedAt(DateTime(2020, 1, 1));
  // The settings are written first because this second Init is what drops the flag.
  bridge->Init();
  EXPECT_FALSE(Setting::ScoutEvent::BetweenEncountAndScout());
  EXPECT_EQ(bridge->GetScoutWordTextureNames(), (std::vector<std::string>{"word_05", "word_06"}));
}

// At its cap SP has nothing coming, whatever the stamp: the footer and the SP window are given no time to count
// down. One short, the time to the next point is given.
TEST_F(ScoutBridge, AtFullSpNoRecoveryCountsDown) {
  std::optional<DateTime> left;
  bridge->m_staminaTime_delegate.Add([&](DateTime time) { left = time; });
  const DateTime now = Times::Now();
  // With an interval of 180 seconds, a stamp 30 seconds old leaves 150 to count, while one 200
  // seconds old is already past and gives the zero date.
  const struct {
    int sp;
    Data stamp;
    bool counting;
  } cases[] = {{10, Cell(now.AddSeconds(-30)), false},
               {9, Cell(now.AddSeconds(-30)), true},
               {9, Cell(now.AddSeconds(-200)), false},
               {12, Cell(now.AddSeconds(-30)), false},
               {12, nullptr, false}};
  for (const auto& each : cases) {
    LoadTable("user_scouts", {{"id", "user_id", "sp", "max_sp", "sp_recover_interval", "sp_updated_at"},
                              {1, User::Me()->Id, each.sp, 10, 180, each.stamp}});
    // Cleared so that each case needs a push of its own.
    left.reset();
    bridge->UpdateSec();
    ASSERT_TRUE(left.has_value()) << each.sp;
    EXPECT_EQ(*left > DateTime::MinValue(), each.counting) << "SP " << each.sp << " of 10";
  }
}

// The counts of SP and of the orb's escape read 00:00 only as their moment comes: the last second reads 00:01.
TEST_F(ScoutBridge, ACountdownReadsZeroOnlyAsItsMomentComes) {
  const DateTime now = Times::Now();
  const struct {
    // Part of a second counts as a whole one: 94.2 reads as 95, and 59.5 carries over to 01:00. A
    // moment already past stays at zero.
    double secondsLeft;
    const char* shown;
  } cases[] = {{95, "01:35"}, {94.2, "01:35"}, {59.5, "01:00"}, {0.4, "00:01"}, {0, "00:00"}, {-1, "00:00"}};
  for (const auto& each : cases) {
    EXPECT_EQ(ScoutDataBridge::LeftUntil(now.AddSeconds(each.secondsLeft)).ToString("mm:ss"), each.shown)
        << each.secondsLeft;
  }
}

}  // namespace
}  // namespace olvane
