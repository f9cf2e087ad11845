#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "server/world.h"

namespace olvane {

// A count of the world as the client holds it: below none reads none, past a 32-bit count the most.
inline std::int64_t CountAsHeld(std::int64_t amount) {
  return std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max());
}

class TestServer;

// A label follows its records within a few frames.
inline constexpr double FIGURE_LAG = 0.1;

// A label of the screen (a label of text, or one of digits drawn as sprites) as the server's world is asked about it.
struct Seen {
  server::World& world;
  server::Id me;
  const SceneObject& label;
  // What the server received, and when.
  const TestServer* server = nullptr;

  server::Row& Me() const;
  // What the player holds of an item.
  std::int64_t Holding(server::Id itemId) const;
  // The record of the row that the label lies in, as the row's controller holds it.
  template <class T>
  Ref<T> Row() const {
    return label.GetInParent<T>();
  }
};

// How the screen shows a figure: as the digits of a label; as the fill of a gauge, in hundredths of its length (a
// full bar reads 100); as digits drawn as sprites, each sprite shown below the object whose name ends in "_" and its
// digits ("font_limit_num_2"), read from the left; or as how many objects of one name are drawn below it, as the
// meteors that stand for a king's shields; or as one of the words that a label says of a record's state ("ブロック" or
// "ブロック中"), read as the place of its text among them.
enum class Shows { Digits, Fill, SpriteDigits, Drawn, Words };

// A figure that the screen shows of a quantity that the server keeps, and where the server's world keeps it. Whenever
// the game has settled, every label shown that one of these names reads what the world holds.
struct WorldFigure {
  // The label, or the gauge, by the name of its object.
  const char* label;
  // A name that the label's path holds, as its popup's or its row's ("" where the name alone tells it).
  const char* within;
  // What the label reads, from the world: none where the world holds nothing that the label shows now.
  std::optional<std::int64_t> (*reads)(const Seen&);
  // Which figure of the label's text it is, counting from 0, as 45 of "45/120" is the first and 120 the second; or,
  // below 0, from the end, as -1 is the last, for a text whose figures before it vary (a name that holds digits).
  int nth = 0;
  // How long the label may take to follow the world once the game has settled, as a header that reads the records
  // once a second.
  double lagsBy = FIGURE_LAG;
  // Why the label may read otherwise once the game has settled (a count that runs up, a value that the game
  // estimates); it is then only declared, not compared.
  const char* differs = "";
  // While this holds, the screen keeps the label as it was for an effect that plays (as a battle's displays wait for
  // its presentation to end); the label is then compared again from the moment it ends.
  bool (*isHeld)() = nullptr;
  Shows shows = Shows::Digits;
  // For `Shows::Drawn`, the name of the objects counted, each active below the label's object; a name that ends in
  // "_" counts every object whose name starts with it, as the rows of a list numbered after it.
  const char* drawn = "";
  // For `Shows::SpriteDigits`, the stem of the sprites' names that their digits follow with no "_" between, as
  // "RegionBattle_Ranking" of "RegionBattle_Ranking1"; the sprites of other names draw none.
  const char* digitsAfter = "";
  // A figure of an effect that plays while a blocker holds the screen (a bingo's reward count): compared whenever no
  // request is on its way and no page is changing, the blocker up or not.
  bool isUnderBlocker = false;
  // For `Shows::Words`, the words of the label, each for its place from 0, with "|" between them; a text that is none
  // of them reads nothing that agrees.
  const char* words = "";
  // Why the figure, as it counts from one value to the next, may pass through a value beyond the one it ran from and
  // the one it stops at (a gauge that counts to each of two changes that came a moment apart, up and then down).
  const char* passesThrough = "";
  // For a badge, the object that hides while its count is 0 (the badge itself, or the button that carries it): while
  // that object is hidden and what it stands on shows, the label reads 0, so that a badge hidden beside a count the
  // world holds fails as a badge that reads one too few does.
  const char* hidesAtZero = "";
};

// The guild talk that a list of it counts as unread: of the guild's messages that the list last fetched by one of these
// requests (the newest the settings let the talk hold, as the world held them when it asked), the lines of others
// posted after the newest that the player has read. None before the list has fetched any.
std::optional<std::int64_t> UnreadGuildTalk(const Seen& seen, const server::Value& guildId,
                                            std::initializer_list<const char*> fetchedBy);

// The whole seconds a countdown shows of the milliseconds left until a moment: rounded up, as every count of the game
// reads 0 only as its moment comes; none left once it is past.
inline std::int64_t CountedSecondsLeft(std::int64_t milliseconds) {
  return milliseconds > 0 ? (milliseconds + 999) / 1000 : 0;
}

// The share of a member's latest battles of the term that he fought, in hundredths, from the world's marks of them.
std::optional<std::int64_t> AttendRateOf(const server::Row* member);

// A cell of a table of the web page that shows, as the player reads it: the page's path under "/web/" without its
// query, the text of the row's first cell, the cell's place in its row from the left, and where the row's link leads
// ("" for a row without one). None for a label that is no text of one of those pages.
struct WebCell {
  std::string page;
  std::string heading;
  int column = 0;
  std::string link;
};
std::optional<WebCell> WebCellOf(const SceneObject& label, std::initializer_list<std::string_view> pages);
// The whole number that a link's query gives a key ("user_id" of "olvane://profile?user_id=4").
std::optional<std::int64_t> LinkQueryInt(std::string_view link, std::string_view key);

// The figures of every feature.
const std::vector<WorldFigure>& AllWorldFigures();
bool AddWorldFigures(const char* file, std::vector<WorldFigure> (*figures)());

// A counter that stands beside the things it counts, as the meteors left beside the meteors on the king's stage. On
// every frame on which the player sees both, the counter reads as many as are drawn, whatever the world holds and
// whatever plays: a count that steps before the art, or after it, is one that the screen contradicts.
struct CountBeside {
  // The counter, by the name of its object, and how it shows its count: the first figure of a label's text, or
  // digits drawn as sprites. A counter whose digits roll from one value to the next (the old ones going as the new
  // ones come, each set of sprites named alike but for their numbers) reads either while both are seen.
  const char* counter;
  Shows shows = Shows::SpriteDigits;
  // The object that the things are drawn below, and the name of the things, as for `Shows::Drawn`.
  const char* things = "";
  const char* drawn = "";
  // The most things drawn, where a higher count draws that many; 0 where each counted thing is drawn.
  std::int64_t most = 0;
};

const std::vector<CountBeside>& AllCountsBeside();
bool AddCountsBeside(const char* file, std::vector<CountBeside> (*counts)());

// Two labels that name one figure at once, as the head's line names the king's level and HP beside the king's own
// panel. On every frame on which the player sees both, they read alike, whatever the world holds and whatever plays:
// one that moves on before the other, or stays behind it, is one that the screen contradicts. A figure that may only
// be named where the other names it too (the HP of a king whose gauge is out of sight) fails on a frame that shows it
// alone.
struct FigureBeside {
  struct Read {
    // The label, by the name of its object: a label of text, or one of digits drawn as a sprite label.
    const char* label;
    // The text after which its figures are counted ("" for the whole text), and which of them it is, from 0.
    const char* after = "";
    int nth = 0;
  };
  Read figure;
  Read beside;
  bool onlyBeside = false;
};

const std::vector<FigureBeside>& AllFiguresBeside();
bool AddFiguresBeside(const char* file, std::vector<FigureBeside> (*figures)());

// The figure of a label's text that `read` names, if it holds one.
std::optional<std::int64_t> FigureRead(std::string_view text, const char* after, int nth);

// The figures of a text, as a player reads them: "12,300" is one, "-65" is negative, and "45/120" holds two.
std::vector<std::int64_t> FiguresOf(std::string_view text);

// The first figure of four digits or more that a text writes without commas between its groups of three, as "1534200"
// of "HP 1534200"; none when every figure is grouped. A figure that follows "ID" or a time's colon is no quantity.
std::optional<std::string> BareFigureOf(std::string_view text);
// What the game writes as plain digits, whatever label shows it: the digits of a text's run, the text before them and
// after them. Each kind says why its digits are no quantity.
struct PlainDigits {
  const char* why;
  bool (*holds)(std::string_view before, std::string_view digits, std::string_view after);
};
const std::vector<PlainDigits>& KeptPlainDigits();
// The first figure of four digits or more that a text shown anywhere on the screen writes without commas between its
// groups of three, where no kind of `KeptPlainDigits` explains it: "あと12500貢献Pで" holds "12500", "2027年1月3日" and
// "ID 100000001" none.
std::optional<std::string> BareFigureAnywhere(std::string_view text);
// Whether a label of this name, at this path, shows a quantity: a declared figure where it is declared, or one named
// for hit points, battle points, damage, money, points, strength, a sum, a stock or an amount.
bool IsQuantityLabel(std::string_view name, std::string_view path = {});

// Compares the declared figures on the screen with the server's world whenever the game has settled: no request on
// its way, no page changing, no effect holding the screen, and no change to the world that the game has not yet been
// answered since (a test that only read the world changed nothing). A figure that disagrees for as long as `PATIENCE`
// of settled time fails the test, with its label's path and both values; the same disagreement is told once.
class FigureWatch {
 public:
  static constexpr double EVERY = 0.1;
  // Looks further apart than this, in a settled stretch, saw none of the time between: the clock skipped it.
  static constexpr double LONGEST_LOOK_GAP = 1;
  // What the world held is kept for this many looks of a disagreement, far beyond the longest lag.
  static constexpr std::size_t MAX_HELD_LOOKS = 256;

  // After each frame of a journey, at `now` of the game's clock.
  void Look(TestServer& server, double now);
  struct Disagreement {
    // The label's path, what it reads and what the world holds.
    std::string says;
    double lagsBy = 0;
    // How far the figure stands from what the world holds; none where the label shows no figure there.
    std::optional<std::int64_t> off;
    // The figure that disagrees: its label, and which of its figures. A disagreement lasts as long as the figure
    // disagrees, whatever it reads meanwhile, so that a countdown whose text changes every second is held to its lag
    // as a still figure is; only a figure that comes nearer to the world, as a count that runs to it, is timed again
    // from where it has come.
    std::string figure;
    // The label's figure and the world's, where the label shows one: a figure that the world held a moment ago
    // lags by no more than that moment, however far the world has run on since.
    std::optional<std::int64_t> shown, held;
  };
  // The disagreements on the screen now, whether settled or not.
  static std::vector<Disagreement> Disagreements(TestServer& server, bool onlyUnderBlocker = false);
  // Whether the game has settled, as far as the screen and the requests tell.
  static bool IsSettled(TestServer& server);
  // No request on its way, no page changing, no effect holding the screen, whether the game knows the world or not
  // (as after an answer that a fault spoiled).
  static bool IsQuiet(TestServer& server);
  // Whether an effect that plays holds a figure on the screen, which the watch then does not compare.
  static bool IsAnyHeld();
  void Pause(bool isPaused = true) { paused = isPaused; }
  bool IsPaused() const { return paused; }
  // Whether a disagreement seen since the game last settled waits out its lag.
  bool IsWaiting() const { return !open.empty(); }
  // When the watch last compared a settled screen with the world, on the game's clock.
  double LastSettledLook() const { return lastLook; }
  // The longest that a declared figure may take to follow the world.
  static double LongestLag();
  // While the world stands still (no other player acts, and the player sends nothing), a figure that has read what the
  // world holds may not leave it for a single frame, settled or not: a push that comes late and puts back what was
  // before shows at once, even where a newer one sets it right again.
  void HoldStill(bool isStill = true);

 private:
  struct Compared {
    // The label's path and which of its figures.
    std::string figure;
    Disagreement disagreement;
    bool agrees = false;
  };
  static std::vector<Compared> Compare(TestServer& server, bool onlyUnderBlocker = false);
  void LookStill(TestServer& server);
  // While only a blocker or a loading mark keeps the game from settling: the figures of the effects that play under it.
  void LookUnderTheBlocker(TestServer& server, double now);
  // Fails a disagreement that has lasted its lag since `open` first held it.
  struct Open {
    double since = 0;
    std::optional<std::int64_t> off;
    // What the world held at each look since, the latest last.
    std::deque<std::pair<double, std::int64_t>> held;
  };
  void Tell(std::vector<Disagreement> found, std::map<std::string, Open>& open, double now);
  // Every quantity on the screen is written with its digits grouped, as the one writing of amounts does.
  void LookForBareFigures();
  // And every figure that any label shows on any frame, but those that the game writes in plain digits.
  void LookForBareFiguresAnywhere();
  // A declared figure that changes from frame to frame, as a count that runs up, passes through no value outside the
  // one it ran from and the one it stops at.
  void LookAtCounts(TestServer& server, double now);
  // Every counter beside the things it counts reads as many as are drawn, on every frame.
  void LookBeside(double now);
  // Every figure beside another of its own reads alike, on every frame.
  void LookAlike(double now);

  bool paused = false;
  bool isStill = false;
  // The figures that have read the world while it stood still.
  std::set<std::string> reached;
  double lastLook = -1e9;
  // A disagreement, by its figure, and when it was first seen in the settled stretch.
  std::map<std::string, Open> open;
  std::map<std::string, Open> openUnderBlocker;
  double lastLookUnderBlocker = -1e9;
  // The figures whose disagreement has been told, each once.
  std::set<std::string> told;
  // The labels told of a figure written bare, by either look, each once.
  std::set<std::string> toldBare;
  // The frames looked at, and each declared figure on the screen, by its label and which of its figures, as it runs.
  std::int64_t frame = 0;
  struct Run {
    std::int64_t from = 0, now = 0, lowest = 0, highest = 0;
    std::int64_t changedAt = 0;
    int changes = 0;
    // Whether the world held what the figure showed at one of its changes.
    bool isOfTheWorld = false;
    // The label's path, as it last changed.
    std::string path;
  };
  // Fails a run that passed through a value outside where it began and where it stopped.
  void EndRun(const Run& run);
  double lastCountsLook = -1e9;
  std::map<std::pair<const void*, int>, Run> runs;
  std::set<std::string> toldRuns;
  // The counters beside their things, and the objects that the things are drawn below, by their names.
  std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> besideObjects;
  double lastLookForCounters = -1e9;
  std::set<std::string> toldBeside;
  // The labels of the figures beside each other, by their names, found every look.
  std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> alikeObjects;
  double lastLookForAlike = -1e9;
  std::set<std::string> toldAlike;
};

// A row of a list that stands for one record: a request that a tap on one of its controls sends names that record,
// by `field`, even through the dialogs that ask first; and a screen that the tap opens shows that record.
struct RecordRow {
  // The record of the row that holds the touched object, as `field` names it; none outside such a row, or where the
  // touched control sends nothing of it.
  std::optional<std::int64_t> (*recordOf)(const SceneObject& touched);
  // The request's field that names the record, or a field of many that holds it among them ("message_ids"); "" for a
  // row whose touch only opens a screen.
  const char* field;
  // The record that the screen which the row opens shows, once it is up; none while it is not.
  std::optional<std::int64_t> (*opened)() = nullptr;
};

const std::vector<RecordRow>& AllRecordRows();
bool AddRecordRows(const char* file, std::vector<RecordRow> (*rows)());

// The choice of a picker that a touch lies on: the picker's title and the text of the choice touched; none for a
// touch elsewhere.
struct PickerChoice {
  std::string title;
  std::string text;
};
std::optional<PickerChoice> PickerChoiceAt(const SceneObject& touched);

// A label that shows what the player has chosen for a request to send, as a condition picked from a list or an amount
// counted up: a request that leaves from a touch until the next one and holds the field sends what the label showed
// at that touch, whether the field names a record by its id, a value, or a key of its own.
struct ChosenValue {
  // The label, by the name of its object.
  const char* label;
  // The request's field.
  const char* field;
  // What the request sends for what the label shows, as the request writes it; none where the label, as it lies,
  // shows no choice of that field (a label of its name in another window) or a text that names none.
  std::optional<std::string> (*sends)(const SceneObject& label, std::string_view text);
};

const std::vector<ChosenValue>& AllChosenValues();
bool AddChosenValues(const char* file, std::vector<ChosenValue> (*values)());

// Holds a request that a tap on a row sends, and a screen that it opens, to that row's own record: from a touch in a
// row until the game sends a request of one of the row's fields, a screen that the row opens is up, another row or
// the page outside the windows that the row opens is touched, or the page changes; a picker asked from the row goes
// on with it. A row of a list that no `RecordRow` declares (one of several siblings of one name), or a picker's choice
// that no `RecordRow` declares and no `ChosenValue` label shows, whose touch sends a request naming a record by an id
// fails, so that every such row is held to its record. And every request holds what the `ChosenValue` labels showed
// at the touch that sent it.
class RecordWatch {
 public:
  // Before the frame that takes a touch at `point`.
  void Touched(Vec2 point, TestServer& server);
  // After each frame.
  void Look(TestServer& server);
  // Before a move of the test's own (a page or a popup that it opens, a quit): the requests that it makes are no
  // touch's, so the last touch's row and the choices that it showed end here, once the calls sent so far are looked at.
  void TestMoves(TestServer& server);
  // As the back key is pressed, which touches no row: the page that it leads back to asks for its own records, and a
  // window that it closes lets the errand go. The last touch's row and choices end here too.
  void BackKey(TestServer& server) { TestMoves(server); }

 private:
  struct Expected {
    std::int64_t record = 0;
    const RecordRow* row = nullptr;
  };
  struct Pending {
    std::vector<Expected> expected;
    std::string row;
    std::string page;
    std::size_t calls = 0;
    // What a picker asked from the row chose for it, which a later touch on the same row (its button that sends)
    // carries on.
    std::vector<Expected> picked;
  };
  std::optional<Pending> pending;
  // A touch in a row of a list that no `RecordRow` declares: the request that it sends may name no record of its own.
  struct Undeclared {
    std::string row;
    std::string page;
    std::size_t calls = 0;
    // For a picker's choice, its text, which a `ChosenValue` label showing it declares.
    std::optional<std::string> picked;
  };
  std::optional<Undeclared> undeclared;
  void LookUndeclared(TestServer& server);
  // What the `ChosenValue` labels showed at the last touch, and the requests seen since.
  struct Chosen {
    const ChosenValue* value = nullptr;
    std::string sends;
    std::string label;
    std::string text;
  };
  std::vector<Chosen> chosen;
  std::size_t chosenCalls = 0;
  void LookChosen(TestServer& server);
};

}  // namespace olvane

// Followed by the body of a function that gives a feature's figures of the world. A feature's test folder has one
// file of them, `world_figures.cpp`.
// And its rows that stand for a record.
#define RECORD_ROWS                                                                                     \
  std::vector<RecordRow> RecordRowsOfThisFile();                                                        \
  [[maybe_unused]] const bool areRecordRowsRegistered = AddRecordRows(__FILE__, &RecordRowsOfThisFile); \
  std::vector<RecordRow> RecordRowsOfThisFile()

// And the labels that show what its requests are to send.
#define CHOSEN_VALUES                                                                                         \
  std::vector<ChosenValue> ChosenValuesOfThisFile();                                                          \
  [[maybe_unused]] const bool areChosenValuesRegistered = AddChosenValues(__FILE__, &ChosenValuesOfThisFile); \
  std::vector<ChosenValue> ChosenValuesOfThisFile()

// And its counters that stand beside the things they count.
#define COUNTS_BESIDE                                                                                         \
  std::vector<CountBeside> CountsBesideOfThisFile();                                                          \
  [[maybe_unused]] const bool areCountsBesideRegistered = AddCountsBeside(__FILE__, &CountsBesideOfThisFile); \
  std::vector<CountBeside> CountsBesideOfThisFile()

// And its figures that stand beside others of their own.
#define FIGURES_BESIDE                                                                                           \
  std::vector<FigureBeside> FiguresBesideOfThisFile();                                                           \
  [[maybe_unused]] const bool areFiguresBesideRegistered = AddFiguresBeside(__FILE__, &FiguresBesideOfThisFile); \
  std::vector<FigureBeside> FiguresBesideOfThisFile()

#define WORLD_FIGURES                                                                               \
  std::vector<WorldFigure> FiguresOfThisFile();                                                     \
  [[maybe_unused]] const bool areFiguresRegistered = AddWorldFigures(__FILE__, &FiguresOfThisFile); \
  std::vector<WorldFigure> FiguresOfThisFile()
