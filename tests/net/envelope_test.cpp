#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/scene/clock.h"
#include "framework/ks_log_manager.h"
#include "framework/times.h"
#include "model/core/model_loader.h"
#include "model/core/model_table_sync.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "net/table_sync.h"
#include "net/user_key_util.h"
#include "server/codec.h"
#include "tests/support/logged_errors.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using server::Fault;
using server::Row;
using Events = std::vector<std::string>;

const std::string CONNECTION = "alert 通信中にエラーが発生しました。時間をおいてから再度お試しください。";
const std::string TIMEOUT = "alert タイムアウトが発生しました。時間をおいてから再度お試しください。";
const std::string TO_TITLE = "alert 通信中にエラーが発生しました。タイトル画面に戻ります。";

enum class Result { Answer, Error, TimeOut, Throws };

struct Case {
  const char* name;
  Fault fault;
  // What the screens and the callbacks saw, in order.
  Events events;
  Result result;
  bool ignoreAlert = false;
};

Row Keys(const char* json) { return server::FromJson(json).Fields(); }
Fault With(const char* json) { return Fault().Add(Keys(json)); }

std::vector<Case> Cases() {
  using enum Result;
  return {
      {"regular", {}, {"ok"}, Answer},
      {"errors", With(R"({"_errors": ["一", "二"]})"), {"alert 一", "fail 一"}, Error},
      {"errors are shown despite ignoreAlert", Fault().Errors("一"), {"alert 一", "fail 一"}, Error, true},
      {"no error in the list", With(R"({"_errors": []})"), {"alert ", "fail"}, Answer},
      {"dirty beats errors", With(R"({"_dirty": ["古い"], "_errors": ["一"]})"), {"alert 古い", "title"}, Error},
      {"session", With(R"({"_session_expired": {"message": "切れた"}})"), {"alert 切れた", "title"}, Error},
      {"maintenance beats errors",
       With(R"({"_maintenance": {"url": "u"}, "_errors": ["一"]})"),
       {"maintenance u", "fail "},
       Error},
      {"update",
       With(R"({"_force_update": {"message": "新版", "url": "https://store.example/u"}})"),
       {"update 新版\n\nGooglePlayストアへ移動します。", "open https://store.example/u", "fail "},
       Error},
      {"update that is no web address",
       With(R"({"_force_update": {"message": "新版", "url": "file:///etc/passwd"}})"),
       {"update 新版\n\nGooglePlayストアへ移動します。", "fail "},
       Error},
      {"time-out", Fault().Delay(31), {TIMEOUT, "fail " + TIMEOUT.substr(6)}, TimeOut},
      {"silent time-out", Fault().Delay(31), {"fail " + TIMEOUT.substr(6)}, TimeOut, true},
      {"slow", Fault().Delay(28), {"ok"}, Answer},
      {"404", Fault().Status(404), {TO_TITLE, "title"}, Error},
      {"silent 500", Fault().Status(500), {}, Error, true},
      {"503", Fault().Status(503), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"cut", Fault().Cut(), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"dropped", Fault().Drop(), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"empty", Fault().Body(""), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      // An answer that cannot be read is one lost, as a cut one is.
      {"garbled", Fault().Garble(), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"too deep",
       Fault().Body(std::string(600, '\x91') + "\x01"),
       {CONNECTION, "fail " + CONNECTION.substr(6)},
       Error},
      {"a web page", Fault().Body("<html>"), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"bad time", With(R"({"_now": "soon"})"), {CONNECTION, "fail " + CONNECTION.substr(6)}, Error},
      {"silently garbled", Fault().Garble(), {"fail " + CONNECTION.substr(6)}, Error, true},
      {"bad delay", With(R"({"_delay": []})"), {}, Throws},
      {"bad flag", With(R"({"_review": "maybe"})"), {}, Throws},
      {"bad checksum",
       Fault().Replace(Keys(R"({"_reloads": {"user_slimes": [["id"]]}, "user_slimes_checksum": "x"})")),
       {CONNECTION, "title"},
       Error},
  };
}

Result ResultOf(const Request& request) {
  if (request.Exception()) return Result::Throws;
  if (ApiCommon::IsTimeOut(request.Value())) return Result::TimeOut;
  return ApiCommon::HasError(request.Value()) ? Result::Error : Result::Answer;
}

using Envelope = RoadTest;

TEST_F(Envelope, DecidesWhatThePlayerAndTheCallerSee) {
  SignIn();
  const std::string key = UserKeyUtil::UserKey();
  frameSeconds = 0.25f;
  const auto ok = [&] { screens.events.push_back("ok"); };
  const auto fail = [&](const Data& answer) {
    screens.events.push_back(ApiCommon::HasError(answer) ? "fail " + ApiCommon::Errors(answer)[0] : "fail");
  };
  for (const Case& row : Cases()) {
    SCOPED_TRACE(row.name);
    screens.events.clear();
    server.Next("init/sync") = row.fault;
    const Request request = Post("init/sync", {}, ok, fail, {.ignoreAlert = row.ignoreAlert});
    EXPECT_EQ(screens.blockers, 1);
    RunUntil([&] { return !request.IsRunning(); });

    EXPECT_EQ(screens.events, row.events);
    EXPECT_EQ(ResultOf(request), row.result);
    EXPECT_EQ(screens.blockers, 0);
    EXPECT_EQ(screens.loadings, 0);
    EXPECT_EQ(UserKeyUtil::UserKey(), key);
  }
  EXPECT_EQ(ModelLoader::LoadedVersions().begin(), ModelLoader::LoadedVersions().end()) << "after the bad checksum";
}

// {"_reloads": {"users": <0xC1>}}: the byte reads as nil, which would have emptied the player's record.
TEST_F(Envelope, AReloadThatIsNoTableKeepsTheTableAndFailsAsAnUnreadableAnswer) {
  SignIn();
  const auto me = User::Me();
  ASSERT_TRUE(me);
  const auto versions = ModelLoader::LoadedVersions();
  const auto fail = [&](const Data& answer) { screens.events.push_back("fail " + ApiCommon::Errors(answer).at(0)); };
  server.Next("init/sync").Body(std::string("\x81\xa8_reloads\x81\xa5users\xc1"));
  const Request request = Post("init/sync", {}, {}, fail);
  RunUntil([&] { return !request.IsRunning(); });
  EXPECT_EQ(screens.events, (Events{CONNECTION, "fail " + CONNECTION.substr(6)}));
  ASSERT_TRUE(User::Me());
  EXPECT_EQ(User::Me()->Id, me->Id);
  EXPECT_EQ(ModelLoader::LoadedVersions(), versions);
}

// Another host, which answers every request with an error of its own.
class OtherHost {
 public:
  OtherHost() {
    server.Post(".*", [this](const httplib::Request&, httplib::Response& response) { Answer(response); });
    server.Get(".*", [this](const httplib::Request&, httplib::Response& response) { Answer(response); });
    url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~OtherHost() {
    server.stop();
    thread.join();
  }

  std::atomic<int> received = 0;
  std::string url;

 private:
  void Answer(httplib::Response& response) {
    ++received;
    response.set_content(server::ToMessagePack(Row{{"_errors", server::List{"よその答え"}}}), "application/x-msgpack");
  }

  httplib::Server server;
  std::thread thread;
};

// The signed request, its session and its form never reach another origin, however the server leads it there, and
// what that host says is never taken for the server's answer: the request fails as a broken connection does.
TEST_F(Envelope, NoRequestFollowsARedirectToAnotherOrigin) {
  SignIn();
  OtherHost other;
  frameSeconds = 0.25f;
  const auto fail = [&](const Data& answer) { screens.events.push_back("fail " + ApiCommon::Errors(answer).at(0)); };
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    screens.events.clear();
    server.Next("init/sync").Redirect(status, other.url + "/init/sync");
    const Request request = Post("init/sync", {}, {}, fail);
    RunUntil([&] { return !request.IsRunning(); });
    EXPECT_EQ(screens.events, (Events{CONNECTION, "fail " + CONNECTION.substr(6)}));
  }
  EXPECT_EQ(other.received, 0);
}

// The tables as the game keeps them, noting the threads that decode an answer and take it in.
class WatchedTables final : public TableSync {
 public:
  struct Threads {
    std::atomic<std::thread::id> decoding;
    std::thread::id takingIn;
  };

  explicit WatchedTables(std::shared_ptr<Threads> threads) : threads(std::move(threads)) {}

  std::vector<std::pair<std::string, std::string>> LoadedVersions() override { return tables.LoadedVersions(); }
  AnswerDecoder Decoder(std::size_t maxValues) override {
    return [decode = tables.Decoder(maxValues), threads = threads](std::string body) {
      threads->decoding = std::this_thread::get_id();
      return decode(std::move(body));
    };
  }
  std::optional<Data> Receive(DecodedAnswer decoded) override {
    threads->takingIn = std::this_thread::get_id();
    return tables.Receive(std::move(decoded));
  }

 private:
  ModelTableSync tables;
  std::shared_ptr<Threads> threads;
};

// However long an answer takes to decode, no frame waits for it: it is decoded on a thread of its own, and what it
// holds is taken in at a frame, in the order the answers were asked for.
TEST_F(Envelope, AnAnswerIsDecodedApartFromTheFrames) {
  SignIn();
  const auto threads = std::make_shared<WatchedTables::Threads>();
  TableSync::Use(std::make_unique<WatchedTables>(threads));
  std::vector<int> order;
  const Request first = Post("init/sync", {}, [&] { order.push_back(1); });
  const Request second = Post("init/sync", {}, [&] { order.push_back(2); });
  RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); });
  EXPECT_EQ(order, (std::vector{1, 2}));
  EXPECT_NE(threads->decoding.load(), std::thread::id());
  EXPECT_NE(threads->decoding.load(), std::this_thread::get_id());
  EXPECT_EQ(threads->takingIn, std::this_thread::get_id());
}

// What a decoded answer may hold is a setting, by default what an answer at its size limit holds at four bytes a value:
// at the bound, and one past it, which fails as an answer that cannot be read does.
TEST_F(Envelope, AnAnswerHoldsNoMoreValuesThanItsSettingAllows) {
  SignIn();
  EXPECT_EQ(LocalSetting::GetAnswerMaxValues(), HttpClient::Limits(HttpKind::Answer).maxBytes / 4);
  LocalSetting::Override("AnswerMaxValues,100");
  KsLogManager::Instance()->_LogErrorFlag = true;
  ExpectLoggedError("the document holds more values than it may");
  // {"x": [1, …]}: the key, the list and what it holds.
  const auto answer = [](std::size_t values) {
    const std::size_t ones = values - 2;
    return "\x81\xa1x\xdc" + std::string{static_cast<char>(ones >> 8), static_cast<char>(ones & 0xff)} +
           std::string(ones, '\x01');
  };
  for (const auto& [values, isRead] : {std::pair{100, true}, {101, false}}) {
    server.Next("init/sync").Body(answer(values));
    const Request request = Post("init/sync");
    RunUntil([&] { return !request.IsRunning(); });
    EXPECT_EQ(ApiCommon::HasError(request.Value()), !isRead) << values;
    if (isRead) EXPECT_EQ(request.Value()["x"].Length(), values - 2);
  }
}

TEST_F(Envelope, SetsTheClockAndTheFlagsOfEachAnswer) {
  SignIn();
  server.Next("init/sync") = With(R"({"_now": "2030-01-02 03:04:05", "_review": true})");
  Await(Post("init/sync"));
  EXPECT_EQ(Times::Now().Year(), 2030);
  EXPECT_TRUE(screens.inReview);
  Await(Post("init/sync"));
  EXPECT_FALSE(screens.inReview);
}

TEST_F(Envelope, ADelayCountsFromTheSendingAndLastsNoLongerThanTheRequestMay) {
  SignIn();
  frameSeconds = 0.05f;
  struct Case {
    const char* delay;
    double seconds;
  };
  for (const Case& row : {Case{"2", 2}, Case{"0.3", 0.5}, Case{"1e9", 30}}) {
    SCOPED_TRACE(row.delay);
    server.Next("init/sync") = With(fmt::format(R"({{"_delay": {}}})", row.delay).c_str()).Delay(0.5);
    const double start = Clock::Time();
    const Request request = Post("init/sync");
    RunUntil([&] { return !request.IsRunning(); });
    // Give or take the frames of the transfer, of its decoding and of the answer's handling.
    EXPECT_NEAR(Clock::Time() - start, row.seconds, 0.2);
    EXPECT_EQ(screens.blockers, 0);
  }
}

TEST_F(Envelope, AnAnswerThatCannotBeReadIsLoggedWithItsKindAndPath) {
  SignIn();
  KsLogManager::Instance()->_LogErrorFlag = true;
  ExpectLoggedError(" StackTrace:");
  server.Next("init/sync").Garble();
  const Request request = Post("init/sync");
  RunUntil([&] { return !request.IsRunning(); });
  EXPECT_FALSE(request.Exception());
  EXPECT_TRUE(ApiCommon::HasError(request.Value()));
  EXPECT_THAT(
      LoggedLines(),
      testing::Contains(testing::ContainsRegex("KsNetworkApiManager : Message:.+ StackTrace:.+ >> http.*init/sync")));
}

// An answer's errors and messages are read up to their bound of texts, each up to the characters a label shows: a list
// of millions, or one text of megabytes, is never made whole.
TEST(AnswerTexts, AreReadUpToTheirBoundAndEachUpToTheCharactersALabelShows) {
  const std::string whole(MOST_TYPED_CHARACTERS, 'a');
  for (const std::size_t count : {ApiCommon::MOST_ANSWER_TEXTS, ApiCommon::MOST_ANSWER_TEXTS + 1}) {
    std::vector<Data> texts(count, Data(whole + "b"));
    texts.front() = whole;
    const Data list = Data::Array(texts);
    const Data answer = Data::Map({{"_errors", list}, {"_messages", list}});
    for (const std::vector<std::string>& read : {ApiCommon::Errors(answer), ApiCommon::Messages(answer)}) {
      ASSERT_EQ(read.size(), ApiCommon::MOST_ANSWER_TEXTS) << count;
      EXPECT_EQ(read.front(), whole);
      EXPECT_EQ(read.back(), whole);
    }
  }
}

}  // namespace
}  // namespace olvane
