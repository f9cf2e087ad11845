#include <filesystem>
#include <functional>
#include <optional>

#include "assets/image_download_manager.h"
#include "base/text.h"
#include "engine/content/asset_bundle.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "home/screens.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "net/pub_sub_manager.h"
#include "net/user_key_util.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/permissions.h"
#include "platform/preferences.h"
#include "platform/store.h"
#include "shell/movies/screens.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"
#include "startup/tutorial/screens.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

constexpr char ATLASES[] = "asset_bundle/images/atlas/*";

class TitleJourney : public JourneyTest {
 protected:
  using JourneyTest::JourneyTest;

  // For each request, the place of its kind in that list; other requests are left out.
  std::vector<std::size_t> KindsAskedFor(const std::vector<std::string>& kinds) const {
    std::vector<std::size_t> places;
    for (const std::string& path : server.Paths()) {
      const auto kind = std::ranges::find_if(kinds, [&](const auto& part) { return path.find(part) != path.npos; });
      if (kind != kinds.end()) places.push_back(kind - kinds.begin());
    }
    return places;
  }

  // The number of tables whose versions the last reload named: the server sends all others.
  std::size_t TableVersionsSent() const {
    return std::ranges::count_if(server.Last("init/reload").query,
                                 [](const auto& pair) { return pair.first.starts_with("_["); });
  }
};

TEST_F(TitleJourney, TheFirstStartDownloadsEverythingAndLaterOnesOnlyWhatChanged) {
  startsDownloaded = false;
  player.Shot("title/title", 1.9f).Sees("ver. ").Tap("TAP TO START");
  const double tapped = Clock::Time();
  const Ref<Label> counter = player.Find("progressLabel")->Get<Label>();
  ASSERT_THAT(counter->Text(), testing::StartsWith("0/"));
  const std::string total = counter->Text().substr(2);
  // The files travel from the moment the progress shows; only the full bar stands a while.
  player.WaitFor([&] { return server.Count(ATLASES) > 0; });
  EXPECT_LT(Clock::Time() - tapped, 1);
  // The moment the bar is full, which may come while the download's shot settles.
  std::optional<double> full;
  const auto isFull = [&] {
    if (!full && counter->Text() == total + "/" + total) full = Clock::Time();
    return full.has_value();
  };
  player.WaitFor([&] { return isFull() || server.Count(ATLASES) == 55; });
  const double settling = Clock::Time();
  player.WaitFor([&] { return isFull() || Clock::Time() >= settling + 1; }).Shot("title/download", 0);
  player.WaitFor(isFull, 120);
  player.WaitFor([&] { return !player.CanSee("progressLabel"); });
  EXPECT_GE(Clock::Time() - *full, 1.5);
  player.WaitFor([] { return PageManager::IsLoading(); });
  EXPECT_TRUE(std::ranges::is_sorted(
      KindsAskedFor({"init/reload", "init/session_reissue", "/atlas/", "/sounds/", "/background/", "/movies/",
                     "/android/", "/mini_tutorial/", "/chara/", "/icon/"})));
  EXPECT_EQ(server.Count("asset_bundle/images/background/*"), 30);
  EXPECT_EQ(server.Count("asset_bundle/images/mini_tutorial/*"), 9);
  WaitForPage<HomeQuestPage>().Shot("title/home_after_download", 2);

  server.ClearLog();
  player.Restart();
  StartGame();
  EXPECT_THAT(server.Paths("asset_bundle/*"), IsEmpty());
  EXPECT_GT(TableVersionsSent(), 0);

  const Rec<Card> orb = User::Me()->LeaderCard();
  const auto oldFile = ImageDownloadManager::GetLocalFilePath(CreateImageInfo(orb, CARD_PING_TYPE::Combined));
  ASSERT_TRUE(std::filesystem::exists(oldFile));
  server["cards"].At(orb->Id)["version_number"] += 1;
  server.Always("asset_bundle/images/chara/*").Body(ReadAllBytes(oldFile));
  player.Restart();
  StartGame();
  EXPECT_THAT(
      server.Paths("asset_bundle/*"),
      testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::HasSubstr(std::to_string(orb->ImageNumber)))));
  EXPECT_FALSE(std::filesystem::exists(oldFile.parent_path()));

  // However few files are missing, a start fetches them: one alone too.
  std::filesystem::path missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Data() / "asset_bundle/sounds")) {
    if (entry.is_regular_file()) missing = entry.path();
  }
  ASSERT_FALSE(missing.empty());
  std::filesystem::remove(missing);
  server.ClearLog();
  player.Restart();
  StartGame();
  EXPECT_EQ(server.Count("asset_bundle/sounds/*"), 1);
  EXPECT_TRUE(std::filesystem::exists(missing));
}

TEST_F(TitleJourney, AClearedCacheIsFetchedAgainFromWhereAFailureLeftIt) {
  StartGame();
  settings = "ForceDownloadSizeDisplay,True";
  player.Restart().Tap("キャッシュクリア").Shot("title/clear_cache").Tap("決定");
  player.Sees("キャッシュクリアに成功しました。").Tap("閉じる");

  server.ClearLog();
  player.Tap("startButton").Sees("のデータをダウンロードします").Shot("title/download_size");
  EXPECT_EQ(TableVersionsSent(), 0);
  const std::string files = server.Last("init/asset_size").Field("files");
  EXPECT_THAT(files, EndsWith(","));
  const std::string third = Split(files, ',').at(2);
  server.Next(third).Status(404);
  player.Tap("閉じる").Sees("通信中にエラーが発生しました。\n時間をおいてから再度お試しください。").Tap("閉じる");
  // Those after it may have been on their way, but none was kept.
  EXPECT_LE(server.Count(ATLASES), 3 + static_cast<int>(HttpQueue::AHEAD));

  server.ClearLog();
  player.Tap("startButton").Sees("のデータをダウンロードします").Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_THAT(server.Paths(ATLASES), testing::Contains(third));
  EXPECT_EQ(server.Count(ATLASES), 53);
  EXPECT_EQ(User::Me()->Id, 1);
}

// Banners change with the campaigns: a start drops those kept for more than ten days, so that old ones do not pile up.
TEST_F(TitleJourney, AStartDropsTheBannersKeptForMoreThanTenDays) {
  StartGame();
  const std::filesystem::path banners = Paths::Data() / ImageDownloadManager::ROOT_IMAGE_PATH / "banners";
  WriteAllBytes(banners / "old.png", "banner");
  SkipTime(TimeSpan::FromDays(9));
  player.Restart();
  StartGame();
  EXPECT_TRUE(std::filesystem::exists(banners / "old.png"));
  SkipTime(TimeSpan::FromDays(2));
  player.Restart();
  StartGame();
  EXPECT_FALSE(std::filesystem::exists(banners / "old.png"));
}

class MovieDownloadJourney : public TitleJourney {
 protected:
  MovieDownloadJourney() : TitleJourney("unit_movie") {}
};

// A movie that stops coming fails as a broken connection does, and the next start fetches it whole.
TEST_F(MovieDownloadJourney, AStalledMovieIsGivenUpAndFetchedAgain) {
  startsDownloaded = false;
  settings = "MovieStallSeconds,5";
  server.Next("asset_bundle/movie/*").Delay(1e9);
  player.Tap("TAP TO START").WaitFor("通信中にエラーが発生しました。\n時間をおいてから再度お試しください。", 120);
  player.Tap("閉じる");
  EXPECT_EQ(server.Count("asset_bundle/movie/*"), 1);
  player.Restart().Tap("startButton");
  WaitForPage<MovieIntroduceNewUnitsPage>();
  EXPECT_EQ(server.Count("asset_bundle/movie/*"), 2);
}

// A system on which the player has refused the storage permission for good.
struct RefusingSystem : RuntimePermissionManager {
  bool IsPermissionGranted(const std::string&) override { return isGranted; }
  void ShowPopup(const std::string& permission, OnAnswer onAnswer) override {
    onAnswer(isGranted ? Answer::Granted : Answer::RefusedPersistent, permission);
  }
  void OpenApplicationDetailsSettings() override { isGranted = true; }

  bool isGranted = false;
};

class PermissionJourney : public JourneyTest {
  void OnLaunched() override { RuntimePermissionManager::Use(std::make_unique<RefusingSystem>()); }
};

TEST_F(PermissionJourney, ARefusalForGoodDoesNotStopTheStartAndCanBeMendedOnTheTitle) {
  player.Tap("startButton").Sees("データのダウンロードを行います。").Shot("title/permission").Tap("決定");
  player.Sees("アプリ情報画面を開きますか？").Tap("キャンセル").Sees("「アプリ情報ボタン」から").Tap("閉じる");
  WaitForPage<HomeQuestPage>().Restart();
  StartGame().Restart();

  player.Tap("アプリ情報").Tap("決定").Sees("アプリ情報画面を開きますか？").Tap("決定");
  player.Tap("アプリ情報").Tap("決定").DoesNotSee("infoButton");
}

// The player grants the permission when asked: the start goes on to the download with no word of where to change it.
struct GrantingSystem : RefusingSystem {
  void ShowPopup(const std::string& permission, OnAnswer onAnswer) override {
    isGranted = true;
    onAnswer(Answer::Granted, permission);
  }
};

class GrantedPermissionJourney : public JourneyTest {
  void OnLaunched() override { RuntimePermissionManager::Use(std::make_unique<GrantingSystem>()); }
};

TEST_F(GrantedPermissionJourney, AGrantedPermissionGoesOnWithoutAWordOfTheSettings) {
  startsDownloaded = false;
  player.Tap("startButton").Sees("データのダウンロードを行います。").Tap("決定");
  // The download covers the title: none of its buttons can be pressed meanwhile.
  player.WaitFor([&] { return player.CanSee("progressLabel"); }, 10);
  EXPECT_FALSE(player.CanTap("アプリ情報") || player.CanTap("キャッシュクリア"));
  WaitForPage<HomeQuestPage>();
  EXPECT_FALSE(player.CanSee("「アプリ情報ボタン」から"));
}

// A store that is slow to list its products: it keeps the game's listener until the test lets it answer.
struct SlowStore : Store {
  void Initialize(Configuration, Listener given) override { listener = std::move(given); }
  std::optional<Product> FindProduct(const std::string& id) const override { return Product{.id = id}; }
  void InitiatePurchase(const Product&) override {}

  Listener listener;
};

class SlowStoreJourney : public JourneyTest {
 protected:
  void OnLaunched() override {
    auto slow = std::make_unique<SlowStore>();
    store = slow.get();
    Store::Use(std::move(slow));
  }

  SlowStore* store = nullptr;
};

// No request is under way while the store lists its products, and the title's buttons stay covered all the same.
TEST_F(SlowStoreJourney, TheTitleStaysCoveredWhileTheStoreListsItsProducts) {
  player.Tap("startButton").WaitFor([&] { return static_cast<bool>(store->listener.onInitialized); }).Wait(1);
  EXPECT_FALSE(player.CanTap("キャッシュクリア"));
  store->listener.onInitialized();
  WaitForPage<HomeQuestPage>();
}

TEST_F(TitleJourney, ADeveloperTypesAServerAndStartsAsAnotherPlayer) {
  settings = "CanSelectUserId,True\nCanSelectURL,True\nCanForceStartTutorial,True";
  server.SetSetting("CanSelectUserId", "True");
  const std::string url = server.Url();
  const std::string port = url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2);
  player.Tap("サーバー選択").Tap("InputURL").Tap("UrlLabel").Type("127.0.0.1\nchat");
  player.Tap("suffixUrlLabel").Type(port).Tap("保存").Shot("title/development");
  EXPECT_EQ(PubSubManager::Instance()->UrlBase(), "http://chat.localhost/");

  player.Tap("ユーザー選択").Tap(server["users"].At(2)["label"].Text());
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(User::Me()->Id, 2);

  player.Restart().Tap("プレイヤーを忘れる");
  EXPECT_FALSE(UserKeyUtil::ExistsUserKey());
  EXPECT_EQ(Preferences::GetString("settings-inputurl"), "127.0.0.1");
  EXPECT_FALSE(Preferences::HasKey("settings-inputsuffixurl"));
}

// A player who stopped in the tutorial before the orb of the first draw was given asks for it on the next start; a
// refusal ends that start there, and once the orb is given no start asks again.
TEST_F(TitleJourney, TheTutorialsFirstOrbIsAskedForUntilItIsGiven) {
  server.Me()["tutorial_finished_at"] = server::Value();
  server["user_cards"].EraseWhere({{"user_id", 1}, {"rarity", 4}});
  server.Next("init/tutorial_assign_initial_card").Errors("混み合っています。");
  player.Tap("startButton").Sees("混み合っています。").Tap("閉じる");
  player.Sees("初期通信に失敗しました。アプリを再起動してください").Tap("閉じる").Wait(1);
  EXPECT_EQ(server.Count("init/session_reissue"), 0);
  EXPECT_FALSE(TutorialManager::NowTutorial());

  player.Tap("startButton");
  WaitForPage<TutorialPage>();
  EXPECT_EQ(server.Count("init/tutorial_assign_initial_card"), 2);
  player.Restart().Tap("startButton");
  WaitForPage<TutorialPage>();
  EXPECT_EQ(server.Count("init/tutorial_assign_initial_card"), 2);
}

// A player upgrading from a version that kept the key in the save file starts as that player, and the key leaves the
// save file for the private one.
TEST_F(TitleJourney, AKeyKeptInTheSaveFileByAnOlderVersionStartsAsThatPlayer) {
  Launch();
  const std::string key = UserKeyUtil::UserKey();
  UserKeyUtil::DeleteUserKey();
  UserKeyUtil::OldSetting::SetUserKey(key);
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(User::Me()->Id, 1);
  EXPECT_EQ(server.Count("init/tutorial_start2"), 0) << "no new player is registered";
  EXPECT_FALSE(UserKeyUtil::OldSetting::ExistsUserKey());
  EXPECT_EQ(UserKeyUtil::UserKey(), key);
}

// A player who left the game on the title, before starting it, learns of a maintenance begun meanwhile as soon as the
// game comes back, not only at the next tap.
TEST_F(TitleJourney, ComingBackToTheTitleShowsAMaintenanceBegunMeanwhile) {
  Launch();
  ASSERT_FALSE(User::Me());
  server.Next("init/resume").Add({{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}});
  // The title takes its pauses once it has come in.
  player.Sees("TAP TO START").Wait(1).Minimize().Restore();
  player.Sees("ただいまメンテナンス中です").Shot("title/maintenance_on_return");
  player.Tap("タイトルへ");
  WaitForPage<TitlePage>();
  EXPECT_EQ(server.Count("init/resume"), 1);
}

// A key file that holds no key, longer than any key or no file at all, puts nothing of itself into the start's
// request: the player learns that the server does not know him, and the title still takes taps.
TEST_F(TitleJourney, AKeyFileThatHoldsNoKeyStartsNobodyAndSaysSo) {
  Launch();
  const std::filesystem::path file = PrivateDataFolder() / LocalSetting::GetUserKeyFileName();
  for (const bool isFolder : {false, true}) {
    SCOPED_TRACE(isFolder ? "a folder" : "too long");
    UserKeyUtil::DeleteUserKey();
    if (isFolder) {
      std::filesystem::create_directories(file);
    } else {
      WriteAllBytes(file, std::string(UserKeyUtil::MOST_KEY_BYTES + 4, 'k'));
    }
    player.Restart().Tap("startButton").Sees("プレイヤー情報が見つかりませんでした。").Tap("閉じる");
    EXPECT_FALSE(server.Last("init/reload").Has("@"));
    EXPECT_EQ(server.Count("init/tutorial_start2"), 0) << "no new player is registered over it";
    player.Sees("TAP TO START");
    std::filesystem::remove_all(file);
  }
}

// A start whose home failed falls back to the title, which is the player's again as soon as the failure has been
// told, however soon the failure came: TAP TO START comes back within a second or two and begins a start of its own.
TEST_F(TitleJourney, AStartWhoseHomeFailedGivesTheTitleBackAtOnce) {
  struct Case {
    const char* mishap;
    std::function<void(server::Fault&)> spoil;
    const char* told;
  };
  const Case cases[] = {
      {"refused", [](server::Fault& fault) { fault.Errors("ただいま混み合っています。"); },
       "ただいま混み合っています。"},
      {"a server error", [](server::Fault& fault) { fault.Status(500); }, "タイトル画面に戻ります。"},
      {"timed out", [](server::Fault& fault) { fault.Delay(40); }, "タイムアウトが発生しました。"},
  };
  for (const Case& c : cases) {
    player.Restart();
    c.spoil(server.Next("home/init"));
    player.Tap("TAP TO START").WaitFor(c.told, 60).Shot(std::string("title/home_failed_") + c.mishap);
    player.Tap("閉じる");
    const int reloads = server.Count("init/reload");
    player.WaitFor([&] { return player.CanTap("TAP TO START"); }, 2).Tap("TAP TO START");
    player.WaitFor([&] { return server.Count("init/reload") > reloads; }, 2);
    WaitForPage<HomeQuestPage>();
    EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>()) << c.mishap;
  }
}

// Once the start has handed the game on to the home, the title takes no tap for another start while it is still on
// the screen: a player who goes on tapping on every frame begins no second start.
TEST_F(TitleJourney, TapsOnTheTitleAfterTheStartHandedOnBeginNoSecondStart) {
  player.Tap("TAP TO START");
  for (int taps = 0; taps < 400 && !PageManager::IsCurrentPage<HomeQuestPage>(); ++taps) {
    player.TapAt({360, 640}).Wait(0.01f);
  }
  WaitForPage<HomeQuestPage>().Wait(2);
  EXPECT_EQ(server.Count("init/reload"), 1);
  EXPECT_EQ(server.Count("home/init"), 1);
}

class NewPlayerJourney : public JourneyTest {
 protected:
  NewPlayerJourney() : JourneyTest("new_player") {}
};

TEST_F(NewPlayerJourney, ComingBackBeforeRegisteringAsksTheServerNothing) {
  player.Sees("TAP TO START").Minimize().Restore().Wait(1);
  EXPECT_EQ(server.Count("init/resume"), 0);
}

// Once TAP TO START is tapped, the title offers it and its buttons no more while the start goes on: they stood through
// the download and after it, while the tutorial made itself ready, and the blocker took the taps that they asked for.
TEST_F(NewPlayerJourney, TheTitleOffersNoSecondStartWhileTheFirstGoesOn) {
  startsDownloaded = false;
  player.Sees("TAP TO START").Tap("TAP TO START");
  int framesOffered = 0;
  player.WaitFor(
      [&] {
        if (player.CanSee("TAP TO START") || player.CanSee("データ引き継ぎ") || player.CanSee("キャッシュクリア")) {
          ++framesOffered;
        }
        return PageManager::IsCurrentPage<TutorialPage>();
      },
      60);
  EXPECT_EQ(framesOffered, 0);
  WaitForPage<TutorialPage>();
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1);
}

TEST_F(NewPlayerJourney, ARegistrationWhoseKeyIsLongerThanAnyKeyStoresNone) {
  server.Next("init/tutorial_start2").Add({{"key", std::string(UserKeyUtil::MOST_KEY_BYTES + 1, 'k')}});
  player.Tap("startButton").Sees("初期通信に失敗しました。アプリを再起動してください").Tap("閉じる");
  EXPECT_FALSE(UserKeyUtil::ExistsUserKey());
}

TEST_F(NewPlayerJourney, AFailedRegistrationStoresNoKeyAndTheNextStartRegistersAgain) {
  server.Next("init/tutorial_start2").Errors("混み合っています。");
  player.Tap("startButton")
      .Sees("混み合っています。")
      .Tap("閉じる")
      .Sees("初期通信に失敗しました。アプリを再起動してください")
      .Tap("閉じる");
  EXPECT_FALSE(UserKeyUtil::ExistsUserKey());

  // The tutorial's skill comes from the server, not from the bundles that the journey's data folder holds.
  AssetBundleCache::Clear();
  server.Next("asset_bundle/v1/*").Status(404);
  player.Tap("startButton").WaitFor([&] { return server.Count("asset_bundle/v1/*") == 1; }).Tap("閉じる");
  EXPECT_EQ(server.Count("init/tutorial_start2"), 2);
  // A start that stops before the tutorial may leave a player without the orb of its first draw.
  server["user_cards"].EraseWhere({{"user_id", server["users"].All().back().get().Id()}, {"rarity", 4}});

  player.Tap("startButton");
  WaitForPage<TutorialPage>();
  EXPECT_EQ(server.Count("init/tutorial_start2"), 2);
  EXPECT_EQ(server.Count("init/tutorial_assign_initial_card"), 1);
  EXPECT_TRUE(TutorialManager::Instance()->skillEffectTemplate.Instantiate());
}

}  // namespace
}  // namespace olvane
