#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "base/per_run.h"
#include "base/sequences.h"
#include "base/text.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "deck/skills/deck_skill_position_change_button.h"
#include "deck/skills/screens.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "framework/ks_strings.h"
#include "framework/prefs_keys.h"
#include "home/screens.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_growth.h"
#include "model/preferences/setting_scout.h"
#include "model/preferences/setting_search.h"
#include "model/preferences/setting_social.h"
#include "model/user/user.h"
#include "net/user_key_util.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/paths.h"
#include "platform/save_file.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/screens.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/resilience/device_values.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/bad_answer_rows.h"
#include "tests/support/downloads.h"
#include "tests/support/server_watch.h"
#include "tests/support/story_steps.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_select_ctrl.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// A child process, which is killed by its id when this goes out of scope.
class Process {
 public:
  explicit Process(std::vector<std::string> words, int signal = SIGKILL) : signal(signal) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&id, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + words[0]);
    }
  }
  Process(const Process&) = delete;
  ~Process() {
    if (!IsRunning()) return;
    kill(id, signal);
    waitpid(id, nullptr, 0);
  }

  bool IsRunning() { return running = running && waitpid(id, nullptr, WNOHANG) == 0; }
  // Stops it, or lets it go on, where it stands.
  void Stop() {
    if (IsRunning()) kill(id, SIGSTOP);
  }
  void GoOn() {
    if (IsRunning()) kill(id, SIGCONT);
  }
  // The CPU time that it has used, by its threads that are still running; its frames are not known outside it.
  GameProgress Progress() const {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    std::string field;
    double ticks = 0;
    for (int at = 3; fields >> field && at <= 15; ++at) {
      if (at >= 14) ticks += std::stod(field);  // the time in user mode, then in the kernel
    }
    return {.cpuSeconds = ticks / static_cast<double>(sysconf(_SC_CLK_TCK))};
  }
  // The CPU time that its first thread, the game's frames, has used, to the nanosecond as the scheduler counts it: the
  // game's own clock, which a busy machine slows as it slows the game.
  std::chrono::nanoseconds FramesTime() const {
    const std::string process = std::to_string(id);
    std::ifstream stat("/proc/" + process + "/task/" + process + "/schedstat");
    std::int64_t running = 0;
    stat >> running;
    return std::chrono::nanoseconds(running);
  }
  void Wait() {
    if (running) waitpid(id, nullptr, 0);
    running = false;
  }

 private:
  pid_t id = 0;
  int signal;
  bool running = true;
};

std::filesystem::path ScratchFile(const std::string& name) {
  std::filesystem::create_directories(Paths::Data() / "test");
  return Paths::Data() / "test" / name;
}

// What the running game has stored under a key of its preferences, read beside it without writing.
std::string StoredPreference(const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  const std::string file = (PrivateDataFolder() / "preferences.db").string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 250);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (sqlite3_step(query) == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 0));
        value.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(query, 0)));
      }
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return value;
}

// The values that play moves on, which a start may find changed but never gone: the marks of what the player has
// read of the home's guild chat and of a battle's log and messages, when the battle's AP last came back, the mates
// whose dragon breaks it has shown, the local notifications that each start schedules anew, and the marks of the
// battle's dragon breaks and special attacks that it has shown.
constexpr std::string_view MOVED_ON_BY_PLAY[] = {
    "preferences.db Home.LastCheckedUserTalkId", "preferences.db LastBattleLogUnixTime",
    "preferences.db LastMessageUnixTime",        "preferences.db LastApRecoverUnitTime",
    "preferences.db HeartInvokedGuildUserIds",   "preferences.db Desktop.Notifications",
    "preferences.db LastDragonBreakUnixTime",    "preferences.db LastSpecialInvokedUnixTime",
};

// What a start that was killed lost or changed of what the device kept before it.
std::string LostOrChanged(const DeviceValues& before, const DeviceValues& after,
                          const std::set<std::string>& rewrittenByPlay) {
  std::string text;
  for (const auto& [key, value] : before) {
    if (IsTheServers(key) || rewrittenByPlay.contains(key)) continue;
    const auto now = after.find(key);
    if (now == after.end()) {
      text += " " + key + " lost;";
    } else if (now->second != value && std::ranges::find(MOVED_ON_BY_PLAY, key) == std::end(MOVED_ON_BY_PLAY)) {
      text += " " + key + " " + value + " -> " + now->second + ";";
    }
  }
  return text;
}

// The game in this process, in the ready-made world and a data folder of its own, where a player chooses on the
// screens what the device must keep: each choice is made by taps, and gives the values of the preferences that it
// wrote, which the kills' starts then find on their device as a player who chose them would leave it.
class ChoosingPlayer : public JourneyTest {
 public:
  explicit ChoosingPlayer(const std::string& scenario) : JourneyTest(scenario) {}

  // What is chosen, the key of the preferences under which the device keeps it (or, for a value of the save file, the
  // key after "save.db "), and the taps that choose it; and the other keys that the same taps choose, as the filters
  // of one popup, decided together, or the sorts of the pickers of one page.
  struct Choice {
    const char* what;
    std::string_view key;
    std::function<void(Player&)> taps;
    std::vector<std::string_view> alsoKeys = {};

    std::vector<std::string_view> Keys() const {
      std::vector<std::string_view> keys{key};
      keys.insert(keys.end(), alsoKeys.begin(), alsoKeys.end());
      return keys;
    }
  };

  // What each choice wrote, by key, or a failure that names the choice whose taps changed nothing under its key. The
  // world is arranged first, if the choices need it.
  DeviceValues Choose(const std::vector<Choice>& choices, const std::function<void(TestServer&)>& arrange = {}) {
    if (arrange) arrange(server);
    SkipMiniTutorials();
    StartGame();
    DeviceValues chosen;
    for (const Choice& choice : choices) {
      const DeviceValues before = KeptOnTheDevice();
      choice.taps(player);
      player.Wait(0.5f);
      const DeviceValues after = KeptOnTheDevice();
      for (const auto& [key, value] : after) {
        if (!key.starts_with("preferences.db ") || IsTheServers(key)) continue;
        const auto was = before.find(key);
        if (was == before.end() || was->second != value) chosen[key] = value;
      }
      for (const std::string_view kept : choice.Keys()) {
        const std::string key = DeviceKey(kept);
        EXPECT_TRUE(IsChosenOnAScreen(key))
            << choice.what << " is chosen under " << key << ", which CHOSEN_ON_SCREENS does not name";
        const auto was = before.find(key), now = after.find(key);
        EXPECT_TRUE(now != after.end() && (was == before.end() || was->second != now->second))
            << "the device does not keep " << choice.what << ", chosen on its screen, under " << kept
            << ": it lasts only while the game runs";
        // Of the save file, which the game's own records share, only the value chosen.
        if (key.starts_with("save.db ") && now != after.end()) chosen[key] = now->second;
      }
      GoHome();
    }
    return chosen;
  }

 private:
  void TestBody() override {}

  // The test's move between two choices, which takes no way of the player's.
  void GoHome() {
    isMoving = true;
    PopupManager::DestroyAllPopup();
    PageManager::GoHome();
    WaitForPage<HomeQuestPage>().Wait(1);
    isMoving = false;
  }
};

// A stretch of the way from the home page: its points of the game's screen, from the top left, are tapped in turn
// until the server has been asked for `until`. The next leg's taps wait for what answers it to take taps: the page,
// web page or popup at the end of a line of the game's log that tells a change finished (`shown`). The round's own
// request, which the kill follows, waits for nothing.
// A step of a leg that rolls the wheel down at a point, as a player scrolls a list to what lies below, in place of a
// tap.
constexpr std::pair<int, int> ScrollDownAt(int x, int y) { return {-x, y}; }

struct Leg {
  // Points to tap, of the game's screen, or to scroll down at (ScrollDownAt).
  std::vector<std::pair<int, int>> taps;
  std::string until;
  std::string shown = "";
};

// The lines of a game's log that tell what it has finished showing ("finished change page >> Prefab/Page/…"), read on
// from where the last look ended while the game writes them.
class ShownInTheLog {
 public:
  explicit ShownInTheLog(std::filesystem::path file) : file(std::move(file)) {}

  // How many times the game has told that it finished showing what ends with `what`.
  int Count(std::string_view what) {
    ReadOn();
    return static_cast<int>(
        std::ranges::count_if(shown, [&](const std::string& line) { return line.ends_with(what); }));
  }
  // How many popups it has told that it opened.
  int Popups() {
    ReadOn();
    return static_cast<int>(std::ranges::count_if(
        shown, [](const std::string& line) { return line.find("finished opening popup >> ") != line.npos; }));
  }
  // How many of the taps it has told that no control took.
  int MissedTaps() { return Count(MISSED_TAP); }
  // How many taps an effect's cover has kept, and how many of those it has since handed on or let go.
  int KeptTaps() { return Count(KEPT_TAP); }
  int KeptTapsGone() { return Count(KEPT_TAP_HANDED_ON) + Count(KEPT_TAP_LET_GO); }
  // How many scenes, pages, popups and web pages it has told that it showed.
  int Screens() {
    ReadOn();
    return static_cast<int>(shown.size()) - MissedTaps() - KeptTaps() - KeptTapsGone();
  }

  static constexpr std::string_view MISSED_TAP = "finished a tap >> on nothing";
  static constexpr std::string_view KEPT_TAP = "finished keeping a tap >> kept";
  static constexpr std::string_view KEPT_TAP_HANDED_ON = "finished keeping a tap >> handed on";
  static constexpr std::string_view KEPT_TAP_LET_GO = "finished keeping a tap >> let go";

 private:
  void ReadOn() {
    if (!in.is_open()) in.open(file, std::ios::binary);
    if (!in.is_open()) return;
    in.clear();
    char bytes[8192];
    while (in.read(bytes, sizeof bytes) || in.gcount() > 0)
      partial.append(bytes, static_cast<std::size_t>(in.gcount()));
    for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
      const std::string_view line(partial.data(), end);
      if (line.find("finished ") != line.npos && line.find(" >> ") != line.npos) shown.emplace_back(line);
    }
  }

  std::filesystem::path file;
  std::ifstream in;
  std::string partial;
  std::vector<std::string> shown;
};

using Holdings = std::map<std::string, std::int64_t>;

// What the player owns and has done, as the server counts it: items (jewels and tickets among them), orbs, dragons,
// draws, the raid's summoning orbs and summons, and the player's lines of the guild battle's log.
Holdings HoldingsOf(TestServer& server, const server::Value& userId) {
  // Waits for a request that is still being worked on: the server answers one at a time, under its lock.
  server.Holding();
  Holdings counts;
  const server::Row mine{{"user_id", userId}};
  for (const server::Row& item : server["user_items"].Where(mine)) {
    counts["item " + std::to_string(item["item_id"].Int())] = item["amount"].Int();
  }
  for (const char* table : {"user_cards", "user_beasts", "gacha_draws", "user_raid_boss_battles"}) {
    counts[table] = static_cast<std::int64_t>(server[table].Where(mine).size());
  }
  // Less the rows of the AP that the king's battle gives back on the clock, which come whatever the player does.
  counts["guild_battle_logs"] =
      static_cast<std::int64_t>(server["guild_battle_logs"]
                                    .Where(mine)
                                    .Filter([](const server::Row& log) { return log["kind"].Int() != 400; })
                                    .size());
  if (const server::Row* raid = server["user_raids"].FindBy(mine)) {
    for (const char* column : {"raid_orb_red", "raid_orb_green", "raid_orb_blue", "summon_count"}) {
      counts[column] = std::as_const(*raid)[column].Int();
    }
  }
  return counts;
}

std::int64_t CountOf(const Holdings& holdings, const std::string& what) {
  const auto found = holdings.find(what);
  return found == holdings.end() ? 0 : found->second;
}

std::string Differences(const Holdings& before, const Holdings& after) {
  std::string text;
  for (const auto& [what, count] : after) {
    const auto was = before.find(what);
    const std::int64_t old = was == before.end() ? 0 : was->second;
    if (old != count) text += " " + what + " " + std::to_string(old) + " -> " + std::to_string(count) + ";";
  }
  return text;
}

// The end of a file, as many lines as there are up to `count`.
std::string LastLines(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file);
  std::deque<std::string> last;
  for (std::string line; std::getline(in, line);) {
    last.push_back(std::move(line));
    if (last.size() > count) last.pop_front();
  }
  std::string text;
  for (const std::string& line : last) text += line + "\n";
  return text;
}

// From the footer's gacha button to a draw, by its line-up and its question.
std::vector<Leg> TheWayToTheDraw() {
  return {{{{493, 1217}}, "web/gachas/index", "/web/gachas/index"},
          {{{359, 796}}, "web/gachas/confirm", "/web/gachas/confirm"},
          {{{359, 603}}, "gachas/lots"}};
}

// What begins a step of the other players.
constexpr std::string_view OTHERS = "  others: ";

// Two runs' steps, mark by mark: the marks alike and in the same order, and after each the same turns, as many in
// both. What differs, and how many turns both took alike.
// The other players' moves count among the turns unless `withTheOthers` is false, as for two runs of one world.
std::pair<std::string, int> StepsApart(const std::vector<std::string>& one, const std::vector<std::string>& other,
                                       bool withTheOthers = true) {
  const auto byMark = [&](const std::vector<std::string>& steps) {
    std::vector<std::vector<std::string>> marks;
    for (const std::string& step : steps) {
      if (!withTheOthers && step.starts_with(OTHERS)) continue;
      if (!step.starts_with(' ') || marks.empty()) marks.emplace_back();
      marks.back().push_back(step);
    }
    return marks;
  };
  const std::vector<std::vector<std::string>> first = byMark(one), second = byMark(other);
  std::string apart;
  int alike = 0;
  for (std::size_t mark = 0; mark < std::max(first.size(), second.size()); ++mark) {
    if (mark >= first.size() || mark >= second.size() || first[mark][0] != second[mark][0]) {
      apart += fmt::format(" mark {}: {} against {};", mark, mark < first.size() ? first[mark][0] : "none",
                           mark < second.size() ? second[mark][0] : "none");
      break;
    }
    const std::size_t both = std::min(first[mark].size(), second[mark].size());
    for (std::size_t turn = 1; turn < both; ++turn) {
      if (first[mark][turn] == second[mark][turn]) {
        ++alike;
      } else {
        apart += fmt::format(" after {}: {} against {};", first[mark][0], first[mark][turn], second[mark][turn]);
      }
    }
    if (first[mark].size() != second[mark].size()) {
      apart += fmt::format(" after {}: {} steps against {};", first[mark][0], first[mark].size() - 1,
                           second[mark].size() - 1);
    }
  }
  return {apart, alike};
}

// The real program, in a real window on a display of its own, in real time.
class KilledJourney : public testing::Test {
 protected:
  explicit KilledJourney(std::string scenario = "") : scenario(scenario), server({.scenario = std::move(scenario)}) {
    // A tap about the middle of the home page may hunt one of the field's slimes, whose gains a later start hands in:
    // the rounds weigh what a kill does to the player's holdings, so no slime comes.
    server["home_settings"].First()["max_slime_count"] = 0;
    // The game's frames step by their own work, the clock that the taps and kills fall on: a presentation that holds
    // taps, or a wait of the game's, then ends on the same turn however busy the machine is.
    std::ofstream(settingsFile) << server.ClientSettings()
                                << fmt::format("FramesPacedByWork,{}\n", GAME_SECONDS_PER_FRAMES_SECOND);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // However slowly it starts on a busy machine, as long as it works.
    ServerWatch starting([] { return server::Activity{}; }, [this] { return display.Progress(); });
    std::string number;
    while (number.empty() && display.IsRunning()) {
      starting.Check();
      std::this_thread::sleep_for(50ms);
      std::ifstream(displayFile) >> number;
    }
    if (number.empty()) throw std::runtime_error("the display ended before it said its number");
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  // Before the first start, as a player who has played before would have them.
  void SetUp() override { ChooseSettingsAsAPlayerWould(); }

  // Starts the game, taps about its middle (or, once it has asked for "home/init", along `legs`), and kills it once it
  // has asked for `path` (and, when given, once `taken` holds as well). Most kills fall where a start must mend what
  // the last one left: while the answer to `path` is on its way, or while the game takes it in (or, with `taken`,
  // just after that holds); the others at a random moment within `window`, a quiet machine's real time. A calm start
  // taps nothing once it is home. The round's moment is drawn before it plays, from a stream of its own, so that the
  // taps, however many a start makes, never change where a kill of the same seed falls; taps and kill fall by the
  // game's own clock, so that a busy machine never changes them either.
  // Nothing that the device kept before is lost or changed once the game is gone, but what play writes anew.
  bool PlayAndKill(const std::string& path, std::chrono::milliseconds window, const std::function<bool()>& taken = {},
                   const std::vector<Leg>& legs = {}, bool isCalm = false) {
    const DeviceValues kept = KeptOnTheDevice();
    const bool wasAsked = PlayUntilKilled(path, window, taken, legs, isCalm);
    const std::string lost = LostOrChanged(kept, KeptOnTheDevice(), rewrittenByPlay);
    EXPECT_EQ(lost, "") << "the device lost or changed, in a start killed after " << path << ":" << lost;
    return wasAsked;
  }

  bool PlayUntilKilled(const std::string& path, std::chrono::milliseconds window, const std::function<bool()>& taken,
                       const std::vector<Leg>& legs, bool isCalm) {
    server.ClearLog();
    ++starts;
    played.push_back(fmt::format("start {}", starts));
    const Aim aim = isCalm ? Aim::Anywhere : DrawAim(taken != nullptr);
    if (!isCalm) ++aims[aim];
    const std::chrono::milliseconds moment = DrawMoment(aim, window);
    // The server has done the request's work when it holds the answer back: until the kill, on its way; for a while
    // of the journey's clock before the game takes it in. A hold that the last start left untaken goes.
    server.ClearFaults();
    if (aim != Aim::Anywhere && !taken) {
      server.Next(path).Delay(aim == Aim::OnTheWay ? HELD_AT_MOST.count() / 1000.0 : ServerSeconds(HELD_ANSWER));
    }
    std::vector<std::string> words{Paths::Program() / "olvane", "--data-dir", Paths::Data(), "--settings",
                                   settingsFile};
    // The game's log goes to a file of its own, which each start begins afresh: the last start's is gone before this
    // one's is read.
    std::filesystem::remove(gameLog);
    words.insert(words.begin(), {"sh", "-c", "exec \"$@\" 2>\"$0\"", gameLog});
    Process game(std::move(words));
    ShownInTheLog shownNow(gameLog);
    bool wasAsked = false, wasHome = false;
    std::size_t leg = 0;
    // A tap in the middle can lead off the way, as to a draw's rates from the gacha's page. A leg that taps on without
    // being reached starts the way again from its first leg, whose button lies in the header or the footer: each leg
    // is then reached by its request made anew, and its answer shown anew.
    std::vector<int> madeBefore(legs.size(), 0), shownBefore(legs.size(), 0);
    // Until the game asks, the round waits as long as the game or the server works, however slowly, within the CPU
    // time that the game takes in some minutes of play; the kill then falls at its moment.
    ServerWatch watch([this] { return server.Doing(); }, [&game] { return game.Progress(); }, ServerWatch::PATIENCE,
                      ROUND_CPU_SECONDS);
    // The round's clock is the game's own: the CPU time that its frames' thread has run since it started, which a
    // busy machine slows as it slows the game. The taps fall on it, one every TAP_EVERY, and so does the kill: after
    // the game asked (on its way, anywhere), or after the answer went to it or `taken` held (taking in). So the same
    // seed gives the same taps and the same kill however fast the machine lets the game run.
    const auto gameClock = [&game] { return std::chrono::duration_cast<std::chrono::milliseconds>(game.FramesTime()); };
    // The turns are counted from the last mark of the way: the start, the game's asking for "home/init", the request
    // that ends a leg, and a way started again. A turn's point, and where on its leg it taps, come of the mark and
    // the turn's number after it alone, from a stream of the seed, the start and the mark: however the game's pace
    // by real time moved the turns before, two runs of the seed tap alike after each mark they both reach.
    // A mark's request is answered later, by real time and load (the answer made, sent and taken in, the page or web
    // view built), and a tap that falls on the game's clock before what answers it takes taps misses on one machine
    // where it lands on another: the turns after a mark whose answer shows wait for the game's log to tell that it
    // shows, and are counted from there. And a tap on the way is followed by no other until its leg's request comes,
    // a popup that it opened takes taps, the game tells that no control took it, or WAY_TAP_GAP has gone by: a request
    // that a tap makes comes after the same turn however long the game takes to make it, and a tap that missed costs
    // one turn.
    int marks = 0, turnsSinceMark = 0, ticksOfTheStart = 0;
    std::string mark;
    std::chrono::milliseconds nextTap{}, markedAt{};
    Steady::time_point markedInRealTime;
    // What the turns wait for, and how many times the log told it before the mark's request was made.
    std::string awaited;
    int awaitedBefore = 0;
    // The popups that the log told of before the last tap on the way, while the turns wait for that tap's request, and
    // the taps that it told no control took: once it tells of one more, the tap did nothing, and nothing more comes of
    // it to wait for.
    std::optional<int> popupsBeforeTheWayTap, missedBeforeTheWayTap;
    // And the taps that a cover had kept: one more, and the tap waits under the cover (a king's fall that plays as his
    // page comes in) for as long as the cover stands, a time that the frames' pace by real time moves against the
    // turns; the turns wait with it, as a tap made meanwhile would let it go or fall on what it opens on its way in.
    std::optional<int> keptBeforeTheWayTap;
    // When the last tap on the way was made, by the game's clock.
    std::optional<std::chrono::milliseconds> wayTappedAt;
    const auto markHere = [&](std::string what, std::string shown = "", int shownBefore = 0) {
      mark = std::move(what), turnsSinceMark = 0, markedAt = gameClock(), nextTap = markedAt + TAP_EVERY;
      markedInRealTime = Steady::now();
      awaited = std::move(shown), awaitedBefore = shownBefore;
      popupsBeforeTheWayTap.reset(), missedBeforeTheWayTap.reset(), keptBeforeTheWayTap.reset(), wayTappedAt.reset();
      std::seed_seq ofTheMark{seed, static_cast<unsigned>(starts), static_cast<unsigned>(++marks)};
      taps.seed(ofTheMark);
      played.push_back(mark);
    };
    markHere("from the start");
    // How many of the screens that the log told of the start has tapped after, and when it last tapped.
    int screensTapped = 0;
    std::chrono::milliseconds lastStartTapAt = markedAt;
    std::optional<std::chrono::milliseconds> askedAt, letGoAt;
    // The moment of the game's clock that the kill counts from, once it is known, and whether the turns have been
    // marked from it; and the kill's own moment.
    std::optional<std::chrono::milliseconds> countedFrom, killAt;
    bool isCountedFromMarked = false;
    // Where the journey's clock stood when the round's request came, taken or not yet.
    std::optional<std::chrono::milliseconds> askedOnTheJourney;
    std::optional<Steady::time_point> askedInRealTime;
    // How far the journey's clock goes from the round's request to its kill, whatever the turns between them.
    const std::chrono::milliseconds killSpan =
        moment + 2 * TAP_EVERY + (aim == Aim::TakingIn && !taken ? HELD_ANSWER : 0ms);
    // A turn whose moment comes before the kill's, due now, is made first: the turns before a kill are those whose
    // moments come before it, however the loop's steps fall on the game's clock.
    const auto aTurnComesFirst = [&] {
      return awaited.empty() && !keptBeforeTheWayTap && gameClock() >= nextTap && nextTap <= *killAt;
    };
    const auto isDue = [&] {
      if (!askedAt) return false;
      // A game whose frames stand still is killed all the same once the hold is over.
      const Steady::duration since = Steady::now() - *askedInRealTime;
      if (aim != Aim::TakingIn) {
        killAt = *askedAt + moment;
        return (gameClock() >= *killAt && !aTurnComesFirst()) || since >= HELD_AT_MOST;
      }
      // The server lets the answer go once the journey's clock has passed its hold; what `taken` waited for held as
      // the round's request was taken.
      const std::chrono::milliseconds held = taken ? 0ms : HELD_ANSWER;
      if (journey - *askedOnTheJourney < held && since < HELD_AT_MOST) return false;
      if (!letGoAt) {
        letGoAt = taken ? *askedAt : gameClock();
        countedFrom = letGoAt, killAt = *letGoAt + moment;
        // The turns are marked from it before the kill can fall.
        if (!taken) return false;
      }
      return (gameClock() >= *killAt && !aTurnComesFirst()) || since >= HELD_AT_MOST + TAKING_IN_AT_MOST;
    };
    // Short steps, so that the server lets a held answer go, and the kill falls, within a few milliseconds of when
    // they should.
    for (;; std::this_thread::sleep_for(STEP)) {
      FollowTheJourney();
      if (isDue()) break;
      if (!game.IsRunning()) {
        // Its log goes to a file, not to the test's output: what it said last, to read the failure by.
        std::cout << "the game ended by itself; its log ends with:\n" << LastLines(gameLog, 40);
        return false;
      }
      // From the round's request on, the journey's clock stands until the kill, but for a hold, which it lets go at
      // once: the turns that fall meanwhile, and how long `taken` takes to hold, move nothing of the server's.
      // The request is looked for once a step: the game makes it on a thread of its own, and a second look that saw
      // it where the first did not would take it as asked before the journey's clock stood still.
      const bool askedNow = server.Count(path) > 0;
      if (!askedOnTheJourney && askedNow) {
        askedOnTheJourney = journey;
        if (aim == Aim::TakingIn && !taken) journey += HELD_ANSWER;
        FollowTheJourney();
      }
      if (!wasAsked && askedNow && (!taken || taken())) {
        wasAsked = true;
        askedAt = gameClock();
        askedInRealTime = Steady::now();
        if (aim != Aim::TakingIn || taken) countedFrom = askedAt;
      }
      if (!wasAsked) {
        try {
          watch.Check();
        } catch (const std::runtime_error& error) {
          ADD_FAILURE() << "while the game was to ask for " << path << ": " << error.what();
          break;
        }
      }
      // The marks are taken as the server sees their requests, between the turns as well as at them.
      if (!wasHome && server.Count("home/init") > 0) {
        wasHome = true;
        markHere("at home", std::string(HOME_PAGE));
      }
      if (wasHome && !legs.empty()) {
        const std::size_t was = leg;
        for (; leg < legs.size() && server.Count(legs[leg].until) > madeBefore[leg]; ++leg) {
        }
        if (leg != was) {
          if (wayTappedAt) slowestRequest = std::max(slowestRequest, gameClock() - *wayTappedAt);
          markHere(fmt::format("{} made", legs[leg - 1].until), legs[leg - 1].shown, shownBefore[leg - 1]);
        }
      }
      // From the moment that the kill counts from (the round's request, or what it waited for taken in, or its answer
      // let go) the turns follow the game's clock alone, a tap every turn, waiting for nothing that the answer's pace
      // by real time moves: a seed makes as many turns between that moment and its kill on any machine.
      if (countedFrom && !isCountedFromMarked) {
        isCountedFromMarked = true;
        markHere(fmt::format("{} {}", path, letGoAt && !taken ? "let go" : "asked"));
        markedAt = *countedFrom, nextTap = markedAt + TAP_EVERY;
      }
      if (!awaited.empty()) {
        if (shownNow.Count(awaited) > awaitedBefore) {
          awaited.clear();
          nextTap = gameClock() + TAP_EVERY;
        } else if (gameClock() - markedAt >= SHOWN_AT_MOST || Steady::now() - markedInRealTime >= HELD_AT_MOST) {
          // What answered is not what the way expected, as an alert of a failed request: the taps go on from here.
          markHere(fmt::format("{} never shown", awaited));
        } else {
          continue;
        }
      }
      if (keptBeforeTheWayTap && shownNow.KeptTaps() > *keptBeforeTheWayTap) {
        if (shownNow.KeptTapsGone() < shownNow.KeptTaps() && gameClock() - *wayTappedAt < SHOWN_AT_MOST) continue;
        // Handed on or let go: what it does comes from here, as from a tap just made.
        keptBeforeTheWayTap.reset();
        nextTap = gameClock() + WAY_TAP_GAP;
      }
      if ((popupsBeforeTheWayTap && shownNow.Popups() > *popupsBeforeTheWayTap) ||
          (missedBeforeTheWayTap && shownNow.MissedTaps() > *missedBeforeTheWayTap)) {
        popupsBeforeTheWayTap.reset(), missedBeforeTheWayTap.reset();
        nextTap = gameClock() + TAP_EVERY;
      }
      if (gameClock() < nextTap) continue;
      popupsBeforeTheWayTap.reset(), missedBeforeTheWayTap.reset(), keptBeforeTheWayTap.reset();
      nextTap += TAP_EVERY;
      // Until then, the journey's clock moves on with each turn once the start has come home: how long a start takes
      // to come home is the machine's. A start that stays away for long has it move on all the same.
      if (!askedOnTheJourney && (wasHome || ++ticksOfTheStart > TURNS_BEFORE_THE_JOURNEY_GOES_ON)) {
        journey += TAP_EVERY;
      }
      // A start taps as the game shows what a tap answers (its title, a question, a page): once after each scene,
      // page, popup or web page that its log tells of, a turn for each, and otherwise once in a while, where what
      // shows asks for more than one tap. How long the start takes between them (its answers on their way by real
      // time, its frames' thread slowed on a busy machine) then makes no more taps or fewer: a seed taps alike on a
      // quiet machine and a busy one. A player past the tutorial taps so up to the home; a new player's tutorial up
      // to the moment that the kill counts from, on the page that the start takes the tutorial up at, and from there
      // reads its lines on at every turn, as no log tells of a line.
      bool showsNothingNew = false;
      if (!isCountedFromMarked && (isInTheTutorial || !wasHome)) {
        showsNothingNew = shownNow.Screens() <= screensTapped;
        if (showsNothingNew && gameClock() - lastStartTapAt < START_TAP_GAP) continue;
        if (!showsNothingNew) ++screensTapped;
        lastStartTapAt = gameClock();
      }
      const int turn = turnsSinceMark++;
      // Each turn draws its point about the middle, whether it taps there or on the way.
      const std::string x = std::to_string(200 + taps() % 200), y = std::to_string(380 + taps() % 200);
      if (isCalm && wasHome) continue;
      // Every third turn goes to the middle still, which closes whatever a slow start may have put in the way.
      if (wasHome && leg < legs.size() && turn % 3 != 0) {
        const int onTheLeg = turn - turn / 3 - 1;
        if (leg > 0 && onTheLeg >= TAPS_BEFORE_STARTING_AGAIN) {
          for (std::size_t each = 0; each < legs.size(); ++each) {
            madeBefore[each] = server.Count(legs[each].until);
            shownBefore[each] = legs[each].shown.empty() ? 0 : shownNow.Count(legs[each].shown);
          }
          leg = 0;
          markHere("the way again");
          continue;
        }
        const std::pair<int, int> point = legs[leg].taps[onTheLeg % legs[leg].taps.size()];
        const bool isScroll = point.first < 0;
        played.push_back(fmt::format("  {}: {}, {} of the way{}", turn, std::abs(point.first), point.second,
                                     isScroll ? ", scrolled down" : ""));
        popupsBeforeTheWayTap = shownNow.Popups(), missedBeforeTheWayTap = shownNow.MissedTaps();
        keptBeforeTheWayTap = shownNow.KeptTaps();
        if (isScroll) {
          TapAtGame(game, {-point.first, point.second}, WHEEL_NOTCHES);
        } else {
          TapAtGame(game, point);
        }
        wayTappedAt = gameClock();
        nextTap += WAY_TAP_GAP - TAP_EVERY;
        continue;
      }
      played.push_back(
          fmt::format("  {}: {}, {} about the middle{}", turn, x, y, showsNothingNew ? ", nothing new shown" : ""));
      wayTappedAt.reset();
      TapWhileStopped(game, {"xdotool", "mousemove", x, y, "click", "1"});
    }
    if (askedOnTheJourney) journey = *askedOnTheJourney + killSpan;
    if (wasAsked && !isCalm) {
      played.push_back(fmt::format("killed {}, {} ms in", AimName(aim), moment.count()));
      std::cout << played.back() << "\n";
    }
    // What the screen showed when the request never came, to read the failure by.
    if (!wasAsked) {
      const std::filesystem::path shot =
          Paths::Program() / "shots" / ("killed_never_" + Replace(path, "/", "_") + ".png");
      std::filesystem::create_directories(shot.parent_path());
      try {
        Process({"import", "-window", "root", "PNG24:" + shot.string()}).Wait();
      } catch (const std::runtime_error&) {
        // Without the tool the failure is told without its picture.
      }
    }
    return wasAsked;
  }

  // The server's clock follows the journey's, and what the other players did as it moved on is played too.
  void FollowTheJourney() {
    server.SetNow(TestServer::START + ServerSeconds(journey));
    for (std::string& move : server.TakeMoves()) played.push_back(std::string(OTHERS) + std::move(move));
  }

  // The seconds of the server's clock that so much of the journey's clock makes: as many as of real time on a quiet
  // machine, where the game's frames run about a tenth of a core.
  static double ServerSeconds(std::chrono::milliseconds onTheJourney) {
    return static_cast<double>(onTheJourney.count()) * SERVER_SECONDS_PER_GAME_SECOND / 1000.0;
  }

  // A tap by `words`, made while the game stands still: it lands at the moment of the game's clock that it was made
  // at, however long the machine takes to make it.
  static void TapWhileStopped(Process& game, std::vector<std::string> words) {
    words.insert(words.begin(), {"timeout", "20"});
    game.Stop();
    try {
      Process(std::move(words)).Wait();
    } catch (const std::runtime_error&) {
      game.GoOn();
      throw;
    }
    game.GoOn();
  }

  // A point of the game's screen of 720 × 1280, from its top left, wherever the window and its margins lie; given
  // `wheelNotches`, the wheel rolls down so many notches there in place of the tap.
  static void TapAtGame(Process& game, std::pair<int, int> point, int wheelNotches = 0) {
    static constexpr char SCRIPT[] =
        "n=$2; w=$(xdotool search --name '^Olvane$' | head -n 1); [ -n \"$w\" ] || exit 0; "
        "eval \"$(xdotool getwindowgeometry --shell \"$w\")\"; "
        "set -- $(awk -v W=\"$WIDTH\" -v H=\"$HEIGHT\" -v x=\"$0\" -v y=\"$1\" 'BEGIN {"
        " s = W / 720 < H / 1280 ? W / 720 : H / 1280;"
        " printf \"%d %d\", (W - 720 * s) / 2 + x * s, (H - 1280 * s) / 2 + y * s }'); "
        "if [ \"$n\" -gt 0 ]; then exec xdotool mousemove --window \"$w\" \"$1\" \"$2\" click --repeat \"$n\" "
        "--delay 5 5; fi; "
        "exec xdotool mousemove --window \"$w\" \"$1\" \"$2\" click 1";
    TapWhileStopped(game, {"sh", "-c", SCRIPT, std::to_string(point.first), std::to_string(point.second),
                           std::to_string(wheelNotches)});
  }

  // What a kill in play left behind: the holdings before and after it, and how often the round's request was made.
  struct Kill {
    Holdings before, left;
    int asked = 0;
  };

  // Kills the game within `window` after it has asked for `path` on its way along `legs`, then starts it again and
  // kills it once it is home. That start must come home as the same player, with nothing gained, spent or lost.
  Kill KillInPlay(const std::string& path, std::chrono::milliseconds window, const std::vector<Leg>& legs) {
    const server::Value me = server.Me().Id();
    Kill kill{.before = HoldingsOf(server, me)};
    EXPECT_TRUE(PlayAndKill(path, window, {}, legs)) << path << " was never asked for";
    kill.asked = server.Count(path);
    kill.left = HoldingsOf(server, me);
    EXPECT_TRUE(PlayAndKill("home/init", 1000ms, {}, {}, true)) << "the next start never came home";
    comebacks.insert(server.Last("init/reload").Field("@"));
    EXPECT_EQ(server.Count(path), 0) << "the next start asked for " << path << " again";
    const Holdings after = HoldingsOf(server, me);
    EXPECT_EQ(after, kill.left) << "the start after the kill changed:" << Differences(kill.left, after);
    return kill;
  }

  // What the screens let a player choose and keep for the next time, chosen as a player would before the first start:
  // the settings, the skipped effects, what the automatic choices of materials and sales may take, the stamps used
  // last, the battle's order of a deck's skills, and the sorts and filters of the presents, the friends, the feeds and
  // the searches; and in the raid's world, its calls for help and the powder it uses. Each choice must reach the
  // device, and so every kill's comparison weighs it too. The raid's are chosen as they stand, which the raid's round
  // plays by.
  void ChooseSettingsAsAPlayerWould() { ChooseOnTheScreens(scenario); }

  // The choices that a player makes by taps on the screens that offer them, in a game in this process: what they
  // wrote goes to this test's device.
  static void ChooseOnTheScreens(const std::string& scenario) {
    const auto settings = [](Player& player) -> Player& { return player.Tap("menuButton").Tap("設定"); };
    const auto friendsSort = [](Player& player, bool ofFollowers) -> Player& {
      player.Tap("menuButton").Tap("フレンド");
      if (ofFollowers) player.Tap(Target("フォロワー").In("tabUI"));
      return player.Tap("icon_sort");
    };
    const auto guildSort = [](Player& player) -> Player& {
      return player.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す").Tap("並び替え");
    };
    const auto playerSort = [](Player& player) -> Player& {
      return player.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す").Tap("並び替え");
    };
    const auto sale = [](Player& player) -> Player& {
      return player.Tap("ユニット").Tap("オーブ売却").Tap("一括選択");
    };
    // A picker of units in front, its change ended: a tap that came sooner would land on the page it came from, and
    // what the picker shows would be seen or not as the machine's speed has it.
    const auto onPicker = [](Player& player) -> Player& {
      return player
          .WaitFor([] {
            const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
            return page && page->Get<BaseGridPage>() && !PageManager::IsLoading();
          })
          .Wait(0.5f);
    };
    // The base of a growth tab, picked on its picker, and the tab back in front.
    const auto firstBase = [&](Player& player, const char* choice) -> Player& {
      onPicker(player.Tap(choice)).Tap("00000_Unit").Tap("longDecideBtn");
      return OnPage(player, ScreenOf<PowerupPage>::PATH);
    };
    // The automatic choice of what feeds a base, whose page asks for the base first, and keeps it once chosen.
    const auto feeds = [&](Player& player, const char* tab, const char* choice) -> Player& {
      player.Tap("ユニット").Tap(tab).Wait(1);
      if (player.CanTapOnceSettled(choice)) firstBase(player, choice);
      return player.Tap("おまかせ");
    };
    const auto guildSearch = [](Player& player) -> Player& {
      return player.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す").Tap("条件を変更");
    };
    const auto playerSearch = [](Player& player) -> Player& {
      return player.Tap("menuButton")
          .Tap("ギルド検索")
          .Tap("メンバーを集める")
          .Tap("プレイヤーを探す")
          .Tap("条件を変更");
    };
    // The growth page of the feeds' tab, with a base.
    const auto growth = [&](Player& player, const char* tab, const char* choice) -> Player& {
      player.Tap("ユニット").Tap(tab).Wait(1);
      if (player.CanTapOnceSettled(choice)) firstBase(player, choice);
      return player;
    };
    // A picker ordered by rarity.
    const auto sortByRarity = [](Player& player) -> Player& {
      return player.Tap("sortButton").Tap("レア度").Tap("決定").Sees("sort_rare");
    };
    // A cost in a picker of numbers, which the header's numbers may read too.
    const auto cost = [](Player& player, const char* button, int chosen) -> Player& {
      return player.Tap(button).Tap(Target(std::to_string(chosen)).In(ScreenOf<PickerPopup>::PATH));
    };
    // The first cell of the picker in front that a tap reaches and whose unit is one of those allowed.
    const auto cellWhere = [](Player& player, const std::function<bool(const IUserUnit&)>& allowed) {
      const auto page = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
      for (const auto& cell : page ? page->GridCtrl()->UnitItemCtrlList() : std::vector<Ref<GridUnitItemCtrl>>{}) {
        if (cell->UserUnit() && allowed(*cell->UserUnit()) && player.CanTap(cell->Object())) return cell->Object();
      }
      return Ref<SceneObject>();
    };
    const auto tapCellWhere = [&](Player& player, const std::function<bool(const IUserUnit&)>& allowed) -> Player& {
      Ref<SceneObject> cell;
      player.WaitFor([&] { return (cell = cellWhere(player, allowed)) != nullptr; });
      return player.Tap(cell);
    };
    // The power-up's and the dragons' growth keep the base last picked and its feeds for the next visit: earlier
    // choices have picked a base already, so another is picked, and a feed that the page does not hold yet, free to
    // be fed (in no deck and not locked).
    const auto otherBaseAndFeed = [&](Player& player, const char* tab, const char* baseButton, const char* feedButton,
                                      std::string_view baseKey, std::string_view feedsKey,
                                      const std::vector<std::int64_t>& inDecks) {
      player.Tap("ユニット").Tap(tab).Wait(1);
      const std::int64_t kept = PrefsX::GetLong(baseKey);
      onPicker(player.TapFirstOf({"footerChangeButtonSprite", baseButton}));
      tapCellWhere(player, [&](const IUserUnit& unit) { return unit.Id != kept; }).Tap("longDecideBtn");
      OnPage(player, ScreenOf<PowerupPage>::PATH);
      const std::int64_t base = PrefsX::GetLong(baseKey);
      const std::vector<std::int64_t> feeds = PrefsX::GetLongArray(feedsKey);
      onPicker(player.Tap(feedButton));
      tapCellWhere(player, [&](const IUserUnit& unit) {
        return unit.Id != base && !unit.IsLocked() && std::ranges::count(feeds, unit.Id) == 0 &&
               std::ranges::count(inDecks, unit.Id) == 0;
      });
      player.TapFirstOf({"longDecideBtn", "決定"});
      OnPage(player, ScreenOf<PowerupPage>::PATH);
    };
    const auto idsOf = [](const auto& units) {
      std::vector<std::int64_t> ids;
      for (const auto& unit : units) ids.push_back(unit->Id);
      return ids;
    };
    // The battle's order of the skills of a deck after the first, on that deck's page: the first two skills of the
    // kind that the formation shows first swapped. A deck with a single skill of each kind is given a second first.
    const auto deckSkillOrder = [](Player& player, const char* index, bool addsASkill) {
      player.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("デッキ選択").Tap(Target("IndexButton").In(index));
      player.Tap("編成する").Wait(1).Tap("スキル");
      if (addsASkill) {
        player.Tap("物理").Tap("スキルを追加");
        OnPage(player, ScreenOf<SelectSkillPage>::PATH).Tap(Target("deckSelect").Nth(0)).Tap("決定");
        OnPage(player, ScreenOf<DeckPage>::PATH);
      }
      player.Tap("配置変更");
      OnPage(player, ScreenOf<DeckSkillChangeFormationPage>::PATH);
      if (addsASkill && player.CanTap("物理")) player.Tap("物理").Wait(0.5f);
      std::vector<Ref<SceneObject>> skills;
      for (const Ref<DeckSkillPositionChangeButton>& button : World::FindComponents<DeckSkillPositionChangeButton>()) {
        if (player.CanTap(button->Object())) skills.push_back(button->Object());
      }
      ASSERT_GE(skills.size(), 2u) << "the deck of " << index << " has no two skills of a kind to swap";
      player.Tap(skills[0]).Tap(skills[1]).Tap("decideButtonTop").Sees("スキルの配置を変更しました").Tap("閉じる");
    };
    const std::vector<ChoosingPlayer::Choice> choices{
        // The skipped effects first, while the automatic choice of feeds takes what it takes at first.
        {"the power-up's effect skipped", "Powerup.SkipEffect",
         [&](Player& player) {
           feeds(player, "オーブ強化", "オーブ選択").Tap("決定").Tap("強化する").Tap("演出をスキップする");
           if (player.CanTap("urConfirmButton")) player.Tap("urConfirmButton");
           player.Tap("決定").Wait(2);
         }},
        {"the evolution's effect skipped", "Powerup.SkipEffectEvol",
         [&](Player& player) {
           onPicker(player.Tap("ユニット").Tap("オーブ強化").Tap("進化・突破").Tap("オーブ選択"));
           Pick(player, 3).Tap("longDecideBtn");
           OnPage(player, ScreenOf<PowerupPage>::PATH).Tap("進化する").Tap("演出をスキップする").Tap("決定").Wait(2);
         }},
        {"the limit break's effect skipped", "Powerup.SkipEffectLimitBreak",
         [&](Player& player) {
           onPicker(player.Tap("ユニット").Tap("ドラゴン育成").Tap("tabBeastLimitBreak").Tap("ドラゴン選択"));
           Pick(player, 1).Tap("longDecideBtn");
           OnPage(player, ScreenOf<PowerupPage>::PATH).Tap(Target("限界突破する").Nth(0)).Tap("演出をスキップする");
           player.Tap("決定").Wait(2);
         }},
        {"the automatic orb feeds' cost", "PowerupFeedAuto.CostMax",
         [&](Player& player) {
           growth(player, "オーブ強化", "オーブ選択").Tap("おまかせ");
           cost(player, "costMaxButton", User::Me()->UserCardsMaxCost()).Tap("決定");
         }},
        {"the automatic dragon feeds' cost", "PowerupFeedAutoBeast.CostMin",
         [&](Player& player) {
           growth(player, "ドラゴン育成", "ドラゴン選択").Tap("おまかせ");
           cost(player, "costMinButton", User::Me()->UserBeastsMinCost()).Tap("決定");
         }},
        {"the stamps used last", "Stamp.History",
         [](Player& player) {
           player.Tap("buttonGuild").Tap("トーク").Wait(1).Tap("stampButton");
           const Target second = Target("00001").In("stampGrid");
           player.Tap(Target("00001").In("stampGroupGrid")).Tap(second).Tap(second).Wait(1);
         }},
        {"the rookie search's order", KsConst::PREFS_KEY_ROOKIE_SEARCH_SEARCH_ORDER,
         [&](Player& player) {
           player.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("初心者を探す").Tap("条件を変更");
           player.Tap("rookieSearchOrderLabel").Tap("最大応援効果大きい順").Tap("検索");
         }},
        {"the sound effects' volume", "Audio.SEVolume",
         [&](Player& player) { settings(player).Drag("seSlider", {-200, 0}); }},
        {"the music's volume", "Audio.BGMVolume",
         [&](Player& player) { settings(player).Drag("bgmSlider", {-120, 0}); }},
        {"the stamps' size", "GameSetting.StampSize",
         [&](Player& player) { settings(player).Tap("otherStampSizeButton"); }},
        // The device's own reminders, each switched from what the settings wrote as they first showed it.
        {"the reminder before a battle starts", "save.db BeforeGuildBattleStart",
         [&](Player& player) { settings(player).Tap("beforeBattleStartSprite"); }},
        {"the reminder as a battle starts", "save.db GuildBattleStart",
         [&](Player& player) { settings(player).Tap("battleStartSprite"); }},
        {"the reminder before a battle ends", "save.db BeforeGuildBattleEnd",
         [&](Player& player) { settings(player).Tap("beforeBattleEndSprite"); }},
        {"the reminder as a battle ends", "save.db GuildBattleEnd",
         [&](Player& player) { settings(player).Tap("battleEndSprite"); }},
        {"the reminder of full MP", "save.db MaxMP", [&](Player& player) { settings(player).Tap("maxMpSprite"); }},
        {"the reminder of the guerrilla dragons", "save.db DragonGuerrilla",
         [&](Player& player) { settings(player).Tap("dragonGuerrillaSprite"); }},
        {"the feed picker's sort", "save.db sort_PowerupCardFeed",
         [&](Player& player) {
           onPicker(growth(player, "オーブ強化", "オーブ選択").Tap("emptyCard"))
               .Tap("sortButton")
               .Tap("コスト")
               .Tap("昇順");
           player.Tap("決定");
         }},
        {"the battle's order of a deck's skills", "GuildBattle.SkillSort0",
         [](Player& player) {
           player.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("配置変更").Tap("物理");
           player.Tap("紅蓮斬").Tap("雷光突き").Tap("decideButtonTop").Sees("スキルの配置を変更しました").Tap("閉じる");
         }},
        {"the presents' order", "Present.SortOrder",
         [](Player& player) {
           player.Tap("menuButton").Tap("PresentButton").Tap("並び替え").Tap("古い順").Tap("決定");
         }},
        {"the friends' sort", "SortKind",
         [&](Player& player) { friendsSort(player, false).Tap("総戦力").Tap("決定"); }},
        {"the friends' order", "SortOrder",
         [&](Player& player) { friendsSort(player, false).Tap("降順").Tap("決定"); }},
        {"the guild search's order", KsConst::PREFS_KEY_GUILD_SEARCH_SEARCH_ORDER_ID,
         [&](Player& player) { guildSort(player).Tap("ギルドランク").Tap("決定"); }},
        {"the guild search's sort", KsConst::PREFS_KEY_GUILD_SEARCH_SORT,
         [&](Player& player) { guildSort(player).Tap("昇順").Tap("決定"); }},
        // An order chosen again moves its icon and its frame in the popup on.
        {"the guild search's order's icon", KsConst::PREFS_KEY_GUILD_SEARCH_SORT_BUTTON_SPRITE_NAME,
         [&](Player& player) { guildSort(player).Tap("メンバー数").Tap("決定"); }},
        {"the guild search's order's frame", KsConst::PREFS_KEY_GUILD_SEARCH_SORT_FRAME_NAME,
         [&](Player& player) { guildSort(player).Tap("平均Lv").Tap("決定"); }},
        {"the player search's order", KsConst::PREFS_KEY_USER_SEARCH_SEARCH_ORDER_ID,
         [&](Player& player) { playerSort(player).Tap("総戦力").Tap("決定"); }},
        {"the player search's sort", KsConst::PREFS_KEY_USER_SEARCH_SORT,
         [&](Player& player) { playerSort(player).Tap("昇順").Tap("決定"); }},
        {"the player search's order's icon", KsConst::PREFS_KEY_USER_SEARCH_SORT_BUTTON_SPRITE_NAME,
         [&](Player& player) { playerSort(player).Tap("プレイ日数").Tap("決定"); }},
        {"the player search's order's frame", KsConst::PREFS_KEY_USER_SEARCH_SORT_FRAME_NAME,
         [&](Player& player) { playerSort(player).Tap("登録日").Tap("決定"); }},
        {"the automatic sale's levels", "UnitSellSelectAuto.Level1",
         [&](Player& player) { sale(player).Tap("Lv.1のみ").Tap("決定"); }},
        {"the automatic sale's skills", "UnitSellSelectAuto.HasSkill",
         [&](Player& player) { sale(player).Tap("スキル持ちを含む").Tap("決定"); }},
        {"the automatic sale's evolved units", "UnitSellSelectAuto.Evoled",
         [&](Player& player) { sale(player).Tap("進化済みを含む").Tap("決定"); }},
        {"the automatic sale's R units", "UnitSellSelectAuto.R2",
         [&](Player& player) { sale(player).Tap("レア度Rを含む").Tap("決定"); }},
        {"the automatic orb feeds' skills", "PowerupFeedAuto.SkillReactive",
         [&](Player& player) { feeds(player, "オーブ強化", "オーブ選択").Tap("特性").Tap("決定"); }},
        {"the automatic orb feeds' levels", "PowerupFeedAuto.CheckLv1",
         [&](Player& player) { feeds(player, "オーブ強化", "オーブ選択").Tap("Lv.1のオーブのみ").Tap("決定"); }},
        {"the automatic orb feeds' rarities", "PowerupFeedAuto.RareUR",
         [&](Player& player) { feeds(player, "オーブ強化", "オーブ選択").Tap("UR").Tap("決定"); }},
        {"the automatic dragon feeds' kinds", "PowerupFeedAutoBeast.KindSub",
         [&](Player& player) { feeds(player, "ドラゴン育成", "ドラゴン選択").Tap("サブ").Tap("決定"); }},
        {"the automatic dragon feeds' resonance", "PowerupFeedAutoBeast.ResonanceNo",
         [&](Player& player) { feeds(player, "ドラゴン育成", "ドラゴン選択").Tap("なし").Tap("決定"); }},
        {"the automatic dragon feeds' sameness", "PowerupFeedAutoBeast.CheckSame",
         [&](Player& player) { feeds(player, "ドラゴン育成", "ドラゴン選択").Tap("同じドラゴンを含む").Tap("決定"); }},
        {"the guild search's rookies", KsConst::PREFS_KEY_GUILD_SEARCH_ROOKIE,
         [&](Player& player) { guildSearch(player).Tap("RookieLabel").Tap("OK").Tap("検索"); }},
        {"the guild search's mood", KsConst::PREFS_KEY_GUILD_SEARCH_FIRST_MOOD_ID,
         [&](Player& player) { guildSearch(player).Tap("FirstMoodLabel").Tap("まったり").Tap("検索"); }},
        {"the guild search's second mood", KsConst::PREFS_KEY_GUILD_SEARCH_SECOND_MOOD_ID,
         [&](Player& player) { guildSearch(player).Tap("SecondMoodLabel").Tap("わいわい").Tap("検索"); }},
        {"the guild search's rank", KsConst::PREFS_KEY_GUILD_SEARCH_GUILD_GRADE_ID,
         [&](Player& player) { guildSearch(player).Tap("RankLabel").Tap("ギルドランクA").Tap("検索"); }},
        {"the guild search's rating", KsConst::PREFS_KEY_GUILD_SEARCH_GUILD_RATING_ID,
         [&](Player& player) { guildSearch(player).Tap("ratingLabel").Tap("1500以上").Tap("検索"); }},
        {"the guild search's approval", KsConst::PREFS_KEY_GUILD_SEARCH_AUTO_APPROVAL,
         [&](Player& player) { guildSearch(player).Tap("ApprovalLabel").Tap("自動承認").Tap("検索"); }},
        {"the guild search's total power", KsConst::PREFS_KEY_GUILD_SEARCH_NEEDED_ATK_DFN_SUM_ID,
         [&](Player& player) {
           guildSearch(player).ScrollTo("atkDfnSumLabel").Tap("atkDfnSumLabel").Tap("30万以上").Tap("検索");
         }},
        {"the guild search's position", KsConst::PREFS_KEY_GUILD_SEARCH_NEEDED_BATTLE_POSITION_ID,
         [&](Player& player) {
           guildSearch(player).ScrollTo("battlePositionLabel").Tap("battlePositionLabel").Tap("前衛").Tap("検索");
         }},
        {"the guild search's stay", KsConst::PREFS_KEY_GUILD_SEARCH_STAY_TERM_ID,
         [&](Player& player) {
           guildSearch(player).ScrollTo("stayTermLabel").Tap("stayTermLabel").Tap("短期").Tap("検索");
         }},
        {"the guild search's count of players moving", KsConst::PREFS_KEY_GUILD_SEARCH_NEEDED_USERS_COUNT_ID,
         [&](Player& player) { guildSearch(player).Tap("usersCountLabel").Tap("2人以上").Tap("検索"); }},
        {"the player search's attendance", KsConst::PREFS_KEY_USER_SEARCH_HIGH_ATTEND2,
         [&](Player& player) { playerSearch(player).Tap("第二試合").Tap("検索"); }},
        {"the player search's appeal", KsConst::PREFS_KEY_USER_SEARCH_FIRST_APPEAL_ID,
         [&](Player& player) { playerSearch(player).Tap("FirstAppealLabel").Tap("バトル皆勤").Tap("検索"); }},
        {"the player search's second appeal", KsConst::PREFS_KEY_USER_SEARCH_SECOND_APPEAL_ID,
         [&](Player& player) { playerSearch(player).Tap("SecondAppealLabel").Tap("毎日ログイン").Tap("検索"); }},
        {"the player search's mood", KsConst::PREFS_KEY_USER_SEARCH_FIRST_MOOD_ID,
         [&](Player& player) { playerSearch(player).Tap("MoodLabel").Tap("まったり").Tap("検索"); }},
        {"the player search's second mood", KsConst::PREFS_KEY_USER_SEARCH_SECOND_MOOD_ID,
         [&](Player& player) { playerSearch(player).Tap("SecondMoodLabel").Tap("わいわい").Tap("検索"); }},
        {"the player search's total power", KsConst::PREFS_KEY_USER_SEARCH_NEEDED_ATK_DFN_SUM_ID,
         [&](Player& player) { playerSearch(player).Tap("atkDfnSumLabel").Tap("10万以上").Tap("検索"); }},
        {"the player search's position", KsConst::PREFS_KEY_USER_SEARCH_NEEDED_BATTLE_POSITION_ID,
         [&](Player& player) { playerSearch(player).Tap("battlePositionLabel").Tap("後衛").Tap("検索"); }},
        {"the player search's stay", KsConst::PREFS_KEY_USER_SEARCH_STAY_TERM_ID,
         [&](Player& player) { playerSearch(player).Tap("stayTermLabel").Tap("長期").Tap("検索"); }},
        {"the player search's count of players moving", KsConst::PREFS_KEY_USER_SEARCH_NEEDED_USERS_COUNT_ID,
         [&](Player& player) { playerSearch(player).Tap("usersCountLabel").Tap("3人以下").Tap("検索"); }},
        {"the player search's first battle", KsConst::PREFS_KEY_USER_SEARCH_HIGH_ATTEND1,
         [&](Player& player) { playerSearch(player).Tap("第一試合").Tap("検索"); }},
        {"the player search's third battle", KsConst::PREFS_KEY_USER_SEARCH_HIGH_ATTEND3,
         [&](Player& player) { playerSearch(player).Tap("第三試合").Tap("検索"); }},
        {"the rookie search's level", KsConst::PREFS_KEY_ROOKIE_SEARCH_LEVEL,
         [&](Player& player) {
           player.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("初心者を探す").Tap("条件を変更");
           player.Tap("rookieLevelLabel").Tap("30以上").Tap("検索");
         }},
        {"the greetings' sort", "HelloSelectSortKind",
         [](Player& player) {
           player.Tap("menuButton").Tap("フレンド").Tap("一括あいさつ").Tap("sortNameLabel");
           player.Tap(KsStrings::FAV_USER_SORT_ORDER_LOW_LOGIN);
         }},
        {"the players last greeted", "HelloSelectIds",
         [](Player& player) {
           player.Tap("menuButton").Tap("フレンド").Tap("一括あいさつ").Tap(Target("checkbox").Nth(1));
           player.Tap("あいさつする").Tap("閉じる");
         }},
        {"the friends' followers left out", "IsIgnoreFollower",
         [&](Player& player) { friendsSort(player, true).Tap("checkbox").Tap("決定"); }},
        // The chips and boxes of the automatic orb feeds that no choice above takes, and first the two taken there
        // again, as the last skill and the last rarity allowed cannot be taken away.
        {"the automatic orb feeds' other filters",
         "PowerupFeedAuto.SkillFront",
         [&](Player& player) {
           feeds(player, "オーブ強化", "オーブ選択");
           for (const char* chip : {"SkillReactive", "SkillFront", "SkillBack", "RareUR", "RareN", "RareR", "RareSR",
                                    "RareLG", "CheckEvoled", "CheckNoSkill"}) {
             player.Tap(chip);
           }
           cost(player, "costMinButton", User::Me()->UserCardsMinCost()).Tap("決定");
         },
         {"PowerupFeedAuto.SkillBack", "PowerupFeedAuto.RareN", "PowerupFeedAuto.RareR", "PowerupFeedAuto.RareSR",
          "PowerupFeedAuto.RareLG", "PowerupFeedAuto.CheckEvoled", "PowerupFeedAuto.CheckNoSkill",
          "PowerupFeedAuto.CostMin"}},
        // Each picker of the growth tabs, ordered by rarity: its base's, and on the inheritances', which keep what was
        // picked last, a base and then a feed too.
        {"the growth pickers' sorts",
         "save.db sort_PowerupCardBase",
         [&](Player& player) {
           const auto unlockedCell = [&]() -> Ref<SceneObject> {
             const auto page = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
             for (const auto& cell :
                  page ? page->GridCtrl()->UnitItemCtrlList() : std::vector<Ref<GridUnitItemCtrl>>{}) {
               if (cell->UserUnit() && !cell->UserUnit()->IsLocked() && player.CanTap(cell->Object())) {
                 return cell->Object();
               }
             }
             return nullptr;
           };
           const auto sortThere = [&](const char* tab, bool feeds) {
             if (tab) player.Tap(tab).Wait(0.5f);
             onPicker(player.TapFirstOf({"footerChangeButtonSprite", "オーブ選択"}));
             sortByRarity(player).TapFirstOf({"キャンセル", "戻る"});
             OnPage(player, ScreenOf<PowerupPage>::PATH);
             if (!feeds) return;
             if (!player.CanTapOnceSettled("footerChangeButtonSprite")) firstBase(player, "オーブ選択");
             onPicker(player.Tap("オーブ選択"));
             // A locked orb is no feed: its tap opens its details.
             sortByRarity(player).WaitFor([&] { return unlockedCell() != nullptr; }).Tap(unlockedCell());
             player.TapFirstOf({"longDecideBtn", "決定"});
             OnPage(player, ScreenOf<PowerupPage>::PATH);
           };
           player.Tap("ユニット").Tap("オーブ強化").Wait(1);
           sortThere(nullptr, false);
           sortThere("進化・突破", false);
           sortThere("tabLimitBreak", false);
           sortThere("覚醒", false);
           sortThere("スキル継承", true);
           sortThere("tabReInherit", true);
         },
         {"save.db sort_EvolBase", "save.db sort_LimitBreakBase", "save.db sort_BurstBase", "save.db sort_InheritBase",
          "save.db sort_InheritFeed", "save.db sort_ReInheritBase", "save.db sort_ReInheritFeed",
          "last_inherit_card_long", "last_inherit_feed_card_long", "last_re_inherit_card_long",
          "last_re_inherit_feed_card_long"}},
        {"the dragon growth pickers' sorts",
         "save.db sort_PowerupBeastBase",
         [&](Player& player) {
           const auto base = [&]() -> Player& {
             return onPicker(player.TapFirstOf({"footerChangeButtonSprite", "ドラゴン選択"}));
           };
           player.Tap("ユニット").Tap("ドラゴン育成").Wait(1);
           sortByRarity(base()).Tap("キャンセル");
           OnPage(player, ScreenOf<PowerupPage>::PATH).Tap("tabBeastLimitBreak").Wait(0.5f);
           sortByRarity(base()).Tap("キャンセル");
           OnPage(player, ScreenOf<PowerupPage>::PATH)
               .Tap("tabBeastPowerup")
               .Wait(0.5f)
               .Tap("リセット")
               .Tap("emptyBeast");
           sortByRarity(onPicker(player)).Tap("キャンセル");
         },
         {"save.db sort_LimitBreakBeastBase", "save.db sort_PowerupBeastFeed"}},
        {"the automatic power-up's orb picker's sort", "save.db sort_AutoPowerupCardBase",
         [&](Player& player) {
           player.Tap("ガチャ").ScrollTo("N・Rオーブの自動強化・売却の設定").Tap("N・Rオーブの自動強化・売却の設定");
           sortByRarity(onPicker(OnPage(player, ScreenOf<AutoPowerupPage>::PATH).Tap("オーブ選択"))).Tap("キャンセル");
         }},
        {"the deck pickers' sorts",
         "save.db sort_DeckCard",
         [&](Player& player) {
           const auto picker = [&](const char* path) -> Player& { return sortByRarity(OnPage(player, path)); };
           const auto deck = [&]() -> Player& { return OnPage(player, ScreenOf<DeckPage>::PATH); };
           player.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("オーブを追加");
           picker(ScreenOf<GridDeckCardPage>::PATH).Tap("キャンセル");
           deck().Tap("ブースト").Tap("ブーストを追加");
           picker(ScreenOf<GridDeckBoostCardPage>::PATH).Tap("00000_Unit").Tap("longDecideBtn");
           picker(ScreenOf<GridDeckBoostBeastPage>::PATH).Tap("キャンセル");
           deck().Tap(Target("ユニット").In("viewTabs")).Tap("ドラゴン").Tap("変更");
           picker(ScreenOf<GridDeckBeastPage>::PATH).Tap("キャンセル");
           deck().Tap("サブドラゴン").Tap("サブドラゴンを追加");
           picker(ScreenOf<GridDeckBeastPage>::PATH).Tap("キャンセル");
         },
         {"save.db sort_BoostCardBase", "save.db sort_BoostBeastBase", "save.db sort_DeckBeast",
          "save.db sort_DeckSubBeast"}},
        {"the sales' sorts",
         "save.db sort_SellCard",
         [&](Player& player) {
           sortByRarity(onPicker(player.Tap("ユニット").Tap("オーブ売却"))).Tap("戻る");
           sortByRarity(onPicker(player.Tap("ドラゴン売却"))).Tap("戻る");
         },
         {"save.db sort_SellBeast"}},
        {"the books' filters and order",
         "save.db sort_CardDictionary",
         [&](Player& player) {
           player.Tap("ユニット").Tap("growth_book_orb").Tap("絞り込み").Tap("神").Tap("決定").Wait(0.5f).Back();
           player.Tap("growth_book_dragon").Tap("絞り込み").Tap("SR").Tap("決定").Wait(0.5f).Back();
           player.Tap("growth_book_skill").Tap("SortButton").Tap("消費AP").Tap("決定");
         },
         {"save.db sort_BeastDictionary", "save.db sort_SkillDictionary"}},
        {"the deck's orders of skills",
         "save.db sort_DeckSkill",
         [&](Player& player) {
           player.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル");
           player.Tap("skillSortButton").Tap("消費AP").Tap("決定").Wait(0.5f).Tap("スキルを追加");
           player.Tap("sortButtonLabel").Tap("消費AP").Tap("決定");
         },
         {"save.db sort_DeckSkillEdit"}},
        {"the battle's order of the second deck's skills", "GuildBattle.SkillSort1",
         [&](Player& player) { deckSkillOrder(player, "index_01", false); }},
        {"the battle's order of the third deck's skills", "GuildBattle.SkillSort2",
         [&](Player& player) { deckSkillOrder(player, "index_02", true); }},
        {"the power-up's last orb and feeds",
         "last_powerup_card_long",
         [&](Player& player) {
           otherBaseAndFeed(player, "オーブ強化", "オーブ選択", "emptyCard", "last_powerup_card_long",
                            "last_powerup_feed_cards_long", idsOf(User::Me()->UserCardsInDeck()));
         },
         {"last_powerup_feed_cards_long"}},
        {"the dragons' growth's last dragon and feed",
         "last_beast_powerup_card_long",
         [&](Player& player) {
           const Rec<User> me = User::Me();
           otherBaseAndFeed(player, "ドラゴン育成", "ドラゴン選択", "emptyBeast", "last_beast_powerup_card_long",
                            "last_beast_powerup_feed_card_long",
                            idsOf(Seq::Concat(me->UserBeastsInDeck(), me->UserBeastsInDeckBoost())));
         },
         {"last_beast_powerup_feed_card_long"}},
    };
    // The raid's, in its battle against the player's own boss: the powder that its attack uses, which its popup
    // offers once the RP run short, and each call for help, tapped on and off again.
    const auto idle = [](Player& player) -> Player& {
      return player.WaitFor(
          [] {
            const Ref<RaidEventBattleCtrl> battle = World::FindComponent<RaidEventBattleCtrl>();
            return battle && battle->IsIdle();
          },
          20);
    };
    const auto ownBoss = [&](Player& player) -> Player& { return idle(player.Tap("raid_battle_button")); };
    const auto callsForHelp = [&](Player& player, const char* button) {
      ownBoss(player).Tap("raid_help").WaitFor("救援依頼", 5).Tap(button).Tap(button).Tap("閉じる");
    };
    const std::vector<ChoosingPlayer::Choice> raidChoices{
        {"the raid's powder", "RaidEvent.SavedBattleUsePowderCount",
         [&](Player& player) {
           idle(idle(player.Tap("raid_summon_button")).Tap("raid_attack").WaitFor("5/100", 20));
           player.Tap("raid_attack").WaitFor("RPが足りません", 10).Tap("1個").Tap("閉じる");
         }},
        {"the raid's call to the guild", "RaidEvent.SavedBattleSupportGuildCheck",
         [&](Player& player) { callsForHelp(player, "guildButton"); }},
        {"the raid's call to friends", "RaidEvent.SavedBattleSupportFollowCheck",
         [&](Player& player) { callsForHelp(player, "followButton"); }},
        {"the raid's call to all", "RaidEvent.SavedBattleSupportAllCheck",
         [&](Player& player) { callsForHelp(player, "すべてのプレイヤー"); }},
    };
    // The monthly pack's reminder, which the settings offer only while a pack runs.
    const std::vector<ChoosingPlayer::Choice> packChoices{
        {"the reminder of the monthly pack", "save.db MonthlyPack",
         [&](Player& player) { settings(player).Tap("monthlyPackSprite"); }},
    };
    // Each value that the list names as chosen on a screen is chosen here, the raid's in the raid's world.
    for (const std::string_view listed : CHOSEN_ON_SCREENS) {
      if (listed.starts_with("preferences.db RaidEvent.") && scenario != "raid") continue;
      const auto isIt = [&](const ChoosingPlayer::Choice& choice) {
        return std::ranges::any_of(choice.Keys(), [&](std::string_view key) { return DeviceKey(key) == listed; });
      };
      EXPECT_TRUE(std::ranges::any_of(choices, isIt) || std::ranges::any_of(raidChoices, isIt) ||
                  std::ranges::any_of(packChoices, isIt))
          << listed << " is named as chosen on a screen, and no choice of the kills chooses it";
    }
    const std::filesystem::path own = Paths::Data();
    DeviceValues chosen;
    // What this test has opened of its own device, the preferences among it, is let go of first.
    EndRun();
    // Each game of its own writes the ways its taps took under this test's name, the last one's standing: the
    // monthly pack's comes first, so that the ready-made world's, which take the most, stand.
    DeviceValues ofThePack;
    Paths::SetData(own / "test" / "choosing_pack");
    {
      ChoosingPlayer player("monthly_pack");
      ofThePack = player.Choose(packChoices);
    }
    EndRun();
    Paths::SetData(own / "test" / "choosing");
    {
      ChoosingPlayer player("");
      chosen = player.Choose(choices);
    }
    EndRun();
    chosen.merge(ofThePack);
    if (scenario == "raid") {
      Paths::SetData(own / "test" / "choosing_raid");
      ChoosingPlayer player(scenario);
      // Orbs for a boss of the player's own, which outlives the attack, and RP for one attack.
      chosen.merge(player.Choose(raidChoices, [](TestServer& server) {
        server.PauseActors();
        server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}, {"rp", 15}});
        for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
      }));
      EndRun();
    }
    Paths::SetData(own);
    const std::unique_ptr<KeyValueStore> preferences = KeyValueStore::Open(PrivateDataFolder() / "preferences.db");
    const std::unique_ptr<KeyValueStore> saved = KeyValueStore::Open(PrivateDataFolder() / "save.db");
    for (const auto& [key, value] : chosen) {
      const std::size_t colon = value.find(':');
      KeyValueStore& store = key.starts_with("save.db ") ? *saved : *preferences;
      store.Write(key.substr(key.find(' ') + 1), std::stoi(value.substr(0, colon)), value.substr(colon + 1));
    }
  }

  const std::string scenario;
  // Whether the starts play the tutorial, whose lines the taps read on once its page has come.
  const bool isInTheTutorial = scenario == "new_player";
  // Values of the device that the round's play changes, as the scout scene's meeting of an orb.
  std::set<std::string> rewrittenByPlay;
  // The game's log of the last start.
  const std::filesystem::path gameLog = ScratchFile("game.log");
  const std::filesystem::path settingsFile = ScratchFile("settings.txt");
  const std::filesystem::path displayFile = ScratchFile("display.txt");
  Process display{
      {"sh", "-c", "exec Xvfb -noreset -screen 0 600x1000x24 -displayfd 1 >\"$0\" 2>/dev/null", displayFile}, SIGTERM};
  TestServer server;
  // The journey's clock, which the server's follows: the game's own clock of the turns that the starts have taken since
  // they came home, and of their rounds' requests to their kills. Two runs of a seed meet the other players alike.
  std::chrono::milliseconds journey{0};
  // The starts that the test has made.
  int starts = 0;
  // The taps that the rounds gave, each at its moment of the game's clock, and how each kill fell.
  std::vector<std::string> played;
  // The keys with which each start has come back.
  std::set<std::string> comebacks;
  // The taps' points, and the kills' moments, each from a stream of its own of the same seed; the taps' begins again
  // at each mark of each start.
  const unsigned seed = Seed();
  std::mt19937 taps{seed};
  std::mt19937 kills{seed ^ 0x9e3779b9u};

 private:
  // Where in the course of the round's request a kill falls.
  enum class Aim { OnTheWay, TakingIn, Anywhere };

  // On the game's clock: how long after the game asked a kill on its way falls at most, and how long after the
  // answer went to it the game is taking it in; a tap's turn. The game's frames run about a tenth of a core at home on
  // a quiet machine, so a tenth of a second of the game's clock is about a second there.
  static constexpr std::chrono::milliseconds ON_THE_WAY = 80ms, TAKING_IN = 150ms, TAP_EVERY = 40ms;
  // On the journey's clock: how long the server holds an answer back before the game takes it in.
  static constexpr std::chrono::milliseconds HELD_ANSWER = 80ms;
  // On the game's clock: how long the turns wait after a tap on the way for what it does.
  static constexpr std::chrono::milliseconds WAY_TAP_GAP = 10 * TAP_EVERY;
  // How far a scroll of the way rolls the wheel: past the end of any list a way scrolls.
  static constexpr int WHEEL_NOTCHES = 20;
  static constexpr double SERVER_SECONDS_PER_GAME_SECOND = 10;
  // The seconds of the game's own clock, by which its presentations and waits play, that a second of its frames'
  // work makes: about real time on a quiet machine.
  static constexpr double GAME_SECONDS_PER_FRAMES_SECOND = 10;
  // The turns of a start that has not come home after which the journey's clock moves on all the same: some ten times
  // what a start takes to come home.
  static constexpr int TURNS_BEFORE_THE_JOURNEY_GOES_ON = 250;
  // On the game's clock: how long a start of a player past the tutorial waits, after a tap, for something new to show
  // before it taps again.
  static constexpr std::chrono::milliseconds START_TAP_GAP = 50 * TAP_EVERY;
  // In real time: at most how long the server holds an answer until a kill on its way, and the loop's step.
  static constexpr std::chrono::milliseconds HELD_AT_MOST = 60000ms, STEP = 5ms;
  // The real time after which a game still taking an answer in, whose frames have stopped, is killed all the same.
  static constexpr std::chrono::milliseconds TAKING_IN_AT_MOST = 10000ms;
  // What the game uses of the processor in five minutes of play on a quiet machine: a round that it has spent without
  // asking for the request has lost its way.
  static constexpr double ROUND_CPU_SECONDS = 300;
  // About half a minute of taps, beyond what any leg takes on the way.
  static constexpr int TAPS_BEFORE_STARTING_AGAIN = 50;
  // On the game's clock: how long after its request a page is waited for before the taps go on without it.
  static constexpr std::chrono::milliseconds SHOWN_AT_MOST = TAPS_BEFORE_STARTING_AGAIN * TAP_EVERY;
  // What the game's log tells once the home page takes taps.
  static constexpr std::string_view HOME_PAGE = "Prefab/Page/HomeQuestPage";

  // Two kills in five while the answer is on its way, two while the game takes it in. A request whose answer must
  // have been taken in first has its kills just after that or anywhere, three to one.
  Aim DrawAim(bool isTakenFirst) {
    const auto roll = kills() % (isTakenFirst ? 4 : 5);
    if (isTakenFirst) return roll < 3 ? Aim::TakingIn : Aim::Anywhere;
    return roll < 2 ? Aim::OnTheWay : roll < 4 ? Aim::TakingIn : Aim::Anywhere;
  }

  // How long after the game asked (on its way, anywhere), or after the answer went to it or what it had to take in
  // held (taking in), a kill of that aim falls, by the game's clock.
  std::chrono::milliseconds DrawMoment(Aim aim, std::chrono::milliseconds window) {
    switch (aim) {
      case Aim::OnTheWay: return kills() % ON_THE_WAY.count() * 1ms;
      case Aim::TakingIn: return kills() % TAKING_IN.count() * 1ms;
      case Aim::Anywhere: break;
    }
    // A window said in a quiet machine's real time.
    return kills() % std::max<std::int64_t>(window.count() / 10, 1) * 1ms;
  }

  static const char* AimName(Aim aim) {
    switch (aim) {
      case Aim::OnTheWay: return "with the answer on its way";
      case Aim::TakingIn: return "as the game takes it in";
      case Aim::Anywhere: break;
    }
    return "anywhere";
  }

  // The short form draws the same kills each time; the long one draws a seed of its own, which OLVANE_SEED gives again.
  static unsigned Seed() {
    const char* given = std::getenv("OLVANE_SEED");
    if (!given && !IsFullRun()) return 1;
    const unsigned seed = given ? static_cast<unsigned>(std::stoul(given)) : std::random_device()();
    std::cout << "the kills are drawn with OLVANE_SEED=" << seed << std::endl;
    return seed;
  }

  // The taps and kills that the test played go to a file of its own, so that two runs of one seed can be compared.
  void TearDown() override {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path steps = Paths::Program() / "kills";
    std::filesystem::create_directories(steps);
    const std::string file = std::string(test.test_suite_name()) + "." + test.name() + ".steps.txt";
    std::ofstream log(steps / file);
    log << "OLVANE_SEED=" << seed << "\n";
    for (const std::string& step : played) log << step << "\n";
    // Played again after a run of the same seed whose steps OLVANE_STEPS_OF names the folder of: every mark, turn,
    // kill and move of the other players alike.
    if (const char* earlier = std::getenv("OLVANE_STEPS_OF")) {
      std::ifstream in(std::filesystem::path(earlier) / file);
      std::string first;
      std::getline(in, first);
      std::vector<std::string> before;
      for (std::string step; std::getline(in, step);) before.push_back(step);
      EXPECT_EQ(first, fmt::format("OLVANE_SEED={}", seed)) << "the earlier run's seed, in " << earlier;
      const auto [apart, alike] = StepsApart(before, played);
      EXPECT_EQ(apart, "") << "against the earlier run";
      std::cout << alike << " turns and moves alike with the earlier run, of " << played.size() << " steps\n";
    }
    std::cout << "a leg's request came at most " << slowestRequest.count()
              << " ms of the game's clock after its tap, of the " << WAY_TAP_GAP.count()
              << " ms that it is waited for\n";
    std::cout << "kills: " << aims[Aim::OnTheWay] << " with the answer on its way, " << aims[Aim::TakingIn]
              << " as the game takes it in, " << aims[Aim::Anywhere] << " anywhere\n";
  }

  std::map<Aim, int> aims;
  std::chrono::milliseconds slowestRequest{0};
};

// Two runs' steps are apart where a mark, a turn or the number of turns after a mark differs.
TEST(KilledRounds, StepsApartByTheirMarksTurnsAndHowManyTurnsFollowEach) {
  const std::vector<std::string> run{"start 1",
                                     "from the start",
                                     "  0: 1, 2 about the middle",
                                     "  1: 3, 4 about the middle",
                                     "at home",
                                     "  0: 5, 6 about the middle"};
  EXPECT_EQ(StepsApart(run, run).first, "");
  EXPECT_EQ(StepsApart(run, run).second, 3);
  std::vector<std::string> fewer = run;
  fewer.erase(fewer.begin() + 3);
  EXPECT_EQ(StepsApart(run, fewer).first, " after from the start: 2 steps against 1;");
  std::vector<std::string> moved = run;
  moved[5] = "  0: 7, 6 about the middle";
  EXPECT_EQ(StepsApart(run, moved).first,
            " after at home:   0: 5, 6 about the middle against   0: 7, 6 about the middle;");
  std::vector<std::string> otherMark = run;
  otherMark[4] = "the way again";
  EXPECT_EQ(StepsApart(run, otherMark).first, " mark 2: at home against the way again;");
  // The other players' moves count unless they are left out.
  std::vector<std::string> withAMove = run;
  withAMove.insert(withAMove.begin() + 3, std::string(OTHERS) + "a move");
  EXPECT_NE(StepsApart(run, withAMove).first, "");
  EXPECT_EQ(StepsApart(run, withAMove, false).first, "");
}

// Each round kills it twice: while it starts or downloads, and then in play.
// A round waits for the game in its window by the watch of its work: one that works, however slowly, is waited for;
// one that does nothing fails the wait.
TEST(KilledRounds, WaitForAGameThatWorksAndFailOneThatDoesNothing) {
  const auto watchOf = [](Process& game) {
    return ServerWatch([] { return server::Activity{}; }, [&game] { return game.Progress(); }, 1s, 60);
  };
  // Its work for a while, however long a busy machine makes that take.
  Process working({"sh", "-c", "while :; do :; done"});
  ServerWatch watchingWork = watchOf(working);
  while (working.Progress().cpuSeconds < 0.9) {
    ASSERT_NO_THROW(watchingWork.Check());
    std::this_thread::sleep_for(20ms);
  }

  Process idle({"sleep", "60"});
  ServerWatch watchingIdle = watchOf(idle);
  std::this_thread::sleep_for(1200ms);
  EXPECT_THROW(watchingIdle.Check(), std::runtime_error);
}

TEST_F(KilledJourney, TheNextStartReachesHomeAsTheSamePlayer) {
  InstallDownloads(server);
  std::set<std::string> keys;
  for (int round = 0; round < (IsFullRun() ? 26 : 1); ++round) {
    const bool downloads = round % 2 == 0;
    if (downloads) std::filesystem::remove_all(Paths::Data() / "asset_bundle/images/atlas");
    ASSERT_TRUE(PlayAndKill(downloads ? "asset_bundle/*" : "init/reload", 1000ms)) << "round " << round;
    keys.insert(server.Last("init/reload").Field("@"));

    ASSERT_TRUE(PlayAndKill("home/init", 6000ms)) << "round " << round;
    keys.insert(server.Last("home/init").Field("@"));
    ASSERT_EQ(keys.size(), 1u) << "round " << round;
  }
  // The start after the last kill comes home too.
  ASSERT_TRUE(PlayAndKill("home/init", 1ms));
  keys.insert(server.Last("home/init").Field("@"));
  EXPECT_EQ(keys.size(), 1u);
}

// The same seed gives the same taps, at the same moments of the game's clock, and the same kill, on a quiet machine
// and on one whose every core a loop keeps busy: each start is tapped on and killed by the game's own clock.
TEST_F(KilledJourney, TheSameSeedGivesTheSameTapsAndKillsOnABusyMachine) {
  InstallDownloads(server);
  // A first start, after which each of the two comes home alike.
  ASSERT_TRUE(PlayAndKill("home/init", 1ms, {}, {}, true));
  const auto playedWith = [&](bool isBusy) {
    starts = 1, kills.seed(seed ^ 0x9e3779b9u), played.clear();
    std::vector<std::unique_ptr<Process>> loops;
    for (unsigned core = 0; isBusy && core < std::thread::hardware_concurrency(); ++core) {
      loops.push_back(std::make_unique<Process>(std::vector<std::string>{"sh", "-c", "while :; do :; done"}));
    }
    EXPECT_TRUE(PlayAndKill("home/init", 3000ms)) << (isBusy ? "busy" : "quiet");
    return played;
  };
  const std::vector<std::string> quiet = playedWith(false), busy = playedWith(true);
  std::cout << "quiet:\n  " << Join("\n  ", quiet) << "\nbusy:\n  " << Join("\n  ", busy) << "\n";
  ASSERT_FALSE(quiet.empty());
  ASSERT_FALSE(busy.empty());
  EXPECT_EQ(quiet.back(), busy.back()) << "the kill";
  // The taps that both gave before it, as many after each mark.
  const auto [apart, alike] = StepsApart(quiet, busy, false);
  EXPECT_EQ(apart, "");
  EXPECT_GT(alike, 0);
}

// Along the way to a draw, on a quiet machine and on one whose every core a loop keeps busy: after each mark of the way
// the same turns tap the same points, and the kill falls alike.
TEST_F(KilledJourney, TheSameSeedTapsAlikeAlongTheWay) {
  InstallDownloads(server);
  ASSERT_TRUE(PlayAndKill("home/init", 1ms, {}, {}, true));
  const std::vector<Leg> toTheDraw = TheWayToTheDraw();
  const auto playedWith = [&](bool isBusy) {
    starts = 0, kills.seed(seed ^ 0x9e3779b9u), played.clear();
    std::vector<std::unique_ptr<Process>> loops;
    for (unsigned core = 0; isBusy && core < std::thread::hardware_concurrency(); ++core) {
      loops.push_back(std::make_unique<Process>(std::vector<std::string>{"sh", "-c", "while :; do :; done"}));
    }
    EXPECT_TRUE(PlayAndKill("gachas/lots", 6000ms, {}, toTheDraw)) << (isBusy ? "busy" : "quiet");
    std::vector<std::string> steps = played;
    loops.clear();
    EXPECT_TRUE(PlayAndKill("home/init", 1000ms, {}, {}, true)) << "the next start never came home";
    return steps;
  };
  const std::vector<std::string> quiet = playedWith(false), busy = playedWith(true);
  std::cout << "quiet:\n  " << Join("\n  ", quiet) << "\nbusy:\n  " << Join("\n  ", busy) << "\n";
  const auto [apart, alike] = StepsApart(quiet, busy, false);
  EXPECT_EQ(apart, "");
  EXPECT_GT(alike, 3);
  // The taps after each mark waited for its page, and no longer than the game took to tell that it showed.
  for (const std::vector<std::string>* steps : {&quiet, &busy}) {
    EXPECT_FALSE(std::ranges::any_of(*steps, [](const std::string& step) { return step.ends_with(" never shown"); }));
  }
  EXPECT_EQ(quiet.back(), busy.back()) << "the kill";
}

// A draw whose presentation the kill cuts short: each draw asked for is made once, paid once and owned.
TEST_F(KilledJourney, ADrawCutShortIsPaidAndOwnedOnce) {
  InstallDownloads(server);
  const std::vector<Leg> toTheDraw = TheWayToTheDraw();
  for (int round = 0; round < (IsFullRun() ? 15 : 1); ++round) {
    const server::Id lastDraw = server["gacha_draws"].All().empty() ? 0 : server["gacha_draws"].All().back().get().Id();
    const Kill kill = KillInPlay("gachas/lots", 6000ms, toTheDraw);
    std::map<std::string, std::int64_t> paid;
    std::int64_t units = 0;
    for (const server::Row& draw : server["gacha_draws"].Where({{"user_id", server.Me().Id()}})) {
      if (draw.Id() <= lastDraw) continue;
      const server::Row& gacha = server["gachas"].At(draw["gacha_id"]);
      paid["item " + std::to_string(gacha["pay_item_id"].Int())] += gacha["pay_amount"].Int();
      units += static_cast<std::int64_t>(draw["units"].Items().size());
    }
    EXPECT_EQ(kill.left.at("gacha_draws") - kill.before.at("gacha_draws"), kill.asked) << "round " << round;
    for (const auto& [item, amount] : paid) {
      EXPECT_EQ(kill.before.at(item) - kill.left.at(item), amount) << "round " << round << ": " << item;
    }
    EXPECT_EQ(kill.left.at("user_cards") + kill.left.at("user_beasts") - kill.before.at("user_cards") -
                  kill.before.at("user_beasts"),
              units)
        << "round " << round;
  }
  EXPECT_EQ(comebacks.size(), 1u);
}

// A guild battle's world, entered by the header's shortcut.
class KilledBattleJourney : public KilledJourney {
 protected:
  explicit KilledBattleJourney(std::string scenario = "guild_battle_running") : KilledJourney(std::move(scenario)) {}

  // The attack, made once: the battle's log has at most `linesPerAttack` lines of the player's for each that was asked
  // for (when the battle's other lines name no player), and nothing else that the player holds changes.
  void AttackAndKill(const std::string& path, std::pair<int, int> attack, int rounds,
                     std::optional<int> linesPerAttack) {
    InstallDownloads(server);
    // The attack button, its skill, and the close button of the refusal that a player stunned by an enemy's strike
    // in the round gets, so that the attack is made once the player stands up again.
    const std::vector<Leg> toTheAttack{{{{554, 57}}, "guild_battles/init", "/GuildBattlePage"},
                                       {{attack, {225, 611}, {360, 790}}, path}};
    for (int round = 0; round < (IsFullRun() ? rounds : 1); ++round) {
      StandUpRested();
      const Kill kill = KillInPlay(path, 5000ms, toTheAttack);
      const std::int64_t logged = kill.left.at("guild_battle_logs") - kill.before.at("guild_battle_logs");
      if (linesPerAttack) EXPECT_LE(logged, kill.asked * *linesPerAttack) << "round " << round;
      Holdings before = kill.before, left = kill.left;
      before.erase("guild_battle_logs"), left.erase("guild_battle_logs");
      EXPECT_EQ(left, before) << "round " << round << ": an attack changed:" << Differences(before, left);
    }
    EXPECT_EQ(comebacks.size(), 1u);
  }

  // The rounds are about the kill: each begins with the player standing, with full AP and every skill's count, where
  // the enemy's strikes and the earlier rounds' attacks would have left them stunned, or out of AP or of the skill.
  void StandUpRested() {
    server.Holding();
    server.Me()["ap"] = 100;
    for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
      seat["hp"] = seat["max_hp"];
    }
    for (server::Row& slot : server["user_deck_skills"].All()) {
      if (const server::Row* skill = server["skills"].Find(slot["skill_id"])) {
        slot["usable_num"] = (*skill)["max_available_num"];
      }
    }
  }
};

TEST_F(KilledBattleJourney, AnAttackAsTheGameIsKilledIsMadeOnce) {
  // The long form plays for longer than the world's battle would last: it goes on, in its slot of the day, for hours.
  const server::Time now = server.World().Now(), end = now + 3 * 3600;
  for (server::Row& battle : server["guild_battles"].All()) {
    if (battle["start_at"].Int() > now || now >= battle["end_at"].Int()) continue;
    battle["end_at"] = end;
    server["guild_battle_schedules"].At(battle["guild_battle_schedule_id"])["end_at_time"] = end;
  }
  AttackAndKill("guild_battles/action", {151, 797}, 22, 1);
}

// The first king's battle. The king falls now and then under the player's attacks and the mates', and comes back a
// level higher: a felled king is counted once, whenever the kill falls.
class KilledKingJourney : public KilledBattleJourney {
 protected:
  KilledKingJourney() : KilledBattleJourney("king_vuvevu") {}

  server::Row& King() { return server["guild_battle_kings"].At(1); }

  // The rounds are about the kill, not the clock or a stun: the battle runs on past the world's quarter of an hour,
  // and the player stands up again between rounds as a heal would. The king comes to each round broken and nearly
  // felled, so that an attack of the round, the player's or a mate's, often fells it.
  void KeepTheBattleGoing() {
    server.Holding();
    const auto until = server.World().Now() + 3600;
    server["guild_battles"].At(21)["end_at"] = until;
    server["guild_battle_schedules"].At(1)["end_at_time"] = until;
    for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
      seat["hp"] = seat["max_hp"];
    }
    const auto now = server.World().Now();
    King().Set({{"hp", std::min<std::int64_t>(King()["hp"].Int(), 3000)},
                {"barrier_hp", 0},
                {"status", 3},
                {"barrier_broke_at", now},
                {"barrier_restore_at", now + 60}});
  }

  // The log's rows of the king's return a level higher, one for each time it fell.
  std::int64_t Returns() {
    server.Holding();
    return static_cast<std::int64_t>(server["guild_battle_logs"].Where({{"king_commands", 10}}).size());
  }

  // The barrier that the first king's display should show for the king as the server holds it.
  std::string ServersBarrier() {
    server.Holding();
    const server::Row& king = King();
    const bool broken = king["barrier_hp"].Int() <= 0 && !king["barrier_restore_at"].IsNull() &&
                        king["barrier_restore_at"].Int() > server.World().Now();
    if (broken) return "Break";
    return king["barrier_kind"].Int() == 2 ? "Magic" : "Attack";
  }

  // The barrier that the king's display last showed on the battle page, in the game's log of this start.
  std::string ShownBarrier() {
    std::ifstream in(gameLog);
    static constexpr std::string_view PAGE = "finished change page >> Prefab/Page/GuildBattleEventKingPage";
    static constexpr std::string_view BARRIER = "current barrier state is ";
    bool onPage = false;
    std::string shown;
    for (std::string line; std::getline(in, line);) {
      if (line.find(PAGE) != std::string::npos) onPage = true;
      const std::size_t at = line.find(BARRIER);
      if (onPage && at != std::string::npos) shown = line.substr(at + BARRIER.size());
    }
    return shown;
  }
};

TEST_F(KilledKingJourney, AnAttackOnTheKingAsTheGameIsKilledIsMadeOnce) {
  InstallDownloads(server);
  // The shortcut, then the default attack: it never runs out and costs nothing against the first king's barrier.
  const std::vector<Leg> toTheBattle{{{{554, 57}}, "guild_battles/init", "/GuildBattleEventKingPage"}};
  std::vector<Leg> toTheAttack = toTheBattle;
  toTheAttack.push_back({{{151, 852}, {360, 478}}, "guild_battles/action_king"});
  std::int64_t felled = 0;
  for (int round = 0; round < (IsFullRun() ? 10 : 1); ++round) {
    KeepTheBattleGoing();
    const std::int64_t downs = King()["down_count"].Int(), returns = Returns();
    const Kill kill = KillInPlay("guild_battles/action_king", 5000ms, toTheAttack);
    // The king's own lines of the log name the player he strikes, so only what else the player holds stays.
    Holdings before = kill.before, left = kill.left;
    before.erase("guild_battle_logs"), left.erase("guild_battle_logs");
    EXPECT_EQ(left, before) << "round " << round << ": an attack changed:" << Differences(before, left);
    const std::int64_t fell = King()["down_count"].Int() - downs;
    EXPECT_EQ(fell, Returns() - returns) << "round " << round << ": each fall of the king is one row of its return";
    felled += fell;

    // Whatever the kill cut short, the next start leads by the shortcut back into the battle as the server holds it.
    const auto asTheServerHolds = [&] { return !ShownBarrier().empty() && ShownBarrier() == ServersBarrier(); };
    EXPECT_TRUE(PlayAndKill("guild_battles/init", 1000ms, asTheServerHolds, toTheBattle))
        << "round " << round << ": back in the battle the king showed " << ShownBarrier() << ", the server held "
        << ServersBarrier();
  }
  EXPECT_EQ(comebacks.size(), 1u);
  std::cout << "the king fell " << felled << " times in the rounds\n";
}

// The raid: a guild mate's boss is attacked through the rescue list.
class KilledRaidJourney : public KilledJourney {
 protected:
  KilledRaidJourney() : KilledJourney("raid") {}
};

TEST_F(KilledRaidJourney, ARaidAttackAsTheGameIsKilledIsMadeOnce) {
  InstallDownloads(server);
  // The mate's boss outlives every round, so that each has a call to answer.
  server["user_raid_boss_battles"].At(1).Set({{"hp", 10000000}, {"max_hp", 10000000}});
  const std::vector<Leg> toTheAttack{{{{404, 360}}, "raid_event/rescue_list", "/RaidEventSupportListPopup"},
                                     {{{560, 497}, {220, 1040}}, "raid_event/attack"}};
  for (int round = 0; round < (IsFullRun() ? 12 : 1); ++round) {
    // And the player has the RP for an attack in each.
    server["user_raids"].At(1).Set({{"rp", 100}});
    const Kill kill = KillInPlay("raid_event/attack", 5000ms, toTheAttack);
    for (const char* orbs : {"raid_orb_red", "raid_orb_yellow", "raid_orb_green", "raid_orb_blue", "summon_count"}) {
      EXPECT_EQ(CountOf(kill.left, orbs), CountOf(kill.before, orbs))
          << "round " << round << ": an attack spent " << orbs;
    }
  }
  EXPECT_EQ(comebacks.size(), 1u);
}

// A power-up of the growth page, which keeps its base and its feeds from the last visit, cut short by the kill: each
// power-up asked for takes its feeds and its gold once and raises the base once, and the next start changes nothing.
// `kind` is "card" for an orb's, "beast" for a dragon's, whose tab the units' page shows at `tab`.
class KilledGrowthJourney : public KilledJourney {
 protected:
  void PowerUpAndKill(const std::string& kind, std::pair<int, int> tab) {
    InstallDownloads(server);
    const std::string path = kind + "s/powerup", units = "user_" + kind + "s";
    // The footer's units, the tab, the close button of the lesson that the page gives on its first visit, and the
    // page's button; for feeds that the confirmation asks about, its tick that takes an ultra rare one, and its 決定.
    const std::vector<Leg> toThePowerUp{{{{347, 1253}, tab, {360, 954}, {558, 1095}, {225, 655}, {492, 910}}, path}};
    const server::Value me = server.Me().Id();
    for (int round = 0; round < (IsFullRun() ? 10 : 1); ++round) {
      std::vector<server::Row> owned;
      for (const server::Row& unit : server[units].Where({{"user_id", me}})) owned.push_back(unit);
      const Holdings before = HoldingsOf(server, me);
      ASSERT_TRUE(PlayAndKill(path, 5000ms, {}, toThePowerUp)) << "round " << round << ": no power-up";
      const Holdings left = HoldingsOf(server, me);
      std::int64_t fed = 0, gold = 0, raised = 0;
      for (const server::Call& call : server.Calls(path)) {
        const std::int64_t feeds = std::ssize(call.Ints("feed_user_" + kind + "_ids"));
        const server::Id base = call.Int("powerup_user_" + kind + "_id");
        const auto was = std::ranges::find_if(owned, [&](const server::Row& unit) { return unit.Id() == base; });
        ASSERT_NE(was, owned.end()) << "round " << round;
        fed += feeds, gold += feeds * (*was)["powerup_penny"].Int();
        raised += server[units].At(base)["exp"].Int() - (*was)["exp"].Int();
      }
      EXPECT_EQ(before.at(units) - left.at(units), fed) << "round " << round << ": the feeds taken";
      EXPECT_EQ(CountOf(before, "item 41") - CountOf(left, "item 41"), gold) << "round " << round << ": the gold paid";
      EXPECT_GT(raised, 0) << "round " << round << ": the base raised";
      EXPECT_TRUE(PlayAndKill("home/init", 1000ms, {}, {}, true)) << "round " << round << ": the next start";
      comebacks.insert(server.Last("init/reload").Field("@"));
      EXPECT_EQ(server.Count(path), 0) << "round " << round << ": the next start powered up again";
      const Holdings after = HoldingsOf(server, me);
      EXPECT_EQ(after, left) << "round " << round << ": the start after the kill changed:" << Differences(left, after);
      // The units fed come back for the next round, as the page keeps them.
      for (const server::Row& unit : owned) {
        if (!server[units].Find(unit.Id())) server[units].Insert(unit);
      }
    }
    EXPECT_EQ(comebacks.size(), 1u);
  }

  // A limit break of the growth page, reached by the footer's units and then `toThePicker`; there the first cell and
  // 決定, then down to the last feed, its 限界突破する and the confirmation's 決定. Each limit break asked for takes
  // its feeds once, and its gold once at the price of a step by the base's rarity (`goldAStep`, as the feeds' panels
  // show), and raises the base's limit; the next start changes nothing, and the limit broken stays.
  void LimitBreakAndKill(const std::string& kind, const std::vector<std::pair<int, int>>& toThePicker,
                         const std::vector<std::int64_t>& goldAStep) {
    InstallDownloads(server);
    const std::string path = kind + "s/limitbreak", units = "user_" + kind + "s";
    Leg way{{{347, 1253}}, path};
    way.taps.insert(way.taps.end(), toThePicker.begin(), toThePicker.end());
    way.taps.insert(way.taps.end(), {{127, 606}, {493, 1093}, ScrollDownAt(360, 800), {559, 838}, {490, 775}});
    const server::Value me = server.Me().Id();
    const std::int64_t gold = CountOf(HoldingsOf(server, me), "item 41");
    for (int round = 0; round < (IsFullRun() ? 10 : 1); ++round) {
      std::vector<server::Row> owned;
      for (const server::Row& unit : server[units].Where({{"user_id", me}})) owned.push_back(unit);
      const Holdings before = HoldingsOf(server, me);
      ASSERT_TRUE(PlayAndKill(path, 5000ms, {}, {way})) << "round " << round << ": no limit break";
      const Holdings left = HoldingsOf(server, me);
      std::int64_t fed = 0, paid = 0;
      std::map<server::Id, std::int64_t> limits;
      for (const server::Call& call : server.Calls(path)) {
        fed += std::ssize(call.Ints("feed_user_" + kind + "_ids"));
        const server::Id base = call.Int("user_" + kind + "_id");
        const auto was = std::ranges::find_if(owned, [&](const server::Row& unit) { return unit.Id() == base; });
        ASSERT_NE(was, owned.end()) << "round " << round;
        if (limits.contains(base)) continue;
        limits[base] = server[units].At(base)["limitbreak_step"].Int();
        const std::int64_t raised = limits[base] - (*was)["limitbreak_step"].Int();
        EXPECT_GT(raised, 0) << "round " << round << ": the base's limit";
        paid += raised * goldAStep.at(static_cast<std::size_t>((*was)["rarity"].Int()));
      }
      EXPECT_EQ(before.at(units) - left.at(units), fed) << "round " << round << ": the feeds taken";
      EXPECT_EQ(CountOf(before, "item 41") - CountOf(left, "item 41"), paid) << "round " << round << ": the gold paid";
      EXPECT_TRUE(PlayAndKill("home/init", 1000ms, {}, {}, true)) << "round " << round << ": the next start";
      comebacks.insert(server.Last("init/reload").Field("@"));
      EXPECT_EQ(server.Count(path), 0) << "round " << round << ": the next start broke the limit again";
      const Holdings after = HoldingsOf(server, me);
      EXPECT_EQ(after, left) << "round " << round << ": the start after the kill changed:" << Differences(left, after);
      for (const auto& [base, limit] : limits) {
        EXPECT_EQ(server[units].At(base)["limitbreak_step"].Int(), limit) << "round " << round << ": the limit broken";
      }
      // The units as they were, and the gold, for the next round: a base has a few steps of limit only.
      for (const server::Row& unit : owned) {
        if (server::Row* now = server[units].Find(unit.Id())) {
          *now = unit;
        } else {
          server[units].Insert(unit);
        }
      }
      server["user_items"].AtBy({{"user_id", me}, {"item_id", 41}})["amount"] = gold;
    }
    EXPECT_EQ(comebacks.size(), 1u);
  }
};

TEST_F(KilledGrowthJourney, AnOrbsPowerUpCutShortIsPaidAndGainedOnce) { PowerUpAndKill("card", {187, 682}); }

// An orb's and a dragon's limit break cut short by the kill: the tab lists the base's feeds under its panel, each with
// its own 限界突破する, below the fold; the way picks the base that the picker, in the player's sort, shows first (or
// keeps the one the page kept), scrolls down to the last feed and breaks with it.
TEST_F(KilledGrowthJourney, AnOrbsLimitBreakCutShortIsPaidAndGainedOnce) {
  // The orbs' growth, its lesson, 進化・突破 and its 限界突破, and the base picker.
  LimitBreakAndKill("card", {{187, 682}, {360, 954}, {272, 163}, {531, 233}, {442, 429}},
                    {25000, 25000, 25000, 25000, 100000, 500000});
}

TEST_F(KilledGrowthJourney, ADragonsLimitBreakCutShortIsPaidAndGainedOnce) {
  // The dragons' growth, its lesson, the limit break's tab, and the base picker.
  LimitBreakAndKill("beast", {{533, 682}, {360, 954}, {537, 160}, {442, 361}},
                    {30000, 30000, 30000, 30000, 150000, 750000});
}

TEST_F(KilledGrowthJourney, ADragonsPowerUpCutShortIsPaidAndGainedOnce) { PowerUpAndKill("beast", {533, 682}); }

// The jewels' store, reached by the shop's page: a purchase cut short once it has begun, after the store took the money
// and before, while or after the server was told of it. The store keeps each purchase as an order until the game calls
// it complete, and a next start tells the server of what it keeps.
class KilledStoreJourney : public KilledJourney {
 protected:
  // The orders that the store keeps, by the ids of their transactions, as their receipts sign them: a file holds the
  // product on its first line, and then the receipt.
  static std::set<std::string> KeptOrders() {
    std::set<std::string> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PrivateDataFolder() / "store", error)) {
      if (entry.path().extension() != ".order") continue;
      std::ifstream in(entry.path());
      std::string product, receipt;
      std::getline(in, product), std::getline(in, receipt);
      const nlohmann::json whole = nlohmann::json::parse(receipt, nullptr, false);
      const auto payload = whole.is_object() ? whole.find("Payload") : whole.end();
      const nlohmann::json signed_ = payload != whole.end() && payload->is_string()
                                         ? nlohmann::json::parse(payload->get<std::string>(), nullptr, false)
                                         : nlohmann::json();
      const auto signature = signed_.is_object() ? signed_.find("signature") : signed_.end();
      // An order being written has no receipt to read yet: it counts once it has.
      if (signature != signed_.end() && signature->is_string()) ids.insert(signature->get<std::string>());
    }
    return ids;
  }

  std::int64_t Jewels() { return CountOf(HoldingsOf(server, server.Me().Id()), "item 31"); }

  // What the shop's goods took of the player's jewels, since the sales that there were before.
  std::int64_t SpentInTheShop(std::size_t salesBefore) {
    std::int64_t spent = 0;
    const server::Rows sales = server["shop_sales"].Where({{"user_id", server.Me().Id()}});
    for (std::size_t at = salesBefore; at < sales.size(); ++at) {
      const server::Row& goods = server["shop_goods"].At(sales[at].get()["goods_id"]);
      if (server["shops"].At(goods["shop_id"])["currency_id"].Int() == 31) spent += goods["price"].Int();
    }
    return spent;
  }
};

TEST_F(KilledStoreJourney, AJewelPurchaseCutShortIsCreditedOnceAndNeverLost) {
  InstallDownloads(server);
  // A player who said once that he is of age is not asked again.
  server["user_settings"].FindOrInsert({{"user_id", server.Me().Id()}})["adult"] = true;
  const std::int64_t jewels = Jewels();
  const std::size_t sales = server["shop_sales"].Where({{"user_id", server.Me().Id()}}).size();
  // The menu and its shop, then the shop's jewels, the 21 of them, the question and the store's own.
  const std::vector<Leg> toThePurchase{{{{671, 57}, {562, 362}}, "web/shops/index", "/web/shops/index"},
                                       {{{211, 1096}, {538, 445}, {505, 747}, {492, 773}}, "purchases/verify"}};
  // Every order that the store took money for, as its file showed it or the server was told of it.
  std::set<std::string> orders;
  const auto noteOrders = [&] {
    orders.merge(KeptOrders());
    for (const server::Call& verify : server.Calls("purchases/verify")) orders.insert(verify.Field("transaction_id"));
  };
  const auto hasBegun = [&] {
    noteOrders();
    return !orders.empty() && (!KeptOrders().empty() || server.Count("purchases/verify") > 0);
  };
  for (int round = 0; round < (IsFullRun() ? 12 : 1); ++round) {
    const std::size_t before = orders.size();
    ASSERT_TRUE(PlayAndKill(
        "web/shops/index", 3000ms, [&] { return hasBegun() && orders.size() > before; }, toThePurchase))
        << "round " << round << ": no purchase began";
    noteOrders();
    EXPECT_TRUE(PlayAndKill("home/init", 1000ms, {}, {}, true)) << "round " << round << ": the next start";
    comebacks.insert(server.Last("init/reload").Field("@"));
    noteOrders();
  }
  // A start that stays until the store keeps nothing more, each order told to the server and called complete.
  EXPECT_TRUE(PlayAndKill(
      "home/init", 1000ms, [] { return KeptOrders().empty(); }, {}, true))
      << "the store still keeps " << Join(", ", std::vector(KeptOrders().begin(), KeptOrders().end()));
  noteOrders();

  std::set<std::string> credited;
  std::int64_t bought = 0;
  for (const server::Row& receipt : server["credited_receipts"].Where({{"user_id", server.Me().Id()}})) {
    EXPECT_TRUE(credited.insert(receipt["transaction_id"].Text()).second)
        << receipt["transaction_id"].Text() << " credited twice";
    bought += receipt["jewel"].Int();
  }
  EXPECT_EQ(credited, orders) << "each order that the store took money for is credited, and nothing else";
  EXPECT_EQ(Jewels(), jewels + bought - SpentInTheShop(sales)) << "the jewels of " << credited.size() << " purchases";
  EXPECT_EQ(comebacks.size(), 1u);
}

// A new player's tutorial, killed at a random step after the session opens: no second account, and nothing that the
// tutorial gave is lost.
class KilledNewPlayerJourney : public KilledJourney {
 protected:
  KilledNewPlayerJourney() : KilledJourney("new_player") {}
};

TEST_F(KilledNewPlayerJourney, EachStartKeepsTheOneAccountAndWhatTheTutorialGave) {
  const std::size_t accounts = server["users"].All().size();
  Holdings kept;
  for (int round = 0; round < (IsFullRun() ? 18 : 1); ++round) {
    // The session opens once the account's key is stored; the kill falls anywhere in the tutorial after that.
    ASSERT_TRUE(PlayAndKill("init/session_reissue", 20000ms)) << "round " << round;
    ASSERT_EQ(server["users"].All().size(), accounts + 1) << "round " << round << ": one account";
    if (round > 0) {
      EXPECT_EQ(server.Count("init/tutorial_start2"), 0) << "round " << round << ": the opening again";
      comebacks.insert(server.Last("init/reload").Field("@"));
    }
    const Holdings now = HoldingsOf(server, server["users"].All().back().get().Id());
    for (const auto& [what, count] : kept) {
      EXPECT_GE(now.contains(what) ? now.at(what) : 0, count) << "round " << round << ": " << what << " lost";
    }
    kept = now;
  }
  // The start after the last kill, which the short form's one round has not seen, comes back as the same player too.
  ASSERT_TRUE(PlayAndKill("init/session_reissue", 1ms, {}, {}, true));
  EXPECT_EQ(server["users"].All().size(), accounts + 1) << "the start after the last kill: one account";
  EXPECT_EQ(server.Count("init/tutorial_start2"), 0) << "the start after the last kill: the opening again";
  comebacks.insert(server.Last("init/reload").Field("@"));
  EXPECT_LE(comebacks.size(), 1u);
}

// A scout event whose gate the player has reached: the home page offers "ゲートへ" at the top right.
class KilledScoutJourney : public KilledJourney {
 protected:
  KilledScoutJourney() : KilledJourney("scout") {
    Setting::ScoutEvent::SetSavedDataEventId(1);
    Setting::ScoutEvent::SetShowedStoryEventId_Home(1);
    Setting::ScoutEvent::SetShowedStoryEventId_Gate(1);
    Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
    Setting::ScoutEvent::SetIsEncouted(true);
    // The gate's meeting is taken in, and met.
    rewrittenByPlay.insert("preferences.db ScoutEvent.IsEncount");
  }
};

// Each start goes through the gate and is killed while the scene meets the orb; the orb waits behind the gate.
// A kill before the game has taken in the encounter's answer is another case: the next home start finds the server's
// orb newer than the one on the device, and the player hunts back to the gate. So each kill waits for the answer.
TEST_F(KilledScoutJourney, AnOrbMetAsTheGameIsKilledWaitsBehindTheGate) {
  InstallDownloads(server);
  const server::Row scoutBefore = server["user_scouts"].At(1);
  const auto orbTakenIn = [] { return StoredPreference("ScoutEvent.BetweenEncountAndScout") == "1"; };
  for (int round = 0; round < (IsFullRun() ? 10 : 2); ++round) {
    ASSERT_TRUE(PlayAndKill("scout/encounter", 4000ms, orbTakenIn, {{{{442, 206}}, "scout/encounter"}}))
        << "round " << round << ": the gate was not offered";
  }
  EXPECT_EQ(server["user_scout_cards"].Where({{"user_id", 1}}).size(), 1U) << "the same orb every time";
  const server::Row& scout = server["user_scouts"].At(1);
  for (const char* column : {"sp", "point", "scouts_count"}) {
    EXPECT_EQ(scout[column], scoutBefore[column]) << column << " changed without a scout";
  }
}

// A new player killed at random moments of the tutorial. Random taps read the lines on; what they cannot do (type a
// name, hunt, aim the scripted battle) the test does by saving the progress that it would have led to.
class KilledTutorialJourney : public KilledJourney {
 protected:
  // The rounds follow the tutorial without its dragon battle, whose field step only real taps can play.
  KilledTutorialJourney() : KilledJourney("new_player") {
    server["dragon_battle_settings"].FindOrInsert({{"id", 1}})["dragon_battle_active"] = false;
  }

  server::Row& Newcomer() { return server["users"].All().back(); }

  static std::optional<TutorialProgress> SavedProgress() {
    SaveFile save;
    if (!save.Exists(PROGRESS)) return std::nullopt;
    return static_cast<TutorialProgress>(save.Load<int>(PROGRESS));
  }

  // The page with which a start takes the tutorial up: the first of the list that the progress names.
  std::string ResumingPage() {
    if (!Newcomer()["tutorial_finished_at"].IsNull()) return "HomeQuestPage";
    switch (SavedProgress().value_or(TutorialProgress::None)) {
      case TutorialProgress::NameRegister: return "UserRegisterPage";
      case TutorialProgress::HomeQuest: return "TutorialColosseumPage";
      case TutorialProgress::BattleEnd: return "TutorialResultPage";
      case TutorialProgress::MakeGuild:
      case TutorialProgress::Recommend: return "TutorialMakeGuildEndPage";
      default: return "TutorialPage";
    }
  }

  // The pages that the last start changed to, in turn.
  std::vector<std::string> PagesShown() {
    std::vector<std::string> pages;
    std::ifstream in(gameLog);
    static constexpr std::string_view CHANGED = "finished change page >> ";
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(CHANGED);
      if (at == std::string::npos) continue;
      const std::string page = line.substr(at + CHANGED.size());
      pages.push_back(page.substr(page.rfind('/') + 1));
    }
    return pages;
  }

  // Starts the game, and kills it at a random moment once it has shown the page that its progress resumes at.
  void KillAfterTheResume(std::chrono::milliseconds window, const std::string& what) {
    const std::string resuming = ResumingPage();
    const auto shown = [&] {
      const std::vector<std::string> pages = PagesShown();
      return std::ranges::find(pages, resuming) != pages.end();
    };
    ASSERT_TRUE(PlayAndKill("init/reload", window, shown)) << what << ": never reached " << resuming;
    std::vector<std::string> pages = PagesShown();
    std::erase(pages, "TitlePage");
    ASSERT_FALSE(pages.empty()) << what;
    EXPECT_EQ(pages.front(), resuming) << what << ": the first page after the title";
    keys.insert(server.Last("init/reload").Field("@"));
    EXPECT_EQ(keys.size(), 1u) << what << ": the same player";
  }

  static void Save(TutorialProgress progress) { SaveFile().Save<int>(PROGRESS, static_cast<int>(progress)); }

  static constexpr std::string_view PROGRESS = "TutorialProgress";
  std::set<std::string> keys;
};

TEST_F(KilledTutorialJourney, EachStartAfterAKillTakesTheTutorialUpWhereItsProgressSays) {
  InstallDownloads(server);
  // The download, the opening and the arena: nothing is saved before the name, and the player stays the same one.
  ASSERT_TRUE(PlayAndKill("init/tutorial_start2", 6000ms, UserKeyUtil::ExistsUserKey));
  const std::size_t players = server["users"].All().size();
  const int rounds = IsFullRun() ? 4 : 1;
  for (int round = 0; round < rounds; ++round) KillAfterTheResume(8000ms, "the opening");
  EXPECT_FALSE(SavedProgress().has_value() && SavedProgress() != TutorialProgress::None);

  // The name is registered: the field, which a kill leaves at the name again.
  Newcomer()["label"] = "ハル";
  Save(TutorialProgress::NameRegister);
  for (int round = 0; round < rounds; ++round) KillAfterTheResume(8000ms, "the field");
  EXPECT_EQ(SavedProgress(), TutorialProgress::NameRegister);

  // The field is played: the scripted guild battle, taken up from the arena.
  Save(TutorialProgress::HomeQuest);
  for (int round = 0; round < rounds; ++round) KillAfterTheResume(8000ms, "the guild battle");
  EXPECT_EQ(SavedProgress(), TutorialProgress::HomeQuest);

  // The battle is won: the result, whose taps lead on to a guild; each next start follows what they saved.
  Save(TutorialProgress::BattleEnd);
  for (int round = 0; round < 2 * rounds; ++round) KillAfterTheResume(10000ms, "the result and the guild");
  EXPECT_EQ(server["users"].All().size(), players) << "no second player was made";
}

// One start of a player in the tutorial, killed as the page that takes the tutorial up comes, played twice with one
// seed: the same taps after each mark, as many of them, and the same kill. The start from the title to that page
// takes as long as its answers and loads by real time, which moved the taps of a turn every 40 ms of the game's clock.
TEST_F(KilledTutorialJourney, TheSameSeedGivesTheSameTapsAndKillsAgain) {
  InstallDownloads(server);
  ASSERT_TRUE(PlayAndKill("init/tutorial_start2", 6000ms, UserKeyUtil::ExistsUserKey));
  const auto playedOnce = [&] {
    starts = 1, kills.seed(seed ^ 0x9e3779b9u), played.clear();
    KillAfterTheResume(8000ms, "the opening");
    return played;
  };
  const std::vector<std::string> first = playedOnce(), second = playedOnce();
  std::cout << "first:\n  " << Join("\n  ", first) << "\nsecond:\n  " << Join("\n  ", second) << "\n";
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), second.back()) << "the kill";
  const auto [apart, alike] = StepsApart(first, second, false);
  EXPECT_EQ(apart, "");
  EXPECT_GT(alike, 0);
}

}  // namespace
}  // namespace olvane
