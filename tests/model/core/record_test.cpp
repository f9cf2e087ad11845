#include "model/core/record.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <set>

#include "model/core/answer.h"
#include "model/core/model_loader.h"
#include "model/core/pager.h"
#include "model/core/table.h"
#include "shell/lists/row_feed.h"
#include "tests/support/json_data.h"
#include "tests/support/logged_errors.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"
#include "tests/support/work_time.h"

namespace olvane {

struct TestShelf : Record<TestShelf> {
  std::string Label = "unnamed";
  std::optional<DateTime> OpenedAt;
  float Rate = 0;
  Many<struct TestBook> TestBooks;
  One<struct TestBook> FirstBook;
};

struct TestBook : Record<TestBook> {
  OptionalId TestShelfId;
  int Pages = 0;
  One<struct TestShelf> TestShelf;
};

struct TestOtherShelf : Record<TestOtherShelf, TestShelf> {
  struct Note : Record<Note> {
    std::string Text;
  };

  int Distance = 0;
  RecList<Note> Notes;
  std::optional<std::vector<int>> Ids;
  std::array<int, 12> hp{};
  int total = 0;

  void SetParts(const std::vector<int>& parts) { total = parts.at(0) + parts.at(1); }
};

TABLE(TestShelf, "test_shelves", COLUMNS(Id, Label, OpenedAt, Rate), LINK_BY(TestBooks, TestShelfId),
      LINK_BY(FirstBook, TestShelfId));
TABLE(TestBook, "test_books", COLUMNS(Id, TestShelfId, Pages), LINK(TestShelf, TestShelfId));
RECORD(TestOtherShelf::Note, COLUMNS(Text));
RECORD(TestOtherShelf, COLUMN(Distance, "km"), EXTRAS(Notes, Ids), SLOTS(hp, "Hp{}"), SETTER("parts", SetParts));

// What a crate holds, in counts; a list of crates names each once.
struct TestCrate : Record<TestCrate> {
  int Apples = 0;
  std::optional<std::int64_t> Pears;
  OptionalId ListKey() const override { return Id; }
};

// A fruit drawn: a list of draws may hold one fruit twice.
struct TestFruit : Record<TestFruit> {};

// A shelf of crates, whose answer lists them.
struct TestCrateShelf : Record<TestCrateShelf> {
  Many<struct TestCrate> TestCrates;
};

TABLE(TestCrate, "test_crates", COLUMNS(Id), COUNTS(Apples, Pears));
RECORD(TestFruit, COLUMNS(Id));
RECORD(TestCrateShelf, COLUMNS(Id), LINK_BY(TestCrates, Id));

// A time that opens, of a moment that may come unreadable.
struct TestSeason : Record<TestSeason> {
  DateTime StartAt;
};
RECORD(TestSeason, MOMENTS(StartAt));

// A record as large as any, so that a table of a few thousand rows fills the room that records have.
struct TestVolume : Record<TestVolume> {
  std::array<char, 64 << 10> text{};
};
TABLE(TestVolume, "test_volumes", COLUMNS(Id));

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

void LoadLibrary() {
  LoadTable("test_shelves", {{"id", "label"}, {0, "zero"}, {1, "one"}, {2, "two"}});
  LoadTable("test_books", {{"id", "test_shelf_id", "pages"}, {10, 1, 5}, {11, nullptr, 6}, {12, 1, 7}, {13, 9, 8}});
}

TEST(Record, EveryQueryWorksBeforeAnyDataArrives) {
  EXPECT_FALSE(TestBook::Find(1));
  EXPECT_FALSE(TestBook::First());
  EXPECT_FALSE(TestBook::Last());
  EXPECT_THAT(TestBook::All(), IsEmpty());
}

TEST(Record, NullCellsKeepTheDefaultAndUnknownColumnsAreIgnored) {
  TestShelf::Reload(JsonData(R"([4, "id", "colour", "label", "opened_at",
                                 1, "red", "\u0000", "\u0000",  2, "red", "", 0])")
                        .To2DArray());
  EXPECT_EQ(TestShelf::Find(1)->ToString(), "[TestShelf: Id=1, Label=unnamed, OpenedAt=, Rate=0]");
  EXPECT_EQ(TestShelf::Find(2)->ToString(), "[TestShelf: Id=2, Label=, OpenedAt=1970/01/01 9:00:00, Rate=0]");
}

TEST(Record, RowsBecomeRecordsOnlyWhenReached) {
  LoadLibrary();
  EXPECT_EQ(TestBook::Models().CreatedCount(), 0);
  EXPECT_EQ(TestBook::Find(11)->Pages, 6);
  EXPECT_EQ(TestBook::Models().CreatedCount(), 2);
  EXPECT_EQ(TestBook::Last()->Id, 13);
  EXPECT_EQ(TestBook::Find(12)->Pages, 7);
  EXPECT_FALSE(TestBook::Find(99));
  EXPECT_FALSE(TestBook::Find(std::nullopt));
  EXPECT_THAT(Ids(TestBook::Where([](const TestBook& book) { return book.Pages > 6; })), ElementsAre(12, 13));
  EXPECT_EQ(TestBook::First([](const auto& book) { return book->Pages > 5; })->Id, 11);
}

TEST(Record, FindsEveryIdOfALargeTableAndTheFirstRowOfARepeatedOne) {
  std::vector<Data> cells = {2, "id", "pages"};
  constexpr std::int64_t COUNT = 3000;
  constexpr std::int64_t STEP = std::int64_t{1} << 32;  // ids alike in their low bits
  for (std::int64_t row = 0; row < COUNT; ++row) cells.insert(cells.end(), {(row - COUNT / 2) * STEP, row});
  cells.insert(cells.end(), {7 * STEP, -1});
  TestBook::Reload(Data::Array(cells).To2DArray());
  EXPECT_EQ(TestBook::Find(7 * STEP)->Pages, COUNT / 2 + 7);
  EXPECT_FALSE(TestBook::Find(1));
  for (std::int64_t row = COUNT - 1; row >= 0; --row) {
    if (row != COUNT / 2 + 7) ASSERT_EQ(TestBook::Find((row - COUNT / 2) * STEP)->Pages, row);
  }
  EXPECT_EQ(TestBook::Find(7 * STEP)->Pages, COUNT / 2 + 7) << "the last row, which names it again, is passed over";
  EXPECT_EQ(TestBook::Models().Count(), COUNT);
}

// The records of all the tables take at most their room: a table gets a record for each of the rows that fit in what is
// left of it, at the bound, and a row past it gets none.
TEST(Record, ATableGetsRecordsForTheRowsThatFitTheRoomLeftAndNoMore) {
  TestVolume::Reload({});
  const std::size_t each = sizeof(TestVolume) + RecordTable::BYTES_BESIDE_A_RECORD;
  const int fitting = static_cast<int>((RecordTable::MOST_RECORD_BYTES - RecordTable::RecordBytesTaken()) / each);
  ASSERT_GT(fitting, 1000);
  for (const int rows : {fitting, fitting + 1}) {
    std::vector<Data> cells = {1, "id"};
    for (int row = 1; row <= rows; ++row) cells.emplace_back(row);
    TestVolume::Reload({});
    TestVolume::Reload(Data::Array(cells).To2DArray());
    EXPECT_EQ(TestVolume::Models().Count(), fitting) << rows;
    EXPECT_TRUE(TestVolume::Find(fitting)) << rows;
    EXPECT_FALSE(TestVolume::Find(fitting + 1)) << rows;
  }
  TestVolume::Reload({});
}

// Ids that the server chose to meet on one slot: multiples of the inverse of a Fibonacci hash's multiplier, and keys
// that are all multiples of the number of buckets that a plain hash map has for so many. A table of them is made,
// found and grouped as quickly as one whose ids count up; it took a hundred times as long and more.
TEST(Record, IdsChosenToMeetOnOneSlotTakeNoLongerThanIdsThatCountUp) {
  constexpr std::int64_t COUNT = 65536;
  constexpr std::uint64_t INVERSE_OF_GOLDEN = 0xF1DE83E19937733D;  // times 0x9E3779B97F4A7C15 is 1
  constexpr std::int64_t BUCKETS = 85229;
  const auto secondsFor = [](auto idOf, auto shelfOf) {
    std::vector<Data> cells = {3, "id", "test_shelf_id", "pages"};
    for (std::int64_t row = 1; row <= COUNT; ++row) cells.insert(cells.end(), {idOf(row), shelfOf(row), row});
    const auto start = ThreadWorkTime();
    TestBook::Reload(Data::Array(cells).To2DArray());
    LoadTable("test_shelves", {{"id"}, {shelfOf(COUNT)}});
    for (std::int64_t row = 1; row <= COUNT; ++row) EXPECT_EQ(TestBook::Find(idOf(row))->Pages, row);
    EXPECT_THAT(Ids(TestShelf::Find(shelfOf(COUNT))->TestBooks()), ElementsAre(idOf(COUNT)));
    return std::chrono::duration<double>(ThreadWorkTime() - start).count();
  };
  const double countingUp = secondsFor([](std::int64_t row) { return row; }, [](std::int64_t row) { return row; });
  const double chosen = secondsFor(
      [](std::int64_t row) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(row) * INVERSE_OF_GOLDEN); },
      [](std::int64_t row) { return row * BUCKETS; });
  EXPECT_LT(chosen, 4 * countingUp + 0.1) << "counting up took " << countingUp << " s";
}

// The records of all tables share a room of 256 MiB: a table that lists more rows than fit keeps its first ones, and
// one that goes gives its room back. A row is a few bytes of an answer and its record hundreds, so that an answer of
// 4 MB that listed a million ids made 500 MB of records (checked build).
TEST(Record, TheTablesKeepNoMoreRowsThanTheirRecordsHaveRoomFor) {
  constexpr int COUNT = 2'000'000;
  std::vector<Data> cells = {1, "id"};
  for (int row = 1; row <= COUNT; ++row) cells.push_back(row);
  const DataGrid ids = Data::Array(cells).To2DArray();
  const auto fitting = [](std::size_t recordBytes) { return static_cast<int>((256 << 20) / (recordBytes + 96)); };
  const auto isAbout = [](int count, int fitting) { return count <= fitting && count > fitting * 9 / 10; };
  TestBook::Reload(ids);
  EXPECT_PRED2(isAbout, TestBook::Models().Count(), fitting(sizeof(TestBook)));
  TestShelf::Reload(ids);
  EXPECT_LT(TestShelf::Models().Count(), COUNT / 100) << "the books took the room";
  LoadTable("test_books", {{"id"}, {1}});
  TestShelf::Reload(ids);
  EXPECT_PRED2(isAbout, TestShelf::Models().Count(), fitting(sizeof(TestShelf)));
  EXPECT_EQ(TestShelf::Find(7)->Id, 7);
}

// A cell that its field cannot hold, a text where a number goes or a figure past the field's range, leaves that field
// as a new record has it; the rest of its row and of its table read as they stand, before it and after it.
TEST(Record, ABadCellLeavesItsFieldUnsetAndTheRestOfTheTableReadable) {
  LoadTable("test_books", {{"id", "test_shelf_id", "pages"},
                           {1, 7, 5},
                           {2, 7, "many"},
                           {3, 7, std::int64_t{1} << 40},
                           {4, 7, -(std::int64_t{1} << 31) - 1},
                           {5, 7, std::int64_t{1} << 31},
                           {6, 7, (std::int64_t{1} << 31) - 1}});
  for (const std::int64_t id : {2, 3, 4, 5}) {
    ASSERT_TRUE(TestBook::Find(id)) << id;
    EXPECT_EQ(TestBook::Find(id)->Pages, 0) << id;
    EXPECT_EQ(TestBook::Find(id)->TestShelfId, 7) << id;
  }
  EXPECT_EQ(TestBook::Find(1)->Pages, 5);
  EXPECT_EQ(TestBook::Find(6)->Pages, 2147483647);
  EXPECT_EQ(TestBook::All().size(), 6u);
  EXPECT_EQ(TestBook::AllBy("TestShelfId", 7).size(), 6u);
  EXPECT_EQ(TestBook::Where([](const TestBook& book) { return book.Pages > 0; }).size(), 2u);
}

TEST(Record, LinksResolveInTheCurrentTablesWhileOldRecordsKeepTheirValues) {
  LoadLibrary();
  const Rec<TestShelf> shelf = TestShelf::Find(1);
  const Rec<TestBook> book = shelf->FirstBook();
  EXPECT_THAT(Ids(shelf->TestBooks()), ElementsAre(10, 12));
  EXPECT_THAT(TestShelf::Find(0)->TestBooks(), IsEmpty()) << "an unset key matches no id, not even 0";
  EXPECT_FALSE(TestBook::Find(13)->TestShelf());

  const Models<TestShelf> before = TestShelf::Models();
  LoadTable("test_shelves", {{"id", "label"}, {1, "renamed"}});
  EXPECT_EQ(shelf->Label, "one");
  EXPECT_EQ(book->TestShelf()->Label, "renamed");
  EXPECT_EQ(book->TestShelf(), shelf);
  EXPECT_EQ(before.Find(2)->Label, "two");
}

TEST(Record, AnAnswerFillsInheritedColumnsNestedRecordsSlotsAndSetters) {
  const auto shelf = JsonData(R"({"id": 1, "Label": null, "rate": 0.5, "km": 3, "notes": [{"text": "a"}, {"text": "b"}],
                                  "hp0": 7, "hp11": 8, "hp12": 9, "parts": [1, 2], "unknown": {}})")
                         .As<TestOtherShelf>();
  EXPECT_EQ(shelf->ToString(), "[TestOtherShelf: Id=1, Label=unnamed, OpenedAt=, Rate=0.5, Distance=3]");
  EXPECT_EQ(shelf->Notes.at(1)->Text, "b");
  EXPECT_NE(shelf->Notes.at(0), shelf->Notes.at(1)) << "records without an id equal only themselves";
  EXPECT_EQ(shelf->Ids, std::nullopt);
  EXPECT_EQ(shelf->hp.front(), 7);
  EXPECT_EQ(shelf->hp.back(), 8);
  EXPECT_EQ(shelf->total, 3);

  LoadLibrary();
  EXPECT_FALSE(shelf == TestShelf::Find(1)) << "another class";
  EXPECT_FALSE(Data().As<TestShelf>());
  EXPECT_THAT([] { Data(1).As<TestShelf>(); }, ThrowsMessage<DataError>(HasSubstr("\"1\"をTestShelfに変換")));
}

// A screen takes an answer whole: the envelope is passed by, an empty answer gives the defaults, and a value of another
// type fails the read as its key's read did, the mistyped shapes of a spoiled answer included.
TEST(Record, AnAnswerIsReadWholeAndAMistypedValueFailsTheRead) {
  const auto read = [](const char* json) { return AnswerOf<TestOtherShelf>(JsonData(json)); };
  EXPECT_EQ(read(R"({"_now": 5, "km": 3, "notes": [{"text": "a"}]})")->Distance, 3);
  EXPECT_EQ(AnswerOf<TestOtherShelf>(Data())->Distance, 0) << "never null";
  EXPECT_EQ(read("{}")->Notes.size(), 0u);
  for (const char* spoiled : {R"({"km": {"wrong": 1}})", R"({"notes": "wrong"})", R"({"notes": ["wrong"]})"}) {
    EXPECT_THROW(read(spoiled), DataError) << spoiled;
  }
}

// A figure past what its field holds leaves that field unset, in the answer's own columns and in the records it holds,
// whether they come as a nested record, a link or a list; the rest reads as it was sent, and the read warns once. A
// figure at the bound is read.
TEST(Record, AFigureOfAnAnswerPastWhatItsFieldHoldsLeavesTheFieldUnsetAndTheRestReadAsSent) {
  constexpr std::int64_t MOST = 2147483647;
  const auto warnings = [] {
    return std::ranges::count_if(LoggedLines(), [](const std::string& line) {
      return line.find("that it cannot hold, left unset") != line.npos;
    });
  };
  for (const std::int64_t figure : {MOST, -MOST - 1, MOST + 1, -MOST - 2, std::numeric_limits<std::int64_t>::max()}) {
    const bool fits = figure >= -MOST - 1 && figure <= MOST;
    const Data answer = Data::Map({{"km", figure},
                                   {"label", "kept"},
                                   {"hp0", figure},
                                   {"hp1", 4},
                                   {"ids", Data::Array({1, figure})},
                                   {"notes", Data::Array({Data::Map({{"text", "a"}})})}});
    const auto before = warnings();
    const Rec<TestOtherShelf> shelf = AnswerOf<TestOtherShelf>(answer);
    EXPECT_EQ(shelf->Distance, fits ? figure : 0) << figure;
    EXPECT_EQ(shelf->hp[0], fits ? figure : 0) << figure;
    EXPECT_EQ(shelf->Ids, fits ? std::optional(std::vector<int>{1, static_cast<int>(figure)}) : std::nullopt) << figure;
    EXPECT_EQ(shelf->Label, "kept");
    EXPECT_EQ(shelf->hp[1], 4);
    EXPECT_EQ(shelf->Notes.size(), 1u);
    EXPECT_EQ(warnings() - before, fits ? 0 : 1) << figure;

    const Data books = Data::Array({Data::Map({{"id", 1}, {"pages", figure}}), Data::Map({{"id", 2}, {"pages", 3}})});
    const Rec<TestShelf> shelved = AnswerOf<TestShelf>(
        Data::Map({{"id", 5}, {"rate", fits ? 0.5 : 1e39}, {"opened_at", fits ? 0.0 : 1e300}, {"test_books", books}}));
    ASSERT_EQ(shelved->TestBooks().size(), 2u);
    EXPECT_EQ(shelved->TestBooks()[0]->Pages, fits ? figure : 0) << figure;
    EXPECT_EQ(shelved->TestBooks()[1]->Pages, 3);
    EXPECT_EQ(shelved->Rate, fits ? 0.5f : 0) << "a float's range";
    // A date past the last one is held to it, so that it still comes after every other.
    EXPECT_EQ(shelved->OpenedAt, fits ? Data(0).ToDateTime() : DateTime::MaxValue()) << "a date's range";
    EXPECT_EQ(books.AsList<TestBook>().front()->Pages, fits ? figure : 0);
  }
}

// A date field's text that is no date, as a server that garbles one record sends it, leaves that field unset (a moment
// reads as one that cannot be read) and the rest as it was sent, with one warning; a push, held strict, fails whole.
TEST(Record, ADateOfAnAnswerThatIsNoDateLeavesTheFieldUnsetAndTheRestReadAsSent) {
  const auto warnings = [] {
    return std::ranges::count_if(LoggedLines(), [](const std::string& line) {
      return line.find("that it cannot hold, left unset") != line.npos;
    });
  };
  for (const char* text : {"昨日の\x01ごみ 99:99", "ごみ", ""}) {
    const Data answer = Data::Map({{"id", 5},
                                   {"label", "kept"},
                                   {"opened_at", text},
                                   {"test_books", Data::Array({Data::Map({{"id", 1}, {"pages", 3}})})}});
    const auto before = warnings();
    const Rec<TestShelf> shelf = AnswerOf<TestShelf>(answer);
    EXPECT_EQ(shelf->OpenedAt, std::nullopt) << text;
    EXPECT_EQ(shelf->Label, "kept") << text;
    ASSERT_EQ(shelf->TestBooks().size(), 1u) << text;
    EXPECT_EQ(shelf->TestBooks()[0]->Pages, 3) << text;
    EXPECT_EQ(warnings() - before, 1) << text;
    EXPECT_EQ(AnswerOf<TestSeason>(Data::Map({{"start_at", text}}))->StartAt, Term::UNREADABLE) << text;

    const StrictFigures push;
    EXPECT_THROW(AnswerOf<TestShelf>(answer), DataError) << text;
  }
  EXPECT_EQ(AnswerOf<TestShelf>(Data::Map({{"opened_at", "2024/06/12 10:00:00"}}))->OpenedAt,
            DateTime(2024, 6, 12, 10, 0, 0));
}

// A count below none reads as none, and one past what its field holds as the most it holds, from a table's cell and
// from an answer alike, where a plain figure past its field is left unset; a count of another kind still fails the
// read.
TEST(Record, ACountIsHeldBetweenNoneAndTheMostItsFieldHolds) {
  constexpr std::int64_t MOST = 2147483647;
  constexpr std::int64_t LONGEST = std::numeric_limits<std::int64_t>::max();
  const std::vector<std::tuple<Data, int, std::int64_t>> cases{{-3, 0, 0},
                                                               {0, 0, 0},
                                                               {12, 12, 12},
                                                               {MOST, MOST, MOST},
                                                               {MOST + 1, MOST, MOST + 1},
                                                               {9'999'999'999, MOST, 9'999'999'999},
                                                               {LONGEST, MOST, LONGEST},
                                                               {1e300, MOST, LONGEST},
                                                               {-1e300, 0, 0},
                                                               {"7", 7, 7}};
  LoadTable("test_crates", {{"id", "apples", "pears"},
                            {1, -3, -3},
                            {2, 0, 0},
                            {3, 12, 12},
                            {4, MOST, MOST},
                            {5, MOST + 1, MOST + 1},
                            {6, 9'999'999'999, 9'999'999'999},
                            {7, LONGEST, LONGEST},
                            {8, 1e300, 1e300},
                            {9, -1e300, -1e300},
                            {10, "7", "7"}});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [sent, apples, pears] = cases[i];
    const Rec<TestCrate> answered = AnswerOf<TestCrate>(Data::Map({{"apples", sent}, {"pears", sent}}));
    for (const Rec<TestCrate>& crate : {TestCrate::Find(static_cast<std::int64_t>(i) + 1), answered}) {
      ASSERT_TRUE(crate) << sent.ToString();
      EXPECT_EQ(crate->Apples, apples) << sent.ToString();
      EXPECT_EQ(crate->Pears, pears) << sent.ToString();
    }
  }
  EXPECT_THROW(AnswerOf<TestCrate>(Data::Map({{"apples", "many"}})), DataError);
}

// Every record's figure of what is held or given (its `Amount`, and the presents waiting) is such a count: a present of
// -3 gold, or of more than the game counts, reads as none or as the most, never as a figure a screen would show whole.
TEST(Record, EveryAmountOfTheGameIsHeldAsACount) {
  int amounts = 0;
  std::vector<std::string> plain;
  for (const RecordType* type : RecordType::All()) {
    const std::shared_ptr<IModel> blank = type->Create();
    if (!blank) continue;
    for (const auto& property : type->Properties()) {
      const std::string_view name = property.name;
      if (property.role != olvane::RecordProperty::Role::Column || (name != "Amount" && name != "PresentsCount"))
        continue;
      ++amounts;
      const std::shared_ptr<IModel> record = type->Create();
      const void* column = reinterpret_cast<const char*>(record.get()) + property.offset;
      RecordType::Set(*record, property, Data(-3));
      const std::string belowNone = property.codec->print(column);
      RecordType::Set(*record, property, Data(9'999'999'999'999'999'999.0));
      const std::string pastTheMost = property.codec->print(column);
      if (belowNone != "0" || pastTheMost == "0") {
        plain.push_back(std::string(type->Name()) + "." + property.name + " reads " + belowNone + " and " +
                        pastTheMost);
      }
    }
  }
  EXPECT_GE(amounts, 35) << "the records that count what is held or given";
  EXPECT_THAT(plain, IsEmpty());
}

// A list from outside whose rows each stand for one thing names each once, where it first came, read as a list, a page,
// a feed of rows or a link, and the log says so once; a list of draws keeps what was drawn twice.
TEST(Record, AListOfThingsNamesEachOnceAndAListOfDrawsKeepsWhatCameTwice) {
  const Data crates = Data::Array({Data::Map({{"id", 5}, {"apples", 1}}), Data::Map({{"id", 6}}),
                                   Data::Map({{"id", 5}, {"apples", 9}}), Data::Map({{"id", 7}})});
  const auto ids = [](const auto& list) {
    std::vector<std::int64_t> read;
    for (const auto& record : list) read.push_back(record->Id);
    return read;
  };
  const std::vector<std::int64_t> once{5, 6, 7};
  EXPECT_EQ(ids(crates.AsList<TestCrate>()), once);
  EXPECT_EQ(crates.AsList<TestCrate>().front()->Apples, 1) << "the row that came first";
  EXPECT_EQ(ids(Data::Map({{"list", crates}}).As<Pager<TestCrate>>().List), once);
  EXPECT_EQ(ids(RowFeed::First<TestCrate>(crates, 10, "The crates")), once);
  EXPECT_EQ(ids(Data::Map({{"id", 1}, {"test_crates", crates}}).As<TestCrateShelf>()->TestCrates()), once);
  EXPECT_EQ(ids(crates.AsList<TestFruit>()), (std::vector<std::int64_t>{5, 6, 5, 7}));
  EXPECT_EQ(std::ranges::count_if(
                LoggedLines(),
                [](const std::string& line) { return line.find("A list of TestCrate names 5 twice") != line.npos; }),
            1);
}

// A table names each record once too, where its first row named it, however its rows are found; one whose ids do not
// count up but name each once keeps every row, in its order.
TEST(Record, ATableNamingARecordTwiceHoldsItOnce) {
  LoadTable("test_books",
            {{"id", "test_shelf_id", "pages"}, {5, 1, 1}, {6, 1, 2}, {5, 1, 9}, {7, 2, 3}, {6, 2, 4}, {8, 1, 5}});
  const auto ids = [](const auto& list) {
    std::vector<std::int64_t> read;
    for (const auto& record : list) read.push_back(record->Id);
    return read;
  };
  EXPECT_EQ(TestBook::Find(6)->Pages, 2) << "found before the rest is made";
  EXPECT_EQ(ids(TestBook::Models().ToList()), (std::vector<std::int64_t>{5, 6, 7, 8}));
  EXPECT_EQ(TestBook::Find(5)->Pages, 1);
  EXPECT_EQ(TestBook::Models().Count(), 4);
  EXPECT_EQ(ids(TestBook::Where([](const TestBook& book) { return book.TestShelfId == 1; })),
            (std::vector<std::int64_t>{5, 6, 8}));
  EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                  [](const std::string& line) {
                                    return line.find("The table test_books names 2 of its rows' ids again") !=
                                           line.npos;
                                  }),
            1);
  LoadTable("test_books", {{"id", "pages"}, {7, 1}, {5, 2}, {6, 3}});
  EXPECT_EQ(ids(TestBook::Models().ToList()), (std::vector<std::int64_t>{7, 5, 6}));
  // A repeat on the very next row is a repeat too, though the ids never go down.
  LoadTable("test_books", {{"id", "pages"}, {5, 1}, {5, 2}, {6, 3}});
  EXPECT_EQ(ids(TestBook::Models().ToList()), (std::vector<std::int64_t>{5, 6}));
  EXPECT_EQ(TestBook::Find(5)->Pages, 1);
}

// Each record of a list is made on the frame that reads it: a list from outside, whether read as a list, a nested
// record's or a link's, makes records up to its bound and is refused one past it.
TEST(Record, AListFromAnAnswerMakesRecordsUpToItsBoundAndIsRefusedOnePast) {
  for (const int length : {MOST_LISTED, MOST_LISTED + 1}) {
    const Data list = Data::Array(std::vector<Data>(length, Data::Map({{"id", 1}})));
    const std::vector<std::function<std::size_t()>> reads = {
        [&] { return list.AsList<TestBook>().size(); },
        [&] { return Data::Map({{"notes", list}}).As<TestOtherShelf>()->Notes.size(); },
        [&] { return Data::Map({{"id", 1}, {"test_books", list}}).As<TestShelf>()->TestBooks().size(); }};
    for (const auto& read : reads) {
      if (length <= MOST_LISTED) {
        EXPECT_EQ(read(), std::size_t(length));
      } else {
        EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr("longer than any list"))) << length;
      }
    }
  }
}

TEST(Record, AnAssignedLinkWinsOverTheTableAndLeadsBackWeakly) {
  LoadLibrary();
  auto shelf = JsonData(R"({"id": 1, "label": "sent", "test_books": [{"id": 50}]})").As<TestOtherShelf>();
  ASSERT_THAT(Ids(shelf->TestBooks()), ElementsAre(50));
  const Rec<TestBook> book = shelf->TestBooks().front();
  EXPECT_EQ(book->TestShelf()->Label, "sent");
  shelf = nullptr;
  EXPECT_FALSE(book->TestShelf());
  EXPECT_THAT(JsonData(R"({"id": 1, "test_books": []})").As<TestShelf>()->TestBooks(), IsEmpty());
}

TEST(Record, MakingOrChangingARecordLeavesSharedOnesAlone) {
  LoadLibrary();
  const auto made = TestShelf::Make([](TestShelf& shelf) {
    shelf.Label = "made";
    shelf.TestBooks = {TestBook::Find(10)};
  });
  const auto changed = made->With([](TestShelf& shelf) { shelf.Label = "changed"; });
  EXPECT_EQ(changed->TestBooks().at(0)->TestShelf()->Label, "changed");
  EXPECT_EQ(made->TestBooks().at(0)->TestShelf()->Label, "made");
  EXPECT_EQ(TestBook::Find(10)->TestShelf()->Label, "one");
}

// A link names its columns as texts, so this is where a slip in any record's list shows.
TEST(Record, EveryClassOfTheGameIsDescribedSoundly) {
  std::set<std::string_view> tables;
  for (const RecordType* type : RecordType::All()) {
    if (!type->TableName().empty()) {
      EXPECT_TRUE(tables.insert(type->TableName()).second) << type->TableName();
      EXPECT_TRUE(type->GetProperty("Id")) << type->Name() << " does not list Id";
      EXPECT_NO_THROW(type->Create());
    }
    for (const auto& property : type->Properties()) {
      const LinkRule& link = property.link;
      if (link.ownColumn) EXPECT_NO_THROW(type->Column(link.ownColumn));
      if (link.targetColumn && link.target->type) EXPECT_NO_THROW(link.target->type->Column(link.targetColumn));
      EXPECT_FALSE(link.many && link.ownColumn && !link.targetColumn) << type->Name() << "." << property.name;
    }
  }
}

}  // namespace
}  // namespace olvane
