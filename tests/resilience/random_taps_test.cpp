#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "base/text.h"
#include "model/preferences/setting_scout.h"
#include "platform/paths.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "tests/resilience/device_values.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/drawn_over.h"
#include "tests/support/logged_errors.h"
#include "tests/support/popup_visits.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

constexpr int STEPS_BETWEEN_CHECKS = 125;
constexpr float FOOTER_TOP = 130;
constexpr float HEADER_BOTTOM = 1160;

// The worlds to play in: the ready-made one, and those of features that only some worlds have. A feature whose
// screens need a world of their own adds it here, on a line of its own.
constexpr const char* SCENARIOS[] = {
    "default",
    "bingo",
    "recruiting",
    "capture",
    "raid",
    "guild_battle_soon",
    "guild_battle_running",
    "tournament_qualifying",
    "tournament_prediction",
    "tournament_prediction,tournament_stage1",
    "tournament_prediction,tournament_final",
    "region_battle,region_battle_after_battle",
    "scout",
    "dragon_battle",
    "king_vuvevu",
    "king_atlas",
    // The home plays the movie of new units only while one is published, and a start asks for the terms only when
    // they have changed: pages that only these worlds open.
    "unit_movie",
    "new_terms",
    // A veteran's figures of four digits and more, every cost among them: each screen that the taps reach writes them
    // grouped.
    "grand_figures",
};
constexpr char BATTLE_SCENARIO[] = "guild_battle_running";

// Where the stretches that begin at home begin, in turn: the areas of the footer and of the menu, and the corners of
// them that a few taps seldom find, so that every seed gets deep into some of them. A name after a "/" is a button of
// what the one before opened, a story that covers it read first; one after a "~" is only scrolled to, and the taps go
// on from there; one after a "^" is swiped up to, as a draw's sword is pulled, until it is there; one after a "?" is
// tapped if it comes, and passed by if not. A "#2" after a name takes the second of that name from the top. One that
// begins with "title" begins on the title, where the game starts again.
constexpr const char* ENTRIES[] = {
    "ユニット",
    "ユニット/デッキ編成",
    "ユニット/デッキ編成/スキル",
    "ユニット/デッキ編成/スキル/スキルを追加",
    // A break is added to the deck that a fresh world holds, before the taps may fill its breaks or choose another:
    // this entry begins its run.
    "ユニット/デッキ編成/スキル/ドラゴンブレイク/ブレイクを追加",
    "ユニット/デッキ編成/スキル/配置変更",
    "ユニット/デッキ編成/スキルから探す",
    "ユニット/デッキ編成/ドラゴン/ドラゴンを追加",
    "ユニット/デッキ編成/ブースト/ブーストを追加/00000_Unit/longDecideBtn",
    "ユニット/オーブ強化/スキル継承/オーブ選択/00001_Unit/longDecideBtn",
    "ユニット/オーブ強化/スキル継承/再継承/オーブ選択/00001_Unit/longDecideBtn/オーブ選択",
    "ユニット/オーブ強化",
    // An orb chosen before is kept, and the choice is not offered again; the check that the feeds hold a rare orb
    // is there only when they do.
    "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn/emptyCard",
    "ユニット/オーブ強化/?オーブ選択/?00000_Unit/?longDecideBtn/おまかせ/決定/強化する/?urConfirmButton/決定",
    "ユニット/オーブ強化/進化・突破/限界突破/オーブ選択",
    "ユニット/オーブ強化/進化・突破/オーブ選択",
    "ユニット/ドラゴン育成",
    "ユニット/ドラゴン育成/?ドラゴン選択/?00000_Unit/?longDecideBtn/emptyBeast",
    "ユニット/ドラゴン育成/限界突破/ドラゴン選択",
    "ユニット/ふりわけ",
    "ユニット/オーブ図鑑",
    "ギルド",
    "ギルド/~マスター引き継ぎ/マスター引き継ぎ",
    "ギルド/~役職/役職/未任命の役職/任命",
    "ギルド/~バトル履歴/バトル履歴/詳細#2/戦況履歴",
    "ガチャ",
    "ガチャ/~N・Rオーブの自動強化・売却の設定/N・Rオーブの自動強化・売却の設定/オーブ選択",
    "ガチャ/~マジカルガチャ10連/10回引く#2/引く",
    "ガチャ/~5回引く/5回引く/引く/^スキップ",
    "menuButton/ShopButton",
    // A player who has said they are of age is not asked again.
    "menuButton/ShopButton/ジェムを購入/?20歳以上/ジェム情報",
    "menuButton/ShopButton/ジェムを購入/?20歳以上/ジェム利用規約",
    "menuButton/PresentButton",
    "menuButton/設定",
    "menuButton/ProfileButton",
    "menuButton/ProfileButton/~アイコン変更/アイコン変更",
    "menuButton/ProfileButton/~ブロック一覧/ブロック一覧",
    "menuButton/ProfileButton/~個人勲章/個人勲章",
    "menuButton/ギルド検索",
    "menuButton/ギルド検索/メンバーを集める/初心者を探す",
    // Only another guild's page leads to the notices' settings, low on its information tab.
    "menuButton/ギルド検索/おすすめギルド/ギルド情報/~通知設定/通知設定/設定トップへ/データの引き継ぎ",
    "menuButton/フレンド",
    "menuButton/フレンド/ID検索",
    "menuButton/ExchangeButton",
    "menuButton/キャンペーン",
    // The title's way to restore a player from another device.
    "title/データ引き継ぎ/アカウントで復旧",
};

// Where the other stretches begin on the worlds of events: the event's page, by the link of its banner, the buttons
// that lead there, or the move that the game makes ("scene:" and the scene and page it opens); the buttons after a
// link's key are tapped on its page. On the world of new
// terms, the title, where a start asks for the terms to be agreed to until they are.
const std::map<std::string, std::string_view> EVENT_LINKS{
    {"raid", "raid_support_button/ギルド救援"},
    {"bingo", "missionButton"},
    {"scout", "ゲートへ"},
    {"new_terms", "title"},
    {"guild_battle_soon", "link:guild_battle_prepare/~後衛希望設定/後衛希望設定"},
    {"region_battle,region_battle_after_battle", "regionBattleInfoButton"},
    {"tournament_qualifying", "tournamentBattleInfoButton"},
    {"tournament_prediction", "link:tournament_top"},
    {"tournament_prediction,tournament_stage1", "link:tournament_top"},
    {"tournament_prediction,tournament_final", "link:tournament_top"},
};

// The worlds whose stretches at home begin at a place of their own, which only they have: the dragon battle is held
// in its world alone, and its map is reached from the home's button; the bingo's quiz is one of its panels.
const std::map<std::string, std::string_view> HOME_ENTRIES{
    {"dragon_battle", "bossButton"},
    {"bingo", "missionButton/BingoPanel5/クイズに挑戦"},
};

// The dragon battle's world begins its other stretches in a boss battle, found from the map as a player finds one.
constexpr char BOSS_BATTLE_ENTRY[] = "bossButton/そよ風の丘/?探索する/?追撃する";

// The popups that let touches through to the screen under them: the deck's choice of deck, which stands beside the
// page's own buttons, and the tournament's way back from its choice of guild.
constexpr const char* LET_TOUCHES_THROUGH[] = {"DeckSelectPopup", "OverlayButtonBackPopup"};

// The long form plays at least 200,000 steps, spread evenly over the worlds.
constexpr int FULL_STEPS = 200'000;

int StepsPerSeed() { return IsFullRun() ? 500 : 250; }
int EntryStretches(std::string_view scenario);
// The short form plays each world once and the ready-made one as often as it takes for its stretches at home to meet
// every entry.
int Seeds(std::string_view scenario) {
  if (!IsFullRun()) {
    if (scenario != "default") return 1;
    int others = 0;
    for (const char* world : SCENARIOS) others += world == scenario ? 0 : EntryStretches(world);
    const int left = static_cast<int>(std::size(ENTRIES)) - others;
    return std::max(1, (left + EntryStretches(scenario) - 1) / EntryStretches(scenario));
  }
  const int perSeedRound = StepsPerSeed() * static_cast<int>(std::size(SCENARIOS));
  return (FULL_STEPS + perSeedRound - 1) / perSeedRound;
}

// On the world of new terms, the first stretch begins where the start asks for them.
bool BeginsOnTheTitle(std::string_view scenario) { return scenario == "new_terms"; }

// Every other stretch of the worlds that have a board of their own (the recruiting board, a running battle, the
// king's, a boss battle, an event's page) begins there.
bool IsBoardStretch(std::string_view scenario, int step) {
  const bool hasBoard = scenario == "recruiting" || scenario == BATTLE_SCENARIO || scenario.starts_with("king_") ||
                        scenario == "dragon_battle" || EVENT_LINKS.contains(std::string(scenario));
  return hasBoard && step % (2 * STEPS_BETWEEN_CHECKS) == STEPS_BETWEEN_CHECKS + 1;
}

// The other stretches begin at home, at an entry.
bool IsHomeStretch(std::string_view scenario, int step) {
  if (step % STEPS_BETWEEN_CHECKS != 1 || IsBoardStretch(scenario, step)) return false;
  return !(BeginsOnTheTitle(scenario) && step == 1);
}
// Those of them that take the entries in turn.
int EntryStretches(std::string_view scenario) {
  if (HOME_ENTRIES.contains(std::string(scenario))) return 0;
  int stretches = 0;
  for (int step = 1; step <= StepsPerSeed(); ++step) stretches += IsHomeStretch(scenario, step);
  return stretches;
}

struct Run {
  std::string scenario;
  int seed = 0;
};

std::string RunName(const Run& run) { return Replace(run.scenario, ",", "_") + "_" + std::to_string(run.seed); }

// A page by the name of its template, without its folders.
std::string PageName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Where each run writes the pages it reached.
std::filesystem::path ReachFolder() { return Paths::Program() / "reach"; }

void PrintTo(const Run& run, std::ostream* out) { *out << run.scenario << " " << run.seed; }

// The seeds count up from OLVANE_SEED when it is given, so that a long form can play taps that no run has played.
int FirstSeed() {
  const char* given = std::getenv("OLVANE_SEED");
  return given ? std::stoi(given) : 0;
}

std::vector<Run> Runs() {
  std::vector<Run> runs;
  for (const char* scenario : SCENARIOS) {
    for (int seed = 0; seed < Seeds(scenario); ++seed) runs.push_back({scenario, FirstSeed() + seed});
  }
  return runs;
}

// Where the entries of a run's stretches at home start: the runs take the entries in turn, so that together they
// begin at each of them, and the seeds that OLVANE_SEED gives start elsewhere.
std::size_t FirstEntry(const Run& run) {
  std::size_t entry = static_cast<std::size_t>(FirstSeed()) * 7;
  for (const Run& before : Runs()) {
    if (before.scenario == run.scenario && before.seed == run.seed) break;
    entry += static_cast<std::size_t>(EntryStretches(before.scenario));
  }
  return entry;
}

// The parameter is the world and the seed: `./check --full 'Seeds/RandomTapsJourney.*/default_7'` plays the same
// taps again.
class RandomTapsJourney : public ResilienceTest, public testing::WithParamInterface<Run> {
 protected:
  RandomTapsJourney() : ResilienceTest(GetParam().scenario) {
    // On the scout's world the player has hunted the scout's slime as often as its gate asks, and the home page offers
    // the way there.
    if (GetParam().scenario == "scout") {
      Setting::ScoutEvent::SetSavedDataEventId(1);
      Setting::ScoutEvent::SetIsEncouted(true);
    }
  }

  int Below(int limit) { return random() % limit; }
  Vec2 AnyPoint() { return {Below(720), Below(1280)}; }

  void Step() {
    const int roll = Below(100);
    std::vector<Vec2> controls = TappablePoints();
    // Header and footer are always there, and would keep it from ever getting deep into a screen.
    if (Below(12) != 0) std::erase_if(controls, [](Vec2 at) { return at.y < FOOTER_TOP || at.y > HEADER_BOTTOM; });
    const std::string where = WhereOpened();
    if (roll < 78 && !controls.empty()) {
      const Vec2 at = controls[Below(controls.size())];
      player.TapAt(at);
      Played(where, fmt::format("taps {},{}", at.x, at.y));
    } else if (roll < 88) {
      const Vec2 at = AnyPoint();
      player.TapAt(at);
      Played(where, fmt::format("taps {},{}", at.x, at.y));
    } else if (roll < 97) {
      const Vec2 from = AnyPoint(), to = AnyPoint();
      player.Press(from).MoveTo(to, 0.1f).Release();
      Played(where, fmt::format("drags {},{} to {},{}", from.x, from.y, to.x, to.y));
    } else {
      player.Back();
      Played(where, "the back key");
    }
    // Mostly at a player's pace, sometimes faster than the screen can follow.
    player.Wait(Below(4) == 0 ? 0.02f : 0.3f);
    ExpectNothingUnderAPopupTakesTaps();
    RestartIfQuit();
    // A change that an entry's last button began ends by now.
    isEntering = false;
  }

  // What each step did, on which page after which touch: the same seed plays the same steps, however busy the machine
  // is, and a run's steps tell where a failure of its seed began.
  void Played(const std::string& where, const std::string& what) {
    steps.push_back(fmt::format("{} {}: {}", steps.size() + 1, where, what));
  }

  // A button under an open popup that still takes taps opens its popup again over the first, or its neighbour's, and
  // again, until the stack of them is a dead end: the same popup is never open twice at once, and only a balloon that
  // explains lets touches through to what lies under it.
  void ExpectNothingUnderAPopupTakesTaps() {
    std::set<std::string> open;
    for (const Ref<BasePopup>& popup : World::FindComponents<BasePopup>()) {
      if (!popup->ActiveInHierarchy()) continue;
      const std::string& name = popup->Object()->Name();
      if (!popupsOpened.contains(PageName(name))) popupsOpened[PageName(name)] = WhereOpened();
      if (!open.insert(name).second) {
        ADD_FAILURE() << name << " is open twice, one over the other: something under the first still took a tap";
        return;
      }
      const bool mayLetThrough = std::ranges::any_of(
          LET_TOUCHES_THROUGH, [&](const char* balloon) { return name.ends_with(std::string("/") + balloon); });
      if (PopupManager::LetsTouchesThrough(*popup->Object()) && !mayLetThrough) {
        ADD_FAILURE() << name << " lets touches through to the screen under it, which only a balloon that explains may";
        return;
      }
    }
    if (const std::string under = TakesATapUnderTheFrontPopup(); !under.empty()) ADD_FAILURE() << under;
    if (const std::string over = DrawnOverTheFrontPopup(); !over.empty()) ADD_FAILURE() << over;
    if (const std::string tip = TipOverAButton(); !tip.empty()) ADD_FAILURE() << tip;
    if (const std::string over = LabelOverALabel(); !over.empty()) ADD_FAILURE() << over;
  }

  // The world, the page and the control last touched, which opened it or the popup it was opened from.
  std::string WhereOpened() const {
    const Ref<PageManager> pages = PageManager::InstanceOrNull();
    return GetParam().scenario + " " + (pages ? PageName(pages->CurrentPageName()) : "") + " " + player.Touched();
  }

  // Taps the entry's buttons in turn, as far as they are there: a world may lack one. One whose every button was
  // tapped has been entered.
  void Enter(std::string_view entry) {
    const std::string whole(entry);
    if (entry == "title" || entry.starts_with("scene:") ||
        (entry.starts_with("link:") && entry.find('/') == entry.npos)) {
      entered.insert(whole);
    }
    isEntering = true;
    entryButtons.clear();
    if (entry == "title") return void(player.Restart());
    if (entry.starts_with("title/")) {
      player.Restart();
      entry.remove_prefix(6);
    }
    if (entry.starts_with("link:")) {
      const std::size_t steps = std::min(entry.find('/'), entry.size());
      Jump([&] { PageLinkUtil::Open(IPageLink{std::string(entry.substr(5, steps - 5)), ""}); });
      if (steps == entry.size()) return;
      entry.remove_prefix(steps + 1);
    }
    if (entry.starts_with("scene:")) {
      const std::vector<std::string> parts = Split(entry.substr(6), ':');
      return Jump(
          [&] { PageManager::GoScene(parts.at(0), parts.at(1), {}, {.refreshType = REFRESH_TYPE::ForcePage}); });
    }
    for (const std::string& step : Split(entry, '/')) {
      const bool onlyScrolls = step.starts_with('~');
      const bool swipes = step.starts_with('^');
      const bool mayLack = step.starts_with('?');
      std::string name = onlyScrolls || swipes || mayLack ? step.substr(1) : step;
      int nth = 0;
      if (const std::size_t at = name.rfind('#'); at != std::string::npos) {
        nth = std::stoi(name.substr(at + 1)) - 1;
        name.resize(at);
      }
      const Target button = Target(name).Nth(nth);
      const auto isThere = [&] {
        return onlyScrolls ? button.Matches(true).size() > static_cast<std::size_t>(nth) : player.CanTap(button);
      };
      // A presentation may play for a while before it asks for its swipe.
      const int mostWaits = swipes ? 40 : 12;
      int waits = 0;
      for (; waits < mostWaits && !isThere(); ++waits) {
        // A page's first visit may tell what it is for first, over the page, as the deck and the growth pages do.
        if (StoryManager::IsShowRoot()) ReadStory(player);
        if (swipes) player.Swipe(Toward::Up);
        player.Wait(0.3f);
      }
      if (waits == mostWaits && mayLack) continue;
      const auto stops = [&] { std::cout << "the entry " << whole << " stopped at " << step << "\n"; };
      if (waits == mostWaits) return stops();
      if (onlyScrolls) {
        player.ScrollTo(button);
      } else if (!player.TapIfReached(button, 3)) {
        // What the last step opened may cover it, as an alert that the deck cannot change while a battle runs.
        return stops();
      }
      entryButtons.insert(player.Touched());
    }
    entered.insert(whole);
  }

  // A move that the test makes, not the player: what it leads to is not reached by the player's own taps until a tap
  // leads there too. It ends once the page it changes to holds still.
  template <class Move>
  void Jump(Move&& move) {
    isMoving = true;
    std::forward<Move>(move)();
    player.Wait(1).WaitFor([] { return !PageManager::IsLoading(); });
    isMoving = false;
  }

  // Every page that the taps have reached, in any frame.
  void RunFrame() override {
    ResilienceTest::RunFrame();
    if (const Ref<PageManager> pages = PageManager::InstanceOrNull()) reached.insert(pages->CurrentPageName());
    // And a page that its scene holds from the start, as the title's.
    for (const Ref<BasePage>& page : World::FindComponents<BasePage>()) {
      if (page->ActiveInHierarchy()) reached.insert(page->Object()->Name());
    }
  }

  // The pages that the player's own touches led to, and the ways that the entries' named buttons took.
  void OnWay(const std::string& way) override {
    tapped.insert(way.substr(way.rfind(' ') + 1));
    const std::size_t from = way.find(' ') + 1;
    if (isEntering && entryButtons.contains(way.substr(from, way.rfind(" -> ") - from))) entryWays.insert(way);
  }

  void TearDown() override {
    // And those that a change led through between two frames, as the log tells.
    static constexpr std::string_view CHANGED = "finished change page >> ";
    for (const std::string& line : LoggedLines()) {
      if (const std::size_t at = line.find(CHANGED); at != std::string::npos)
        reached.insert(line.substr(at + CHANGED.size()));
    }
    reached.erase("");
    std::filesystem::create_directories(ReachFolder());
    std::ofstream out(ReachFolder() / (RunName(GetParam()) + ".txt"));
    for (const std::string& page : reached) out << page << "\n";
    std::ofstream entries(ReachFolder() / (RunName(GetParam()) + ".entries.txt"));
    for (const std::string& entry : entered) entries << entry << "\n";
    std::ofstream byTaps(ReachFolder() / (RunName(GetParam()) + ".tapped.txt"));
    for (const std::string& page : tapped) byTaps << page << "\n";
    std::ofstream popups(ReachFolder() / (RunName(GetParam()) + ".popups.txt"));
    for (const auto& [popup, where] : popupsOpened) popups << popup << "\t" << where << "\n";
    std::ofstream taken(ReachFolder() / (RunName(GetParam()) + ".ways.txt"));
    for (const std::string& way : ways) taken << way << "\n";
    std::ofstream takenByEntries(ReachFolder() / (RunName(GetParam()) + ".entry_ways.txt"));
    for (const std::string& way : entryWays) takenByEntries << way << "\n";
    std::ofstream played(ReachFolder() / (RunName(GetParam()) + ".steps.txt"));
    for (const std::string& step : steps) played << step << "\n";
    std::ofstream device(ReachFolder() / (RunName(GetParam()) + ".device.txt"));
    for (const auto& [key, value] : KeptOnTheDevice()) device << key << "\n";
    // They are this run's, not a journey's.
    ways.clear();
    std::cout << "reached " << reached.size() << " pages\n";
  }

  std::mt19937 random{static_cast<unsigned>(GetParam().seed)};
  std::set<std::string> reached;
  // The entries whose every step was taken, at least once.
  std::set<std::string> entered;
  // The pages that the player's own taps, swipes, back keys and starts led to, not the test's moves, and the ways of
  // them that an entry's named buttons took.
  std::set<std::string> tapped, entryWays;
  // The popups that were open at some step, and where the first of each was opened, as a visit to weigh it begins.
  std::map<std::string, std::string> popupsOpened;
  // The buttons of the entry that the stretch began at, until the step after it.
  std::set<std::string> entryButtons;
  bool isEntering = false;
  std::vector<std::string> steps;
};

TEST_P(RandomTapsJourney, LeadToNoErrorAndNoDeadEnd) {
  const std::string& scenario = GetParam().scenario;
  if (BeginsOnTheTitle(scenario)) {
    Launch();
    player.Tap("startButton");
  } else {
    StartGame();
    ASSERT_TRUE(FindsTheWayHome());
  }
  std::size_t entry = FirstEntry(GetParam());
  for (int step = 1; step <= StepsPerSeed(); ++step) {
    // On the recruiting board's world, the other stretches begin on the board; on a running battle's, in the battle.
    if (IsBoardStretch(scenario, step)) {
      if (scenario == "recruiting") player.Tap("menuButton").Tap("ギルド検索");
      // Both battles are entered by the home's battle button, as a player enters them.
      if (scenario == BATTLE_SCENARIO) player.Tap("battleButtonInBattle").Sees("暁の旅団");
      if (scenario.starts_with("king_")) player.Tap("battleButtonInBattle").Sees("英雄");
      // On the dragon battle's world, in a boss battle that the map's first area finds, or the chase of one found
      // before.
      if (scenario == "dragon_battle") Enter(BOSS_BATTLE_ENTRY);
      // On an event's world, at the event's page, as its banner leads there.
      if (const auto event = EVENT_LINKS.find(scenario); event != EVENT_LINKS.end()) Enter(event->second);
    }
    // The other stretches begin at an area of the game, another for each stretch.
    if (IsHomeStretch(scenario, step)) {
      const auto own = HOME_ENTRIES.find(scenario);
      Enter(own != HOME_ENTRIES.end() ? own->second : ENTRIES[entry++ % std::size(ENTRIES)]);
    }
    Step();
    if (step % STEPS_BETWEEN_CHECKS == 0) EXPECT_TRUE(FindsTheWayHome());
    ASSERT_FALSE(HasFailure()) << scenario << " seed " << GetParam().seed << ", step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsJourney, testing::ValuesIn(Runs()),
                         [](const auto& info) { return RunName(info.param); });

// The pages that no random tap can lead to, and why.
const std::map<std::string, std::string> NOT_BY_TAPS{
    {"BattleEffectTestPage", "a page of the debug tools"},
    {"DragonBattleTestPage", "a page of the debug tools"},
    {"PowerupEffectTestPage", "a page of the debug tools"},
    {"TutorialPage", "only a new player's first start shows it, and the taps play a player past the tutorial"},
    {"TutorialColosseumPage", "only a new player's first start shows it"},
    {"TutorialResultPage", "only a new player's first start shows it"},
    {"TutorialGuildPage", "only a new player's first start shows it"},
    {"TutorialMakeGuildEndPage", "only a new player's first start shows it"},
    {"TutorialRecommendPage", "only a new player's first start shows it"},
    {"UserRegisterPage", "only a new player's first start shows it"},
};

// The pages that the stretches begin at, which every form must reach: a button that leads to one and is dead, or
// covered, keeps the taps from it.
constexpr const char* WHERE_STRETCHES_BEGIN[] = {
    "PowerupTopPage",
    "DeckPage",
    "PowerupPage",
    "GridPowerupBeastBasePage",
    "StatusAllocatePage",
    "DictionaryCardPage",
    "GachaPage",
    "GuildPage",
    "ShopPage",
    "PresentPage",
    "SettingsPage",
    "SettingsMigrationPage",
    "ProfilePage",
    "GuildSearchTopPage",
    "FavListPage",
    "DictionarySkillPage",
    "GridReInheritFeedPage",
    "MagicalGachaPage",
    "DuelGachaPage",
    "RaidEventBattlePage",
    "EventRegionBattlePage",
    "EventTournamentBattlePage",
    "GuildBattlePreparePage",
    "GuildBattleEventKingPage",
    "GuildBattlePage",
    "HomeBossPage",
    "DragonMapPage",
    "EventScoutPage",
    "MovieIntroduceNewUnitsPage",
    "SelectSkillPage",
    "DeckSkillChangeFormationPage",
    "SelectHeartPage",
    "SelectFromSkillPage",
    "GridPowerupCardFeedPage",
    "PowerupEffectPage",
    "GridLimitBreakCardPage",
    "GridPowerupBeastFeedPage",
    "ChangeGuildMasterPage",
    "PositionSelectPage",
    "GuildBattleLogPage",
    "GemInformationPage",
    "LeaderIconPage",
    "BlockListPage",
    "RookieUserSearchPage",
    "UserIDSearchPage",
    "PermissionRequestPage",
    "QuizPage",
    "GridDeckBeastPage",
    "GridEvolCardPage",
    "GridLimitBreakBeastBasePage",
    "AutoPowerupPage",
    "GridAutoPowerupCardBasePage",
    "AgreementsGemPage",
    "SelectDecorationPage",
    "HopeBackPage",
};

// Where the ways between pages are listed that the player's own touches must each take at least once, and the
// controls that tests show and none takes.
std::filesystem::path WaysToTake() {
  return std::filesystem::canonical(Paths::Content()).parent_path() / "tests" / "resilience" / "ways.txt";
}
std::filesystem::path ButtonsUntaken() { return WaysToTake().parent_path() / "buttons_untaken.txt"; }

// Whether a file was written in this run of the tests, which `tools/run_tests.py` tells by the time it began: what an
// earlier run left, of a test that this one filtered out, is not this run's. Where no run tells it, a file is taken
// as it stands.
bool IsOfThisRun(const std::filesystem::path& file) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) return false;
  const char* started = std::getenv("OLVANE_RUN_STARTED");
  if (!started) return true;
  const auto at = std::chrono::file_clock::to_sys(written).time_since_epoch();
  return std::chrono::duration<double>(at).count() >= std::stod(started) - 1;
}

// Whether this run of the tests runs all of them.
bool RunsEveryTest() {
  const char* filter = std::getenv("OLVANE_RUN_FILTER");
  return filter && std::string_view(filter) == "*";
}

// What a journey wrote beside its ways: its test, and the kind of list.
struct JourneyFile {
  std::string test, kind;
};

std::optional<JourneyFile> JourneyFileOf(const std::filesystem::path& file) {
  constexpr std::string_view KINDS[] = {".ways.txt", ".buttons.txt", ".taps.txt"};
  const std::string name = file.filename().string();
  for (const std::string_view kind : KINDS) {
    if (name.ends_with(kind)) return JourneyFile{name.substr(0, name.size() - kind.size()), std::string(kind)};
  }
  return std::nullopt;
}

std::set<std::string> LinesOf(const std::filesystem::path& file) {
  std::set<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && !line.starts_with('#')) lines.insert(line);
  }
  return lines;
}

// "DeckPage editButton -> SelectSkillPage" is taken by "DeckPage editButton".
std::string TakerOfWay(const std::string& way) { return way.substr(0, way.rfind(" -> ")); }

// Every line of the list, a way from a page by a control to the next or a control of a page that leads to no other,
// was taken by the player's own touches in a journey or in the random taps: a control of the list that is dead,
// covered or gone fails. The journeys' touches and the entries' named buttons take the same ways every time, so the
// list holds what they took when it was last written, each with the tests that took it (a journey, or a random run by
// its world and seed); the random taps' other touches may take them too. A line is to be taken when one of its tests
// ran in this run, and every line when every test ran, so that a filter that leaves its tests out neither fails it nor
// lets what an earlier run took stand for it. And every control that a journey's page showed where a tap would reach
// it is in some line, or among those that no test takes yet (`buttons_untaken.txt`): a new control that no test takes
// fails, so that a dead one cannot hide. What was taken is written beside the runs (`ways.txt`, all of it;
// `ways_to_keep.txt` and `buttons_untaken_to_keep.txt`, what the lists are made of, as they are written).
void ExpectEveryWayTaken(std::set<std::string> taken, std::map<std::string, std::set<std::string>> toKeep,
                         std::set<std::string> ran) {
  std::set<std::string> tapped, shown;
  std::map<std::string, std::set<std::string>> tapsToKeep;
  for (const auto& file : std::filesystem::exists(JourneysWays()) ? std::filesystem::directory_iterator(JourneysWays())
                                                                  : std::filesystem::directory_iterator()) {
    const std::optional<JourneyFile> of = JourneyFileOf(file.path());
    if (!of || !IsOfThisRun(file.path())) continue;
    ran.insert(of->test);
    // Other random taps' touches, as the gacha's and the profile's, take ways that depend on all that came before.
    const bool isRandom = of->test.find("RandomTaps") != std::string::npos;
    for (const std::string& line : LinesOf(file.path())) {
      if (of->kind == ".ways.txt") {
        taken.insert(line);
        if (!isRandom) toKeep[line].insert(of->test);
      } else if (of->kind == ".taps.txt") {
        tapped.insert(line);
        if (!isRandom) tapsToKeep[line].insert(of->test);
      } else if (!isRandom) {
        shown.insert(line);
      }
    }
  }
  std::set<std::string> keptTakers;
  for (const auto& [way, tests] : toKeep) keptTakers.insert(TakerOfWay(way));
  {
    std::ofstream all(ReachFolder() / "ways.txt");
    for (const std::string& way : taken) all << way << "\n";
    std::ofstream kept(ReachFolder() / "ways_to_keep.txt");
    std::map<std::string, std::set<std::string>> lines = toKeep;
    for (const auto& [button, tests] : tapsToKeep) {
      if (!keptTakers.contains(button)) lines[button] = tests;
    }
    for (const auto& [line, tests] : lines)
      kept << line << "\t" << Join(" ", std::vector<std::string>(tests.begin(), tests.end())) << "\n";
    std::ofstream untaken(ReachFolder() / "buttons_untaken_to_keep.txt");
    for (const std::string& button : shown) {
      if (!keptTakers.contains(button) && !tapsToKeep.contains(button)) untaken << button << "\n";
    }
  }
  std::ifstream listed(WaysToTake());
  ASSERT_TRUE(listed) << "no list of the ways to take at " << WaysToTake();
  std::set<std::string> list, listedTakers;
  int toTake = 0;
  for (std::string line; std::getline(listed, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t tab = line.find('\t');
    const std::string way = line.substr(0, tab);
    const bool isWay = way.find(" -> ") != way.npos;
    const std::vector<std::string> tests =
        tab == line.npos ? std::vector<std::string>{} : Split(line.substr(tab + 1), ' ');
    list.insert(way);
    listedTakers.insert(TakerOfWay(way));
    if (!RunsEveryTest() && std::ranges::none_of(tests, [&](const std::string& test) { return ran.contains(test); })) {
      continue;
    }
    ++toTake;
    EXPECT_TRUE(isWay ? taken.contains(way) : tapped.contains(way))
        << "no touch took " << (isWay ? "the way " : "the control ") << way << ", which "
        << (tests.empty() ? "no test" : Join(", ", tests))
        << " took when the list was written: it is dead, covered or gone. If the page has rightly lost it, the "
           "list to take is tests/resilience/ways.txt, and what was taken is in "
        << (ReachFolder() / "ways_to_keep.txt");
  }
  const std::set<std::string> untaken = LinesOf(ButtonsUntaken());
  int unnamed = 0;
  for (const std::string& button : shown) {
    if (listedTakers.contains(button) || untaken.contains(button)) continue;
    ++unnamed;
    ADD_FAILURE() << "the control " << button
                  << " was shown where a tap would reach it, and no line of tests/resilience/ways.txt names it: no "
                     "test takes it, so nothing would tell if it were dead. Take it in a journey, and write its line "
                     "from "
                  << (ReachFolder() / "ways_to_keep.txt") << "; or, if no test can take it yet, name it in "
                  << ButtonsUntaken().filename() << " (" << (ReachFolder() / "buttons_untaken_to_keep.txt") << ")";
  }
  // A way that a journey's touches take is in the list, so that a later run fails once it is dead; and a control
  // that the second list names as untaken leaves it once a journey takes it, which the first list then holds.
  const auto testsOf = [](const std::set<std::string>& tests) {
    return Join(", ", std::vector<std::string>(tests.begin(), tests.end()));
  };
  std::vector<std::string> fresh, nowTaken;
  for (const auto& [way, tests] : toKeep) {
    if (list.contains(way)) continue;
    fresh.push_back(way);
    ADD_FAILURE() << testsOf(tests) << " took the way " << way << ", which tests/resilience/ways.txt lacks: no run "
                  << "would tell once it was dead. Write its line from " << (ReachFolder() / "ways_to_keep.txt");
  }
  for (const std::string& button : untaken) {
    if (!keptTakers.contains(button) && !tapsToKeep.contains(button)) continue;
    nowTaken.push_back(button);
    std::set<std::string> takers = tapsToKeep.contains(button) ? tapsToKeep[button] : std::set<std::string>{};
    for (const auto& [way, tests] : toKeep) {
      if (TakerOfWay(way) == button) takers.insert(tests.begin(), tests.end());
    }
    ADD_FAILURE() << "the control " << button << " is named in " << ButtonsUntaken().filename()
                  << ", and this run took it by " << testsOf(takers)
                  << ": move it to tests/resilience/ways.txt, with its lines from "
                  << (ReachFolder() / "ways_to_keep.txt");
  }
  std::cout << list.size() << " lines to take, " << toTake << " of them by the " << ran.size() << " tests that ran; "
            << taken.size() << " ways taken; taken and not in the list: " << fresh.size() << "\n  "
            << Join("\n  ", fresh) << "\n"
            << shown.size() << " controls shown, " << unnamed << " in no line; " << untaken.size()
            << " that no test took, of which a test takes now: " << nowTaken.size() << "\n  " << Join("\n  ", nowTaken)
            << "\n";
}

// Once every random tap of this form has played: the pages that none reached. The long form must reach every page
// but those that no tap can lead to; the short one, the pages where its stretches begin, and every entry to its end:
// a button of an entry that is dead, hidden or covered in every world keeps the taps from all that lies behind it.
TEST(RandomTapsReachAfterAll, EveryPageWhereAStretchBeginsIsReached) {
  std::set<std::string> reached, shown;
  std::set<std::string> entered, ways, ran;
  std::map<std::string, std::set<std::string>> kept;
  // Each popup opened, and where it was first opened.
  std::map<std::string, std::string> popups;
  for (const auto& run : Runs()) {
    std::ifstream in(ReachFolder() / (RunName(run) + ".tapped.txt"));
    if (!in || !IsOfThisRun(ReachFolder() / (RunName(run) + ".tapped.txt"))) {
      GTEST_SKIP() << RunName(run) << " has not played in this run";
    }
    ran.insert(RunName(run));
    for (std::string page; std::getline(in, page);) reached.insert(PageName(page));
    std::ifstream any(ReachFolder() / (RunName(run) + ".txt"));
    for (std::string page; std::getline(any, page);) shown.insert(PageName(page));
    std::ifstream entries(ReachFolder() / (RunName(run) + ".entries.txt"));
    for (std::string entry; std::getline(entries, entry);) entered.insert(entry);
    std::ifstream taken(ReachFolder() / (RunName(run) + ".ways.txt"));
    for (std::string way; std::getline(taken, way);) ways.insert(way);
    std::ifstream takenByEntries(ReachFolder() / (RunName(run) + ".entry_ways.txt"));
    for (std::string way; std::getline(takenByEntries, way);) kept[way].insert(RunName(run));
    std::ifstream opened(ReachFolder() / (RunName(run) + ".popups.txt"));
    for (std::string line; std::getline(opened, line);) {
      const std::size_t tab = line.find('\t');
      popups.try_emplace(line.substr(0, tab), tab == line.npos ? "" : line.substr(tab + 1));
    }
  }
  // What a visit to each popup keeps of the heap is weighed by a benchmark, which visits those of POPUP_VISITS.
  for (const PopupVisit& visit : POPUP_VISITS) popups.erase(visit.popup);
  std::cout << "popups that the random taps opened and no visit weighs: " << popups.size() << "\n";
  for (const auto& [popup, where] : popups) std::cout << "  " << popup << " (first opened in " << where << ")\n";
  for (const PopupNotWeighed& named : POPUPS_NOT_WEIGHED) popups.erase(named.popup);
  for (const auto& [popup, where] : popups) {
    ADD_FAILURE() << "the random taps opened " << popup << " (first in " << where
                  << ": the world, the page and the control last touched), and no visit of POPUP_VISITS in "
                     "tests/support/popup_visits.h weighs what it keeps of the heap";
  }
  ExpectEveryWayTaken(ways, kept, ran);
  for (const char* entry : ENTRIES) EXPECT_TRUE(entered.contains(entry)) << "no run took every step of " << entry;
  for (const auto& [world, entry] : HOME_ENTRIES) {
    EXPECT_TRUE(entered.contains(std::string(entry))) << "no run took every step of " << entry << " on " << world;
  }
  for (const auto& [world, entry] : EVENT_LINKS) {
    EXPECT_TRUE(entered.contains(std::string(entry))) << "no run took every step of " << entry << " on " << world;
  }
  std::vector<std::string> missed;
  int pages = 0;
  for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "templates/Page")) {
    if (!file.is_regular_file()) continue;
    ++pages;
    const std::string page = file.path().stem().string();
    if (!reached.contains(page) && !NOT_BY_TAPS.contains(page)) missed.push_back(page);
  }
  std::ranges::sort(missed);
  std::cout << "the random taps reached " << reached.size() << " of " << pages << " pages by taps (" << shown.size()
            << " shown in all), by " << ways.size() << " ways between them; missed: " << Join(" ", missed) << "\n";
  for (const char* page : WHERE_STRETCHES_BEGIN) {
    EXPECT_TRUE(reached.contains(page)) << page << " was never reached by the player's own taps"
                                        << (shown.contains(page) ? ", only by the test's moves" : "");
  }
  if (IsFullRun()) EXPECT_THAT(missed, testing::IsEmpty()) << "pages that a player reaches and no random tap did";
}

// Keys of the device, each by itself or by the start of keys that ends in "*", with what it is, a line each of a list
// beside the ways: device_marks.txt, what the game writes by itself, and settings_not_chosen_yet.txt, a player's
// choices that the kills do not make yet.
std::vector<std::pair<std::string, std::string>> DeviceKeys(const char* list) {
  std::vector<std::pair<std::string, std::string>> marks;
  std::ifstream in(WaysToTake().parent_path() / list);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || line.starts_with('#')) continue;
    marks.emplace_back(line.substr(0, tab), tab == line.npos ? "" : line.substr(tab + 1));
  }
  return marks;
}

// Once every random tap of this form has played: each value that the taps left on the device is the server's, a choice
// of a screen that the kills choose on it before their first start, or a mark that the game writes by itself and that
// says why, so that a setting offered by a new screen reaches the kills, which hold it to the device.
TEST(RandomTapsReachAfterAll, EveryValueLeftOnTheDeviceIsChosenByTheKillsOrTheGamesOwn) {
  std::map<std::string, std::string> left;
  for (const auto& run : Runs()) {
    const std::filesystem::path file = ReachFolder() / (RunName(run) + ".device.txt");
    if (!std::filesystem::exists(file) || !IsOfThisRun(file))
      GTEST_SKIP() << RunName(run) << " has not played in this run";
    std::ifstream in(file);
    for (std::string key; std::getline(in, key);) left.try_emplace(key, RunName(run));
  }
  const auto marks = DeviceKeys("device_marks.txt"), notYet = DeviceKeys("settings_not_chosen_yet.txt");
  for (const auto& [key, why] : marks) EXPECT_FALSE(why.empty()) << key << " in device_marks.txt says not why";
  const auto isIn = [](const std::vector<std::pair<std::string, std::string>>& list, const std::string& key) {
    return std::ranges::any_of(list, [&](const auto& line) {
      return line.first.ends_with('*') ? key.starts_with(line.first.substr(0, line.first.size() - 1))
                                       : key == line.first;
    });
  };
  std::vector<std::string> unchosen;
  for (const auto& [key, run] : left) {
    if (IsTheServers(key) || IsChosenOnAScreen(key) || isIn(marks, key)) continue;
    if (isIn(notYet, key)) {
      unchosen.push_back(key);
      continue;
    }
    ADD_FAILURE() << "the random taps left " << key << " on the device (first in " << run
                  << "): a value that a screen lets the player choose is chosen by the kills on that screen and named "
                     "in CHOSEN_ON_SCREENS (tests/resilience/device_values.h); one that the game writes by itself "
                     "says why in tests/resilience/device_marks.txt";
  }
  std::cout << "values that a screen lets the player choose and the kills do not choose yet: " << unchosen.size()
            << "\n  " << Join("\n  ", unchosen) << "\n";
}

}  // namespace
}  // namespace olvane
