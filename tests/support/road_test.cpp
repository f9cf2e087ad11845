/*
 * Drives the client's request code against the local server one frame at a time, with recorders
 * standing in for the screens and the device. What requests ask of those two lands in `screens`,
 * which tests then read. `RunFrame` is the one place where time moves: it lets pending transfers
 * finish, then sets both clocks on and steps the world. `RunUntil` repeats it, `Await` builds on
 * that, and `SignIn` and `ExpectForms` go through `Await`.
 */
#include "tests/support/road_test.h"

#include "engine/content/asset_bundle.h"
#include "engine/scene/apart.h"
#include "framework/date_time_util.h"
#include "framework/ks_log_manager.h"
#include "model/account/init_api.h"
#include "model/core/data_manager.h"
#include "model/core/model_table_sync.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/pub_sub_manager.h"
#include "net/request_ui.h"
#include "net/setting_manager.h"
#include "net/user_key_util.h"
#include "platform/http.h"
#include "tests/support/server_watch.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

// At the default 1/60 s a frame this is about 167 seconds of game time.
constexpr int MAX_FRAMES = 10000;

// The action is taken by value, so the coroutine still owns it after the frame it waits for. An
// empty one is skipped.
Routine CloseInTheNextFrame(std::function<void()> action) {
  co_await NextFrame();
  if (action) action();
}

class RecordingUi final : public RequestUi {
 public:
  explicit RecordingUi(RoadScreens& screens) : screens(screens) {}

  std::shared_ptr<void> HoldBlocker() override {
    // The pointer is null, so it tests false; its owner count is what matters. A `shared_ptr` runs
    // its deleter even for null, so the counter falls once the last copy is gone. The deleter
    // refers to the counter itself, so `screens` must outlive the holds.
    ++screens.blockers;
    return std::shared_ptr<void>(nullptr, [&blockers = screens.blockers](void*) { --blockers; });
  }
  std::shared_ptr<void> HoldLoading(LoadingType type) override {
    if (type == LoadingType::None) return nullptr;
    ++screens.loadings;
    return std::shared_ptr<void>(nullptr, [&loadings = screens.loadings](void*) { --loadings; });
  }

  Routine ShowAlertDialog(std::string message, std::function<void()> onClose) override {
    screens.events.push_back("alert " + message);
    return CloseInTheNextFrame(std::move(onClose));
  }

  Routine ShowAlertUpDateDialog(std::string message, std::function<void()> onDecide) override {
    screens.events.push_back("update " + message);
    return CloseInTheNextFrame(std::move(onDecide));
  }

  void GoTitlePage() override { screens.events.push_back("title"); }
  void GoMaintenancePage(const std::string& url) override { screens.events.push_back("maintenance " + url); }
  void RestartAtTitlePage() override { screens.events.push_back("restart"); }
  void HideCurrentPageWebView() override { screens.events.push_back("hide web view"); }
  void SetInReview(bool inReview) override { screens.inReview = inReview; }
  void SetRestoreEnabled(bool enabled) override { screens.restoreEnabled = enabled; }
  void SetXRuntime(const std::string&, const std::string&) override {}
  std::string CountryCode() override { return ""; }

 private:
  RoadScreens& screens;
};

class RecordingDevice final : public TestDevice {
 public:
  explicit RecordingDevice(RoadScreens& screens) : screens(screens) {}

  // With characters that must be escaped in a URL.
  std::string OperatingSystem() const override { return "Test OS 1&2#% / details"; }
  void OpenWithSystem(const std::string& url) override { screens.events.push_back("open " + url); }

 private:
  RoadScreens& screens;
};

// Stops at `_token`, so that field and those after it stay out. The first field gets "?" and later
// ones "&": path "a/b" with x=1 and y=2 gives "a/b?x=1&y=2".
std::string Describe(const server::Call& call) {
  std::string text = call.path;
  for (const auto& [name, value] : call.form) {
    if (name == "_token") break;
    text += (text == call.path ? "?" : "&") + name + "=" + value;
  }
  return text;
}

}  // namespace

RoadTest::RoadTest(const TestServer::Options& options)
    : clock(DateTimeUtil::FromUnixTime(static_cast<std::int64_t>(options.now))), server(options) {
  StartClient();
  UserKeyUtil::AdoptStartUserKey();
}

// The run refers to the members, so it ends before they do.
RoadTest::~RoadTest() { EndRun(); }

void RoadTest::StartClient() {
  LocalSetting::Override(server.ClientSettings());
  Device::Use(std::make_unique<RecordingDevice>(screens));
  RequestUi::Use(std::make_unique<RecordingUi>(screens));
  TableSync::Use(std::make_unique<ModelTableSync>());

  const auto managers = SceneObject::Create("Managers");
  managers->AddComponent<KsLogManager>()->_LogFlag = true;
  managers->AddComponent<SettingManager>();
  managers->AddComponent<KsNetworkApiManager>();
  managers->AddComponent<PubSubManager>();
  managers->AddComponent<PubSubEventManager>();
  managers->AddComponent<DataManager>();
}

// The run ends before the reset: a hold let go afterwards would take a fresh counter to -1. The
// start key is not adopted again here.
void RoadTest::Restart() {
  EndRun();
  screens = {};
  StartClient();
}

Data RoadTest::SignIn() {
  const Data tables = Await(DataManager::Instance()->RequestReloadData());
  Await(InitApi::SessionReissue());
  EXPECT_EQ(screens.events, std::vector<std::string>());
  return tables;
}

void RoadTest::RunFrame() {
  HttpClient& http = HttpClient::Current();
  http.Poll();
  // A bundle's check takes no game time, however busy the machine is, as an answer does not.
  if (!watch) watch.emplace(WatchOf(server));
  // Requests that the server holds do not block the frame: with three in flight and two held, this
  // waits until one of them ends.
  WaitForServer(*watch, [&] { return http.InFlight() > server.Holding() || Apart::Running() > 0; });
  clock.Advance(TimeSpan::FromSeconds(frameSeconds));
  // The server takes its time from the client's clock after the advance, so both agree while the
  // world steps.
  server.SetNow((clock.UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
  World::Step(frameSeconds);
  ++framesEnded;
}

// The condition is tested before each frame, so one that already holds costs no frame and no game
// time.
void RoadTest::RunUntil(const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == MAX_FRAMES) throw std::runtime_error("The condition was never met");
    RunFrame();
  }
}

Data RoadTest::Await(const Request& request) {
  RunUntil([&] { return !request.IsRunning(); });
  return request.Value();
}

void RoadTest::ExpectForms(std::initializer_list<FormCase> cases) {
  // Nothing has left the client yet: transfers advance only in frames.
  server.ClearLog();
  server.Always("*").Replace({{"_now", TestServer::START}});
  std::vector<std::string> expected;
  for (const FormCase& row : cases) {
    Await(row.request);
    expected.push_back(row.expected);
  }
  // Comparing the whole log at the end catches a missing, extra or misplaced call as well as a
  // wrong form.
  std::vector<std::string> sent;
  for (const server::Call& call : server.Calls()) sent.push_back(Describe(call));
  EXPECT_EQ(sent, expected);
  server.ClearFaults();
}

}  // namespace olvane
