#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>
#include <random>

#include "base/text.h"
#include "engine/content/bundle_contents.h"
#include "framework/web_page_urls.h"
#include "model/account/init_api.h"
#include "net/api_common.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/pub_sub_manager.h"
#include "net/request_ui.h"
#include "net/request_url.h"
#include "net/setting_manager.h"
#include "net/user_key_util.h"
#include "platform/bitmap.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "server/codec.h"
#include "tests/support/logged_errors.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

using RequestRoad = RoadTest;

Routine Pause(float seconds) { co_await Seconds(seconds); }

TEST_F(RequestRoad, EscapesTheUrlAndSignsTheRawTexts) {
  SignIn();
  // The server fails the test if it reaches another signature.
  EXPECT_FALSE(ApiCommon::HasError(Await(Post("init/sync", {{"ids", std::vector{9, 100}}, {"Z", "a&b=竜"}}))));
  EXPECT_EQ(server.Last("init/sync").Field("_p"), "TestOS1&2#%");

  server.Next("init/sync").Replace({{"_versions", server::Row{{"c", "1&x=2\n"}}}});
  Await(InitApi::Sync());
  Await(InitApi::Sync());
  EXPECT_THAT(server.Last("init/sync").query, Contains(Pair("_[c]", "1&x=2\n")));
}

// Only an address of the game server's own scheme, host and port learns who the player is.
// Every request carries the versions of the tables back in its address: an answer that names thousands of tables the
// game has none of, or a version as long as a page, made every later request too long for the server to take.
TEST_F(RequestRoad, NoAnswersVersionsMakeTheNextRequestsTooLong) {
  SignIn();
  server::Row versions{{"c", std::string(100000, '1')}};
  for (int i = 0; i < 2000; ++i) versions[fmt::format("unknown{:05}", i)] = "1";
  server.Next("init/sync").Replace({{"_versions", versions}});
  Await(InitApi::Sync());
  EXPECT_FALSE(ApiCommon::HasError(Await(InitApi::Sync())));
  EXPECT_LT(server.Last("init/sync").query.size(), 100u);
  EXPECT_THAT(screens.events, IsEmpty());
}

TEST_F(RequestRoad, OnlyTheGameServersOwnAddressesCarryThePlayer) {
  SignIn();
  const std::string own = KsConst::BaseUrl();
  const std::string authority = Replace(own.substr(0, own.size() - 1), "http://", "");
  struct Case {
    std::string url;
    bool carries;
  };
  for (const Case& row : std::vector<Case>{
           {own + "web/news/index", true},
           {Replace(own, "http://", "HTTP://") + "web/news/index?tab=1", true},
           {Replace(own, "127.0.0.1", "localhost") + "web/news/index", false},
           {Replace(own, "http://", "https://") + "web/news/index", false},
           {"http://" + authority + "@attacker.example/", false},
           {"http://" + authority + ".attacker.example/", false},
           {"http://attacker.example/?back=" + own, false},
           {"//" + authority + "/web/news/index", false},
           {"web/news/index", false},
       }) {
    EXPECT_EQ(olvane::Contains(KsCommon::CreateUrl(row.url), "@="), row.carries) << row.url;
  }
  EXPECT_EQ(KsCommon::CreateUrl("https://attacker.example/page"), "https://attacker.example/page");
}

// A key file longer than any key (damaged, or written by something else) puts nothing of itself in an address, as a
// file of megabytes made every request too long for the server: the server then says it does not know the player.
TEST_F(RequestRoad, AKeyFileIsSentUpToTheLongestAKeyCanBeAndNoLonger) {
  const std::filesystem::path file = PrivateDataFolder() / LocalSetting::GetUserKeyFileName();
  for (const std::size_t bytes : {UserKeyUtil::MOST_KEY_BYTES, UserKeyUtil::MOST_KEY_BYTES + 1}) {
    SCOPED_TRACE(bytes);
    WriteAllBytes(file, "\xEF\xBB\xBF" + std::string(bytes, 'k'));
    Restart();
    EXPECT_TRUE(ApiCommon::HasError(Await(InitApi::Reload())));
    const bool isKey = bytes == UserKeyUtil::MOST_KEY_BYTES;
    EXPECT_EQ(server.Last("init/reload").Has("@"), isKey);
    if (isKey) EXPECT_EQ(server.Last("init/reload").Field("@").size(), bytes);
    EXPECT_THAT(screens.events, Contains(HasSubstr("プレイヤー情報が見つかりませんでした。")));
  }
}

TEST_F(RequestRoad, TheDevelopmentLoginTakesThePlaceOfTheKey) {
  SettingManager::Instance()->SetUseUserId(true);
  SettingManager::Instance()->SetUserId(2);
  server.SetSetting("CanSelectUserId", "True");
  SignIn();
  EXPECT_THAT(server.Last("init/reload").query.at(0), Pair("uid", "2"));
  EXPECT_FALSE(server.Last("init/reload").Has("@"));
}

TEST_F(RequestRoad, TheLockCoversTheTransferAndTheBlockerTheCallback) {
  SignIn();
  server.ClearLog();
  server.Next("init/sync").Delay(1);
  const Request first = InitApi::Sync([] { return Pause(5); });
  const Request second = InitApi::Resume();
  RunFrame();
  RunFrame();
  EXPECT_THAT(server.Paths(), ElementsAre("init/sync"));
  EXPECT_EQ(screens.blockers, 2);
  EXPECT_EQ(screens.loadings, 1) << "the request in transfer shows the indicator, the one that waits does not yet";

  Await(second);
  EXPECT_TRUE(first.IsRunning());
  EXPECT_EQ(screens.blockers, 1);
  Await(first);
  EXPECT_EQ(screens.blockers, 0);
  EXPECT_EQ(screens.loadings, 0);
}

// The blocker counts the requests in flight: one that fails must leave the other covered.
TEST_F(RequestRoad, AFailedRequestTakesBackOnlyItsOwnHoldOfTheBlocker) {
  SignIn();
  for (const server::Fault& fault :
       {server::Fault().Errors("一"), server::Fault().Status(503), server::Fault().Cut()}) {
    Routine callback;
    const Request holding = InitApi::Sync([&] { return callback = Pause(100); });
    RunUntil([&] { return callback.IsRunning(); });
    server.Next("init/sync") = fault;
    const Request failing = Post("init/sync");
    RunUntil([&] { return !failing.IsRunning(); });
    EXPECT_EQ(screens.blockers, 1) << "the request whose callback still runs is left uncovered";
    callback.Stop();
    Await(holding);
    EXPECT_EQ(screens.blockers, 0);
  }
}

// A screen asking again for what it shows holds no blocker, so the player's taps go on through it, and tells nothing
// of its failure.
TEST_F(RequestRoad, AScreensOwnAskingAgainLeavesThePlayersTapsFree) {
  SignIn();
  server.Next("init/sync").Delay(1);
  const RequestOptions unasked{.loading = LoadingType::None, .ignoreAlert = true, .unasked = true};
  const Request asking = Post("init/sync", {}, {}, {}, unasked);
  RunFrame();
  RunFrame();
  EXPECT_TRUE(asking.IsRunning());
  EXPECT_EQ(screens.blockers, 0);
  EXPECT_EQ(screens.loadings, 0);
  Await(asking);
  server.Next("init/sync") = server::Fault().Cut();
  Await(Post("init/sync", {}, {}, {}, unasked));
  EXPECT_EQ(screens.blockers, 0);
  EXPECT_THAT(screens.events, IsEmpty());
}

TEST_F(RequestRoad, ACallersMistakeLeavesNothingBehind) {
  SignIn();
  EXPECT_ANY_THROW(Await(Post("init/sync", {{"a", 1}, {"a", 2}})));
  EXPECT_ANY_THROW(Await(Post("init/sync", {{"_os", 1}})));
  EXPECT_THAT(ApiCommon::Errors(Await(Post(""))), ElementsAre("サーバーに接続できませんでした"));
  EXPECT_EQ(server.Count("init/sync"), 0);
  EXPECT_ANY_THROW(Await(InitApi::Sync([] { throw std::runtime_error("in the callback"); })));

  Routine callback;
  const Request request = InitApi::Sync([&] { return callback = Pause(100); });
  RunUntil([&] { return callback.IsRunning(); });
  callback.Stop();
  Await(request);
  EXPECT_EQ(screens.blockers, 0);
  EXPECT_EQ(screens.loadings, 0);
}

TEST_F(RequestRoad, ALongPollIsQuietAndDelaysNothingElse) {
  SignIn();
  frameSeconds = 0.25f;
  const Request poll = PollGuildChannel("channel");
  EXPECT_EQ(screens.blockers, 0);
  Await(InitApi::Sync());
  server.Publish("channel", {{"sended_at", 5}});
  EXPECT_EQ(Await(poll)["sended_at"].ToInt(), 5);
  EXPECT_THAT(server.Last("sub/channel").query, IsEmpty());

  PubSubManager::Instance()->TIMEOUT_LIMIT_SECONDS = 2;
  EXPECT_TRUE(ApiCommon::IsTimeOut(Await(PollGuildChannel("channel"))));

  server.GoOffline();
  const Request refused = PollGuildChannel("channel");
  EXPECT_TRUE(refused.IsRunning()) << "a loop of polls would spin";
  EXPECT_TRUE(ApiCommon::HasError(Await(refused)));
  EXPECT_THAT(screens.events, IsEmpty());
}

// Asks again as soon as each answer is in, as the battle screens do.
Routine PollForever(bool isEvent, std::string secret, std::shared_ptr<int> answers) {
  while (true) {
    co_await (isEvent ? PollEventChannel(secret) : PollGuildChannel(secret)).Wait();
    ++*answers;
  }
}

TEST_F(RequestRoad, ALongPollThatFailsAtOnceWaitsLongerEachTimeAndNotOnceItIsAnswered) {
  SignIn();
  frameSeconds = 0.1f;
  for (const bool isEvent : {false, true}) {
    server.ClearLog();
    server.GoOffline();
    const auto answers = std::make_shared<int>(0);
    Routine loop = PollForever(isEvent, "refused", answers);
    const double start = clock.Elapsed().TotalSeconds();
    RunUntil([&] { return clock.Elapsed().TotalSeconds() - start >= 20; });
    // At once, then after 1, 2, 4 and 8 seconds: a refusing server is not asked every frame.
    EXPECT_EQ(server.Count("sub/refused"), 0) << "the offline server saw nothing";
    EXPECT_EQ(*answers, 5) << isEvent;

    server.GoOnline();
    RunUntil([&] { return server.Count("sub/refused") == 1; });
    server.Publish("refused", {{"id", 1}, {"sended_at", 1}});
    RunUntil([&] { return *answers == 6; });
    // Answered with a push, it asks again at once.
    RunFrame();
    RunFrame();
    EXPECT_EQ(server.Count("sub/refused"), 2);
    loop.Stop();
  }
}

// An answer that cannot be read is a failure as a refusal is: a server that garbles every poll at once is asked again
// after longer and longer waits, five or six times in 20 s, not every frame (200 times).
TEST_F(RequestRoad, ALongPollAnsweredWithWhatCannotBeReadWaitsLongerEachTime) {
  SignIn();
  frameSeconds = 0.1f;
  AllowLoggedError("The body is not an answer");
  for (const bool isEvent : {false, true}) {
    server.ClearLog();
    server.ClearFaults();
    server.Always("sub/garbled").Replace({{"id", 1}}).Garble();
    const auto answers = std::make_shared<int>(0);
    Routine loop = PollForever(isEvent, "garbled", answers);
    const double start = clock.Elapsed().TotalSeconds();
    RunUntil([&] { return clock.Elapsed().TotalSeconds() - start >= 20; });
    EXPECT_THAT(server.Count("sub/garbled"), testing::AllOf(testing::Ge(5), testing::Le(6))) << isEvent;
    loop.Stop();
  }
  server.ClearFaults();
}

// A server that answers every poll at once, with nothing or with an error, is not asked again at once: polls stay
// their floor apart, and each error waits longer than the last, up to the cap. Pushes that come together are taken
// one after another, as they come.
TEST_F(RequestRoad, APollAnsweredAtOnceStillWaitsItsFloor) {
  SignIn();
  frameSeconds = 1.0f / 60;
  const double floor = KsNetworkApiManagerBase::POLL_FLOOR_SECONDS;
  struct Case {
    const char* name;
    server::Fault fault;
    int most;
  };
  const Case cases[] = {
      {"nothing", server::Fault().Replace({}), static_cast<int>(10 / floor) + 1},
      {"nothing but the envelope", server::Fault().Replace({{"_review", false}}), static_cast<int>(10 / floor) + 1},
      // At once, then after 1, 2 and 4 seconds.
      {"an error", server::Fault().Errors("止まっています"), 4},
  };
  for (const bool isEvent : {false, true}) {
    for (const Case& row : cases) {
      SCOPED_TRACE(testing::Message() << row.name << (isEvent ? " on the event channel" : ""));
      server.ClearLog();
      server.ClearFaults();
      server.Always("sub/hasty") = row.fault;
      const auto answers = std::make_shared<int>(0);
      Routine loop = PollForever(isEvent, "hasty", answers);
      const double start = clock.Elapsed().TotalSeconds();
      RunUntil([&] { return clock.Elapsed().TotalSeconds() - start >= 10; });
      loop.Stop();
      EXPECT_LE(server.Count("sub/hasty"), row.most);
      EXPECT_GE(server.Count("sub/hasty"), row.most * 3 / 4);
      // What the last one left to wait does not hold up the next one.
      PubSubManager::Instance()->InterruptRequestApiConnectForRaidBattle();
      PubSubEventManager::Instance()->InterruptRequestApiConnectForRaidBattle();
      RunUntil([&] { return clock.Elapsed().TotalSeconds() - start >= 40; });
    }
  }
  server.ClearFaults();

  // Twenty pushes that come together are taken one to a poll within a couple of seconds, where a quarter of a second
  // between polls would have taken five, past the time a server keeps them.
  const auto answers = std::make_shared<int>(0);
  Routine loop = PollForever(false, "burst", answers);
  RunUntil([&] { return server.Holding() > 0; });
  for (int i = 1; i <= 20; ++i) server.Publish("burst", {{"id", i}, {"sended_at", i}});
  const double start = clock.Elapsed().TotalSeconds();
  RunUntil([&] { return *answers == 20; });
  EXPECT_LT(clock.Elapsed().TotalSeconds() - start, 2);
  loop.Stop();
}

TEST_F(RequestRoad, ANewBattleNeedNotWaitForTheLastOnesPoll) {
  const Request old = PollEventChannel("old");
  PubSubEventManager::Instance()->InterruptRequestApiConnectForRaidBattle();
  const Request current = PollEventChannel("new");
  server.Publish("new", {{"id", 1}});
  EXPECT_EQ(Await(current)["id"].ToInt(), 1);
  EXPECT_TRUE(old.IsRunning());
}

TEST_F(RequestRoad, NoSecretReachesTheLog) {
  SignIn();
  const std::string oldKey = UserKeyUtil::UserKey();
  const std::string session = server.Me()["_session"].Text();
  server.Publish("hush", {{"id", 1}});
  Await(PollGuildChannel("hush"));
  Await(InitApi::Transfer("MINAMO22", server["users"].Find(2)->operator[]("label").Text()));

  ASSERT_THAT(LoggedLines(), Contains(HasSubstr("request api >> ")));
  for (const std::string& secret :
       {oldKey, UserKeyUtil::UserKey(), session, std::string("hush"), std::string("dev-sign")}) {
    EXPECT_THAT(LoggedLines(), Each(Not(HasSubstr(secret))));
  }
}

// An archive that holds "a.txt" with the text "hi".
const std::string BUNDLE = FromBase64(
    "UEsDBBQAAAAAAAAAIQCsKpPYAgAAAAIAAAAFAAAAYS50eHRoaVBLAQIUAxQAAAAAAAAAIQCsKpPYAgAAAAIAAAAFAAAAAAAAAAAAAACAAQAAAABhLnR4dFBLBQYAAAAAAQABADMAAAAlAAAAAAA=");

TEST_F(RequestRoad, ABundleIsFetchedOncePerVersion) {
  const auto fetch = [&](int version) {
    const auto task = KsNetworkApiManager::Instance()->RequestAssetBundle("../skin", version);
    EXPECT_GT(screens.loadings, 0);
    RunUntil([&] { return !task.IsRunning(); });
    EXPECT_EQ(screens.loadings, 0);
    return task.Value();
  };
  frameSeconds = 0.25f;
  for (const server::Fault& fault :
       {server::Fault().Status(404), server::Fault().Body("no archive"), server::Fault().Body(BUNDLE).Delay(40)}) {
    server.Next("*") = fault;
    EXPECT_TRUE(fetch(1).Error());
    EXPECT_FALSE(AssetBundleCache::IsVersionCached("../skin", 1));
  }

  server.ClearLog();
  server.Always("*").Body(BUNDLE);
  for (const int version : {1, 1, 2}) EXPECT_EQ(fetch(version).AssetBundle()->Read("a.txt"), "hi");
  EXPECT_EQ(server.Count("*"), 2);
  EXPECT_FALSE(AssetBundleCache::IsVersionCached("../skin", 1));
}

// A bundle kept from before comes from the data folder, and is checked as one that arrives, off the frame: one beyond
// the bounds that it would have been refused at is deleted and fetched again.
TEST_F(RequestRoad, ABundleKeptFromBeforeIsCheckedAsOneThatArrives) {
  LocalSetting::Override("BundleMaxEntries,2\nBundleMaxInflatedBytes,100");
  struct Case {
    const char* kept;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  for (const Case& each : std::vector<Case>{{"three entries", {{"a.txt", "1"}, {"b.txt", "2"}, {"c.txt", "3"}}},
                                            {"101 bytes", {{"a.txt", std::string(101, 'a')}}}}) {
    SCOPED_TRACE(each.kept);
    const std::filesystem::path file = AssetBundleCache::FileOf("../skin", 1);
    std::filesystem::create_directories(file.parent_path());
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : each.entries) {
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
    server.ClearLog();
    server.Next("*").Body(BUNDLE);
    const auto task = KsNetworkApiManager::Instance()->RequestAssetBundle("../skin", 1);
    RunUntil([&] { return !task.IsRunning(); });
    ASSERT_TRUE(task.Value().AssetBundle());
    EXPECT_EQ(task.Value().AssetBundle()->Read("a.txt"), "hi");
    EXPECT_EQ(server.Count("*"), 1);
  }
}

// A bundle's template is read up to a megabyte, and one a byte longer is refused as damaged, however well it packs.
TEST_F(RequestRoad, ABundlesTemplateIsReadUpToItsBoundAndNoFurther) {
  const std::string element = "<Object name=\"main\"/>";
  for (const std::size_t size : {BundleContents::MAX_TEMPLATE_BYTES, BundleContents::MAX_TEMPLATE_BYTES + 1}) {
    SCOPED_TRACE(size);
    const std::filesystem::path file = Paths::Data() / ("template_" + std::to_string(size) + ".zip");
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const std::string xml = element + "<!--" + std::string(size - element.size() - 7, ' ') + "-->";
    ASSERT_EQ(xml.size(), size);
    zip_file_add(archive, "main.xml", zip_source_buffer(archive, xml.data(), xml.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(file);
    ASSERT_TRUE(bundle);
    const bool fits = size == BundleContents::MAX_TEMPLATE_BYTES;
    if (!fits) ExpectLoggedError("main.xml");
    EXPECT_EQ(BundleContents::LoadMainTemplate(*bundle) != nullptr, fits);
  }
}

// A bundle's templates and pictures are read where it is checked, off the frame: the frame that first takes them reads
// nothing of the archive, and one whose entry cannot be read is deleted when it is first used, as it was.
TEST_F(RequestRoad, WhatABundleHoldsIsReadWhereItIsChecked) {
  const std::string png = Bitmap(3, 2, {255, 0, 0, 255}).EncodePng();
  std::string filler(256 << 10, '\0');
  std::mt19937 noise(1);
  for (char& each : filler) each = static_cast<char>(noise());
  for (const bool isDamaged : {false, true}) {
    SCOPED_TRACE(isDamaged);
    const int version = isDamaged ? 2 : 1;
    const std::filesystem::path file = Paths::Data() / "made.zip";
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const std::string xml = isDamaged ? "<Object" : "<Object name=\"main\" sprite=\"./red\"/>";
    zip_file_add(archive, "main.xml", zip_source_buffer(archive, xml.data(), xml.size(), 0), 0);
    zip_file_add(archive, "red.png", zip_source_buffer(archive, png.data(), png.size(), 0), 0);
    // Beyond what a reader keeps of the file's end from opening it.
    zip_file_add(archive, "filler.bin", zip_source_buffer(archive, filler.data(), filler.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    server.Next("*").Body(ReadAllBytes(file));
    const auto task = KsNetworkApiManager::Instance()->RequestAssetBundle("../made", version);
    RunUntil([&] { return !task.IsRunning(); });
    const std::shared_ptr<AssetBundle> bundle = task.Value().AssetBundle();
    ASSERT_TRUE(bundle);
    // Emptied, as if the file could no longer be read.
    std::filesystem::resize_file(AssetBundleCache::FileOf("../made", version), 0);
    if (isDamaged) ExpectLoggedError("main.xml");
    if (!isDamaged) EXPECT_TRUE(BundleContents::LoadTexture(*bundle, "red"));
    EXPECT_EQ(BundleContents::LoadTemplate(*bundle, "main") != nullptr, !isDamaged);
    EXPECT_EQ(AssetBundleCache::IsVersionCached("../made", version), !isDamaged);
  }
}

// The download screen's bundles travel ahead of their requests, and only a whole archive comes into the cache.
TEST_F(RequestRoad, ABundleThatTravelledAheadIsCheckedBeforeTheCacheTakesIt) {
  const Ref<KsNetworkApiManager> network = KsNetworkApiManager::Instance();
  const auto fetch = [&] {
    HttpQueue queue({network->BundleAhead("../skin", 1)});
    const std::shared_ptr<HttpTransfer> ahead = queue.Next().transfer;
    RunUntil([&] { return ahead->isDone; });
    const auto task = network->RequestAssetBundle("../skin", 1, LoadingType::None, ahead);
    RunUntil([&] { return !task.IsRunning(); });
    return task.Value();
  };
  for (const server::Fault& fault : {server::Fault().Status(404), server::Fault().Body("no archive")}) {
    server.Next("*") = fault;
    EXPECT_TRUE(fetch().Error());
    EXPECT_FALSE(AssetBundleCache::IsVersionCached("../skin", 1));
  }
  EXPECT_EQ(server.Count("*"), 2);

  server.Next("*").Body(BUNDLE);
  EXPECT_EQ(fetch().AssetBundle()->Read("a.txt"), "hi");
  EXPECT_TRUE(AssetBundleCache::IsVersionCached("../skin", 1));
  EXPECT_FALSE(std::filesystem::exists(AssetBundleCache::AheadFileOf("../skin", 1)));
}

}  // namespace
}  // namespace olvane
