// Answers as they come over the network: the game server's envelope with its tables, and the long poll's pushes.

#include <fmt/format.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/scene/apart.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/ks_log_manager.h"
#include "model/core/data_manager.h"
#include "model/core/model_table_sync.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/livebattle/talk_data_manager.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/message_pack_reader.h"
#include "net/pub_sub_manager.h"
#include "net/request_ui.h"
#include "net/setting_manager.h"
#include "net/user_key_util.h"
#include "platform/http.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

constexpr int MAX_FRAMES = 3000;

// Hands every request the next of the bodies, in the frame after it went out.
class ReplayingHttp final : public HttpClient {
 public:
  ReplayingHttp(std::vector<std::string> bodies, int status) : bodies(std::move(bodies)), status(status) {}

  std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
    const auto transfer = std::make_shared<HttpTransfer>();
    pending.push_back({transfer, std::move(request.check)});
    return transfer;
  }

  void Poll() override {
    for (const auto& [waiting, check] : std::exchange(pending, {})) {
      const auto transfer = waiting.lock();
      if (!transfer) continue;
      transfer->isDone = true;
      transfer->status = status;
      if (status < 200 || status > 299) transfer->error = "The server answered " + std::to_string(status);
      transfer->headers = {{"X-Runtime", "0.01"}};
      if (next < bodies.size()) transfer->body = bodies[next++];
      if (check && transfer->error.empty()) {
        transfer->error = check(transfer->body);
        if (!transfer->error.empty()) transfer->body.clear();
      }
      transfer->receivedBytes = transfer->body.size();
      transfer->progress = 1;
    }
  }

  int InFlight() const override { return static_cast<int>(pending.size()); }
  void WaitForProgress(std::chrono::milliseconds) override { Poll(); }

 private:
  std::vector<std::string> bodies;
  std::size_t next = 0;
  int status;
  struct Pending {
    std::weak_ptr<HttpTransfer> transfer;
    std::function<std::string(std::string_view)> check;
  };
  std::vector<Pending> pending;
};

Routine CloseInTheNextFrame(std::function<void()> action) {
  co_await NextFrame();
  if (action) action();
}

// Dialogs close by themselves, and the blocker is counted.
class CountingUi final : public RequestUi {
 public:
  explicit CountingUi(int& blockers) : blockers(blockers) {}

  std::shared_ptr<void> HoldBlocker() override {
    ++blockers;
    return std::shared_ptr<void>(nullptr, [&count = blockers](void*) { --count; });
  }
  std::shared_ptr<void> HoldLoading(LoadingType) override { return nullptr; }
  Routine ShowAlertDialog(std::string, std::function<void()> onClose) override {
    return CloseInTheNextFrame(std::move(onClose));
  }
  Routine ShowAlertUpDateDialog(std::string, std::function<void()> onDecide) override {
    return CloseInTheNextFrame(std::move(onDecide));
  }
  void GoTitlePage() override {}
  void GoMaintenancePage(const std::string&) override {}
  void RestartAtTitlePage() override {}
  void HideCurrentPageWebView() override {}
  void SetInReview(bool) override {}
  void SetRestoreEnabled(bool) override {}
  void SetXRuntime(const std::string&, const std::string&) override {}
  std::string CountryCode() override { return ""; }

 private:
  int& blockers;
};

// Splits the bodies at each "\n--\n", up to more than the guild's channel keeps for a screen that comes late.
constexpr std::size_t MOST_BODIES = 24;
std::vector<std::string> Bodies(std::string_view bytes) {
  std::vector<std::string> bodies;
  for (std::size_t at = 0;;) {
    const std::size_t end = bytes.find("\n--\n", at);
    bodies.emplace_back(bytes.substr(at, end - at));
    if (end == bytes.npos || bodies.size() == MOST_BODIES) return bodies;
    at = end + 4;
  }
}

void StartClient(std::vector<std::string> bodies, int status, int& blockers) {
  HttpClient::Use(std::make_unique<ReplayingHttp>(std::move(bodies), status));
  RequestUi::Use(std::make_unique<CountingUi>(blockers));
  TableSync::Use(std::make_unique<ModelTableSync>());
  const auto managers = SceneObject::Create("Managers");
  managers->AddComponent<KsLogManager>();
  managers->AddComponent<SettingManager>();
  managers->AddComponent<KsNetworkApiManager>();
  managers->AddComponent<PubSubManager>();
  managers->AddComponent<DataManager>();
  UserKeyUtil::AdoptStartUserKey();
}

// One frame, once what runs apart from the frames is done, as answers are decoded: so that an input takes the same
// frames however busy the machine is.
void StepFrame() {
  HttpClient::Current().Poll();
  while (Apart::Running() > 0) std::this_thread::yield();
  World::Step(1.0f / 60);
}

bool RunUntilEnded(const Request& request) {
  for (int frame = 0; frame < MAX_FRAMES && request.IsRunning(); ++frame) StepFrame();
  return !request.IsRunning();
}

// A table of a header row and rows of values.
DataGrid Table(std::vector<Data> header, std::vector<std::vector<Data>> rows) {
  std::vector<Data> grid{Data::Array(std::move(header))};
  for (std::vector<Data>& row : rows) grid.push_back(Data::Array(std::move(row)));
  return Data::Array(std::move(grid)).To2DArray();
}

// The player, user 1, and two others of guild 7, against the members of another guild.
void LoadGuild() {
  User::Reload(Table({"id", "level", "ap", "max_ap"}, {{1, 30, 40, 50}, {2, 20, 1, 50}, {3, 10, 0, 50}}));
  GuildUser::Reload(Table({"id", "user_id", "guild_id"}, {{1, 1, 7}, {2, 2, 7}, {3, 3, 7}}));
  Guild::Reload(Table({"id", "secret"}, {{7, "fuzz"}}));
  EnemyGuildUser::Reload(Table({"id"}, {{900}, {901}}));
}

void CheckLogs(const GuildDataManager& live, std::size_t& count) {
  const KeptBattleLogs& logs = live.BattleLogs;
  if (logs.size() < count) FuzzFault("the battle's log lost entries");
  count = logs.size();
  if (logs.Kept() > KeptBattleLogs::KEPT) FuzzFault("the battle's log grew past its bound");
  for (std::size_t at = logs.First() + 1; at < logs.size(); ++at) {
    if (logs[at]->Id <= logs[at - 1]->Id) FuzzFault("the battle's log is out of order");
  }
}

// The values of a document as its reader counts them: each element of an array, each key and each value of a map.
std::size_t ValuesIn(const Data& value) {
  std::size_t count = 0;
  if (value.Kind() == DataKind::Array) {
    for (const Data& element : value) count += 1 + ValuesIn(element);
  } else if (value.Kind() == DataKind::Map) {
    for (const auto& [key, element] : value.ToObject()) count += 2 + ValuesIn(element);
  }
  return count;
}

// What an answer may hold when the options ask for a bound that an input can meet: the game's own, of an answer at
// its size limit, lies far beyond the target's inputs.
constexpr std::size_t FUZZ_MOST_VALUES = 1000;

}  // namespace

// The first byte picks the status, the manager and the options; the rest is the answers to one request after another.
FUZZ_TARGET(answer, 64 * 1024) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  static constexpr int STATUSES[] = {200, 200, 200, 200, 304, 404, 500, 503};
  int blockers = 0;
  StartClient(Bodies(bytes.substr(1)), STATUSES[options & 7], blockers);
  const bool isBounded = options & 32;
  if (isBounded) LocalSetting::Override(fmt::format("AnswerMaxValues,{}", FUZZ_MOST_VALUES));

  const bool quiet = options & 8;
  const RequestOptions requestOptions{.ignoreAlert = (options & 16) != 0};
  for (int request = 0; request < 3; ++request) {
    int callbacks = 0;
    const auto count = [&](const Data& answer) {
      answer.ToString();
      ++callbacks;
      if (isBounded && ValuesIn(answer) > FUZZ_MOST_VALUES)
        FuzzFault("an answer holding more values than it may was read");
      if (ApiCommon::Errors(answer).size() > ApiCommon::MOST_ANSWER_TEXTS ||
          ApiCommon::Messages(answer).size() > ApiCommon::MOST_ANSWER_TEXTS) {
        FuzzFault("an answer's texts were read past their bound");
      }
    };
    const Request sent = quiet ? PubSubManager::Instance()->GetApiConnect("sub/fuzz", count, count)
                               : Post("users/me", {}, count, count, requestOptions);
    if (!RunUntilEnded(sent)) return;
    if (callbacks > 1) FuzzFault("a request ran more than one of its callbacks");
    if (blockers != 0) FuzzFault("the touch blocker stayed up after the request ended");
  }
}

// The battle as the guild's channel and the answers to the player's actions keep it. The first body is the answer that
// enters the battle; of the others the bits of the first byte say which answer an action, the rest come as pushes.
FUZZ_TARGET(push, 64 * 1024) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  std::vector<std::string> bodies = Bodies(bytes.substr(1));
  std::vector<std::string> pushes, actions;
  for (std::size_t at = 1; at < bodies.size(); ++at) (options >> (at % 7) & 1 ? actions : pushes).push_back(bodies[at]);
  int blockers = 0;
  StartClient(pushes, 200, blockers);
  LoadGuild();

  const Ref<GuildDataManager> live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
  try {
    live->Init(MessagePackReader::Unpack(bodies[0]), options & 0x80);
  } catch (const std::exception&) {
    return;
  }
  if (live->Messages.size() > TalkDataManager::MAX_MESSAGES) FuzzFault("the first answer's chat was kept whole");
  std::size_t logs = live->BattleLogs.size();
  // Each push is asked for no sooner than the polls' floor after the last.
  const std::size_t framesPerPush = 4 + static_cast<std::size_t>(KsNetworkApiManagerBase::POLL_FLOOR_SECONDS * 60);
  for (std::size_t frame = 0; frame < framesPerPush * bodies.size() + 8; ++frame) {
    StepFrame();
    CheckLogs(*live, logs);
    if (frame % framesPerPush == 3 && frame / framesPerPush < actions.size()) {
      Attempt([&] { live->StatusRefresh(MessagePackReader::Unpack(actions[frame / framesPerPush])); });
      CheckLogs(*live, logs);
    }
  }
  const bool canceled = live->IsCanceled;
  Attempt([&] { live->IsHalfAlive(), live->AllyAllAlive(), live->EnemyAllStun(), live->CanAdditionalAttack(); });
  if (canceled != live->IsCanceled) FuzzFault("a battle was called off only by asking about it");
}

}  // namespace olvane
