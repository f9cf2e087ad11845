/*
 * Follows the host of a launch URL from the moment the app is opened with it, through the saved
 * list of pending hosts, to the report sent to the server. A host leaves the list once its report
 * succeeds, so the list and the recorded calls together show what was sent and what is still owed.
 */
#include "model/campaigns/collabo.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "model/preferences/prefs_x.h"
#include "tests/support/logged_errors.h"
#include "tests/support/road_test.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CollaboTest : public RoadTest {
 protected:
  static constexpr auto PATH = "collaborations/archive_mission";

  static void OpenWith(std::string url) {
    TestDevice::Install().launchUrl = std::move(url);
    Collabo::SchemeSave();
  }

  static std::vector<std::string> Pending() { return PrefsX::GetStringArray("SchemeData"); }

  bool Finish(const Coroutine<bool>& sending) {
    RunUntil([&] { return !sending.IsRunning(); });
    return sending.Value();
  }

  std::vector<std::string> Reported() {
    return Seq::Select(server.Calls(PATH), [](const server::Call& call) { return call.Field("url_scheme"); });
  }
};

TEST_F(CollaboTest, OnlyRealHostsAreKeptAndEachIsReportedOnce) {
  SignIn();
  // The first two have no host and are dropped, moon/a is kept as moon, and the last moon is
  // already pending, which leaves moon and star.
  for (const char* url : {"", "olvane://", "olvane://moon/a", "olvane://star", "olvane://moon"}) OpenWith(url);
  const auto sending = Collabo::SendReward();
  // Saved while the first sending is under way, so that sending must remove only the hosts it
  // reported, not clear the list.
  OpenWith("olvane://late");
  EXPECT_TRUE(Finish(sending));
  EXPECT_THAT(Pending(), ElementsAre("late"));

  EXPECT_TRUE(Finish(Collabo::SendReward()));
  // With nothing pending this still succeeds and makes no call.
  EXPECT_TRUE(Finish(Collabo::SendReward()));
  EXPECT_THAT(Reported(), ElementsAre("moon", "star", "late"));
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(CollaboTest, ARefusedReportKeepsEveryHost) {
  SignIn();
  OpenWith("olvane://moon");
  OpenWith("olvane://star");
  ExpectLoggedError("通信エラー: CollaborationsApi");
  const server::Row refusals[] = {{{"_errors", server::List{"だめ"}}},
                                  {{"_session_expired", server::Row{{"message", "時間切れ"}}}}};
  for (const server::Row& refusal : refusals) {
    server.Next(PATH).Replace(refusal);
    EXPECT_FALSE(Finish(Collabo::SendReward()));
    EXPECT_THAT(Pending(), ElementsAre("moon", "star"));
  }
}

}  // namespace

}  // namespace olvane
