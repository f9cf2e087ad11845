/*
 * Walks a simulated player through the picker, the bot check, the touch effects and the unit
 * movie, checking what shows on screen, what the server was sent and which files lie on disk. The
 * fixture's helpers turn coroutines into plain calls by letting the player's time pass until they
 * stop. The movie tests sign in before they ask MovieUtil for a film, and those about storage
 * follow it from download to deciphering.
 */
#include "assets/assets_factory.h"
#include "engine/content/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/async_manager.h"
#include "framework/ks_strings.h"
#include "home/screens.h"
#include "model/account/bot_util.h"
#include "model/account/init_api.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "shell/movies/movie_util.h"
#include "shell/movies/screens.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "shell/touch/screens.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class SmallScreensJourney : public JourneyTest {
 protected:
  SmallScreensJourney() : JourneyTest("unit_movie") {}

  // Polls the task as the player's time passes, then returns its value. A temporary handed
  // straight in, as in Await(InitApi::Reload()), lives until the whole expression ends, so the
  // reference holds through the wait.
  template <class T>
  T Await(const Coroutine<T>& task) {
    player.WaitFor([&] { return !task.IsRunning(); });
    return task.Value();
  }

  void SignIn() {
    player.Wait(1);
    Await(InitApi::Reload());
    Await(InitApi::SessionReissue());
  }

  // Puts a bare page at the home page's path before the movie starts, so the way home does not
  // need the real layout. The asset is awaited first because the intro page takes it as a
  // parameter.
  void PlayMovie(const Rec<Movie>& movie) {
    Template::Provide(Template::FromText("<Page component='BasePage'/>", ScreenOf<HomeQuestPage>::PATH));
    const Template asset = Await(UnitmovieAssetsFinder::FindMovieAsset(movie));
    PageManager::GoScene<MovieIntroduceNewUnitsPage>(
        {.movie = movie, .asset = asset},
        {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
  }

  void ReachesHome() {
    // The skip button is checked only after the page has changed; asked earlier, it could still be
    // standing on the movie's page.
    player.WaitFor([] { return PageManager::IsCurrentPage<HomeQuestPage>(); }).DoesNotSee("スキップ");
  }
};

TEST_F(SmallScreensJourney, ThePickerReportsTheTappedIndexAndThenItsClosing) {
  player.Wait(1);
  std::vector<std::int64_t> reports;
  // Choice and closing write to one list, with -1 for the closing, so the list also proves their
  // order.
  const auto report = [&](std::int64_t index) { reports.push_back(index); };
  Picker::show({"新しい順", "古い順", "レア度順"}, report, "並び順", [&] { report(-1); });
  player.Sees("picker_item002").Shot("shell/picker");
  // The window shrinks round the short list, and its title stays above the first row.
  const auto heightOf = [&](const char* target) { return player.Find(target)->LocalToWorld(Vec3(0)).y; };
  EXPECT_GT(heightOf("ribbon"), heightOf("picker_item000") + 60);
  player.Tap("古い順").Wait(0.1f);

  std::vector<std::string> levels;
  for (int i = 0; i < 30; ++i) levels.push_back(fmt::format("レベル{}", i));
  Picker::show(levels, 20, report);
  player.Sees("レベル20").Shot("shell/picker_long").Tap("レベル29").Wait(0.1f);

  // A choice may be a name that a player typed.
  Picker::show({"[00000000]炎[-]のデッキ"}, report);
  player.Tap("[00000000]炎[-]のデッキ").Wait(0.1f);
  // 1 is 古い順, the second of three; -1 is that picker's closing; 29 is the last of the thirty rows;
  // 0 is the lone name. The later pickers are given no closing callback, hence a single -1.
  EXPECT_THAT(reports, testing::ElementsAre(1, -1, 29, 0));
  EXPECT_FALSE(PopupManager::IsPopupShowing());
}

TEST_F(SmallScreensJourney, TheBotCheckStaysUntilItsTextIsTyped) {
  SignIn();
  BotUtil::SetApplyBotRuleID(7);
  PopupManager::CreatePopup<BotCheckPopup>();
  const std::string question = player.Find("questionLabel")->Get<Label>()->Text();
  player.Type("inputLabel", "0")
      .Shot("shell/bot_check")
      .Tap("決定")
      .Sees("入力された文字列が間違っています")
      .Tap("閉じる");
  // Neither a wrong answer nor the close button gets rid of the popup: its input is still there to
  // be typed into below.
  player.Tap("closeButton").Sees(KsStrings::ANDROID_BACK_KEY_NOT_USE);
  EXPECT_EQ(server.Last("bot/judged").Field("rule_id"), "7");
  EXPECT_TRUE(BotUtil::IsBot() && BotUtil::IsBotJudgedAPISuccess());
  player.Type("inputLabel", question).Tap("決定").DoesNotSee("questionLabel");
  EXPECT_FALSE(BotUtil::IsBot());
}

TEST_F(SmallScreensJourney, ATouchLeavesABurstAndATrailThatDie) {
  player.Wait(1).Press({200, 500}).MoveTo({500, 700}).Shot("shell/touch", 0);
  EXPECT_TRUE(World::Find("touchStartEffects") && World::Find("touchMoveEffect"));
  player.Release().Wait(1.1f);
  EXPECT_FALSE(World::Find("touchStartEffects") || World::Find("touchMoveEffect"));
}

TEST_F(SmallScreensJourney, AMovieIsStoredEncipheredAndPlaysOnce) {
  SignIn();
  const std::string path = "asset_bundle/movie/movie_0001_01/movie_0001.mp4";
  EXPECT_EQ(MovieUtil::GetAllMoviesDownloadPath(), path + ",");
  // The 404 answers one request only: the first download fails on it, and the same call made again
  // succeeds.
  server.Next(path).Status(404);
  EXPECT_EQ(Await(MovieUtil::DownloadAllMovies([] {})), DOWNLOAD_ERROR::ConnectinonError);
  EXPECT_EQ(Await(MovieUtil::DownloadAllMovies([] {})), DOWNLOAD_ERROR::None);
  EXPECT_EQ(MovieUtil::GetTotalDownloadCount(), 0);

  const std::string original = ReadAllBytes(Paths::Baked() / "served" / path);
  EXPECT_FALSE(ReadAllBytes(Paths::Data() / "asset_bundle/movie/e/movie_0001.mp4").starts_with(original));
  EXPECT_TRUE(Await(MovieUtil::DecryptMovieApart(AsyncManager::Instance(), MovieUtil::NeedDecreptMovies().at(0))));
  EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "asset_bundle/movie/e/movie_0001.mp4"));
  // Compared by its beginning, so bytes after the film's own length are allowed.
  EXPECT_TRUE(ReadAllBytes(Paths::Data() / "asset_bundle/movie/d/movie_0001.mp4").starts_with(original));

  EXPECT_FALSE(MovieUtil::NeedPlayMovie(true));
  PlayMovie(MovieUtil::NeedPlayMovie());
  player.Sees("スキップ").Shot("shell/movie_opening", 1.3f).Shot("shell/movie", 3.5f);
  ReachesHome();
  EXPECT_FALSE(MovieUtil::NeedPlayMovie());
  EXPECT_EQ(MovieUtil::GetTotalDownloadCount(), 0);
}

// The film kept enciphered holds what its transfer brought: one that has grown past what a film's transfer may bring
// is not deciphered into a second copy as long, and is not played.
TEST_F(SmallScreensJourney, AMovieLongerThanItsTransferMayBringIsNotDeciphered) {
  SignIn();
  const std::string path = "asset_bundle/movie/movie_0001_01/movie_0001.mp4";
  const std::uintmax_t served = std::filesystem::file_size(Paths::Baked() / "served" / path);
  HttpLimits limits = HttpClient::Limits(HttpKind::Movie);
  // The bound is exactly the served film's size, so the download below proves that a film of just
  // that length still passes.
  limits.maxBytes = served;
  HttpClient::SetLimits(HttpKind::Movie, limits);
  EXPECT_EQ(Await(MovieUtil::DownloadAllMovies([] {})), DOWNLOAD_ERROR::None) << "the film at its bound";

  const std::filesystem::path enciphered = Paths::Data() / "asset_bundle/movie/e/movie_0001.mp4";
  AppendToFile(enciphered, std::string(32, '\0'));
  EXPECT_FALSE(Await(MovieUtil::DecryptMovieApart(AsyncManager::Instance(), MovieUtil::NeedDecreptMovies().at(0))));
  EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "asset_bundle/movie/d/movie_0001.mp4"));
}

TEST_F(SmallScreensJourney, SkippingAMovieThatLeadsNowhereGoesHome) {
  // Changed before signing in, so that what the sign-in loads can already carry it.
  server["movies"].First()["page_name"] = "no_link";
  SignIn();
  PlayMovie(MovieUtil::NeedPlayMovie());
  player.Tap("スキップ");
  ReachesHome();
}

}  // namespace
}  // namespace olvane
