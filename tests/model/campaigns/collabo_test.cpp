#include "model/campaigns/collabo.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "model/preferences/prefs_x.h"
#include "platform/device.h"
#include "tests/support/logged_errors.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct OpenedDevice : Device {
  explicit OpenedDevice(std::string url) : url(std::move(url)) {}

  std::string OperatingSystem() const override { return "Linux 6.1"; }
  std::string AppVersion() const override { return "1.10.0"; }
  std::string LaunchUrl() const override { return url; }
  void OpenUrl(const std::string&) override {}
  void ChooseAccount(std::function<void(std::string)>) override {}

  std::string url;
};

class CollaboTest : public RoadTest {
 protected:
  static constexpr auto kPath = "collaborations/archive_mission";

  static void OpenWith(std::string url) {
    Device::Use(std::make_unique<OpenedDevice>(std::move(url)));
    Collabo::SchemeSave();
  }

  static std::vector<std::string> Pending() { return PrefsX::GetStringArray("SchemeData"); }

  bool Finish(const Coroutine<bool>& sending) {
    RunUntil([&] { return !sending.IsRunning(); });
    return sending.Value();
  }

  std::vector<std::string> Reported() {
    return Seq::Select(server.Calls(kPath), [](const server::Call& call) { return call.Field("url_scheme"); });
  }
};

TEST_F(CollaboTest, OnlyRealHostsAreKeptAndEachIsReportedOnce) {
  SignIn();
  for (const char* url : {"", "olvane://", "olvane://moon/a", "olvane://star", "olvane://moon"}) OpenWith(url);
  const auto sending = Collabo::SendReward();
  OpenWith("olvane://late");
  EXPECT_TRUE(Finish(sending));
  EXPECT_THAT(Pending(), ElementsAre("late"));

  EXPECT_TRUE(Finish(Collabo::SendReward()));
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
    server.Next(kPath).Replace(refusal);
    EXPECT_FALSE(Finish(Collabo::SendReward()));
    EXPECT_THAT(Pending(), ElementsAre("moon", "star"));
  }
}

}  // namespace

}  // namespace olvane
