#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/params.h"
#include "base/wall_clock.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "shell/pages/screen_of.h"
#include "tests/support/frame_waits.h"
#include "tests/support/frame_watch.h"
#include "tests/support/player.h"
#include "tests/support/price_watch.h"
#include "tests/support/server_watch.h"
#include "tests/support/test_server.h"
#include "tests/support/world_figures.h"

namespace olvane {

class App;

// Where each journey writes the ways that its player's touches took between pages.
std::filesystem::path JourneysWays();

// The whole client against the local server, on one virtual clock and with a fixed seed. The app starts with the
// player's first step, so that a test can first arrange the server's world.
class JourneyTest : public testing::Test, protected Playable {
 protected:
  explicit JourneyTest(const std::string& scenario = "");
  explicit JourneyTest(const TestServer::Options& options);
  // A device set to another zone than Tokyo's; the server and the start's moment stay as they are.
  JourneyTest(const std::string& scenario, TimeSpan deviceUtcOffset);
  ~JourneyTest() override;
  // A journey that ends as a screen comes up still holds its figures to the world: the game plays on until the watch
  // has looked once it settled, and until each disagreement it saw has waited out its lag.
  void TearDown() override;
  // Whether a sprite label that could not draw its text whole fails the test: answers made wrong on purpose may bring
  // figures that no label is made for.
  bool checksDrawnFigures = true;

  // Taps start on the title and waits until the home page takes taps, or shows a popup or a story.
  Player& StartGame();
  // These skip the way to a screen. On the title they first sign the player in, without visiting the home page.
  Player& OpenPage(const std::string& path, Params param = {}, const std::string& scene = "01_Home");
  Player& OpenPopup(const std::string& path, Params param = {});
  template <class Page>
  Player& OpenPage(ScreenArgs<Page> param = {}, const std::string& scene = "01_Home") {
    return OpenPage(ScreenOf<Page>::PATH, ScreenParams<Page>(std::move(param)), scene);
  }
  template <class Popup>
  Player& OpenPopup(ScreenArgs<Popup> param = {}) {
    return OpenPopup(ScreenOf<Popup>::PATH, ScreenParams<Popup>(std::move(param)));
  }
  // Loads the player's tables and opens a session, so that records can be looked up for a screen's parameters.
  void SignIn();
  // Until that page is the current one and its change has ended.
  Player& WaitForPage(const std::string& path, Player::Where where = Player::Where::current());
  template <class Page>
  Player& WaitForPage(Player::Where where = Player::Where::current()) {
    return WaitForPage(ScreenOf<Page>::PATH, where);
  }

  // Starts the app now, if it is not running.
  void Launch();
  // Closes the window. The next step starts the app again.
  void Quit();
  // Moves both clocks on without running a frame.
  void SkipTime(TimeSpan span);
  // After each start of the app, before its first frame: the place to put a test's own parts into it.
  virtual void OnLaunched() {}

  void RunFrame() override;
  // A frame in two halves, for a measure of the client alone: the clocks move on a frame and the server does what that
  // time brings; then the client steps.
  void AdvanceClocks();
  void StepClient();
  void Draw() override;
  void Restart() override;

  ManualWallClock clock;
  TestServer server;
  // More "key,value" lines for the client, from its next start.
  std::string settings;
  // False starts with an empty data folder, for a test of downloading.
  bool startsDownloaded = true;
  // A page lays out on a thread of its own, which takes no game time unless this is false.
  bool awaitsPageLayouts = true;
  // How long each frame lasts, in game time: longer plays the game as a slow machine runs it.
  float frameSeconds = Engine::FRAME_SECONDS;
  Player player{*this};
  // Holds the figures on the screen to the server's world whenever the game settles.
  FigureWatch figures;
  // And the requests that a tap on a row sends to that row's record.
  RecordWatch records;
  // And the amount that a control's request takes to the price that the control shows.
  PriceWatch prices{server};
  // The ways between pages that the player's own touches took, from a page by what was touched there to the next:
  // "DeckPage editButton -> SelectSkillPage". A change that the test makes (`OpenPage`, or anything while `isMoving`)
  // is none. Each test writes them to `reach/journeys/` beside the program, where the check of the ways finds them.
  std::set<std::string> ways;
  // The controls that take touches that each page showed where a tap would reach them, and those that a tap took
  // there, as "DeckPage editButton": a control that no line of the ways lists names is one that no test takes.
  std::set<std::string> buttonsShown, buttonsTapped;
  bool isMoving = false;
  // Each way as it is taken.
  virtual void OnWay(const std::string& /*way*/) {}

 private:
  void AwaitServer();
  void NoteTheWay();
  void NoteTheButtons();
  void LookAtTheBackdrops();
  const std::string& ScreenInFront();

  std::unique_ptr<App> app;
  int launches = 0;
  std::optional<ServerWatch> watch;
  // A frame that never ends fails the test too, with where it stood.
  std::atomic<std::int64_t> framesEnded = 0;
  int releasesSeen = 0, tapsSeen = 0, pressesSeen = 0;
  bool backdropsDoubled = false;
  FrameWaits waits;
  // The page shown when the last way ended, and the one that the test's last move led to.
  std::string shownPage, movedTo;
  // What the player had last touched as the change on its way began.
  std::optional<std::string> changedBy;
  // The screen in front as the last frame found it, its page and its popup.
  std::string frontScreen, frontPage, frontPopup;
  FrameWatch frameWatch{[this] { return FramesInProcess(framesEnded); }};
};

}  // namespace olvane
