#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

// A row of the running battle's log, as the members' acts write them.
server::Row BattleLog(std::int64_t id, std::int64_t createdAt, const char* text) {
  return {{"id", id},
          {"guild_battle_id", 11},
          {"guild_id", 1},
          {"user_id", 5},
          {"kind", 3},
          {"created_at", createdAt},
          {"short_text", "ヒール"},
          {"text", text},
          {"card_id", 10060},
          {"skill_id", 301},
          {"level", 10}};
}

// A moment ten million years before the epoch.
constexpr std::int64_t BEFORE_ANY_DATE = -1'000'000'000'000'000;

// A date that is no date in one row of a screen's list, as a server that garbles one record sends it: the screen,
// reached by the player's taps, opens and shows its rows, the garbled one with no date and the others with theirs.
struct GarbledDate {
  const char* name;
  const char* scenario;
  const char* table;
  const char* column;
  std::pair<const char*, std::int64_t>
      owner;  // the column and id of the player's rows, or his guild's, or its battle's
  std::vector<const char*> taps;
  const char* seen;  // a text of another row of the list, which must show
  // What the row reads for its date: a text, or, where the stand-in's own players count from the date, a moment
  // before any date.
  server::Value garbage = "昨日の\x01ごみ 99:99";
  // The rows that the world gives the list before it is garbled, where it holds none of its own yet.
  void (*arrange)(TestServer&) = nullptr;
  // The label of the garbled row that tells its time, the row named as the list names it by its record's id: it
  // shows nothing, where a moment read as the first there is shows that moment's hour (「9:00」).
  const char* timeLabel = nullptr;
};

void PrintTo(const GarbledDate& date, std::ostream* out) { *out << date.name; }

const GarbledDate GARBLED_DATES[] = {
    {"present", "", "presents", "created_at", {"user_id", 1}, {"menuButton", "PresentButton"}, "氷の魔術師ノーラ"},
    {"message",
     "",
     "user_messages",
     "at",
     {"user_id", 1},
     {"menuButton", "プロフィール"},
     "今夜のバトルもがんばろうね。"},
    {"battle_chat",
     "guild_battle_running",
     "guild_messages",
     "created_at",
     {"guild_id", 1},
     {"battleButtonInBattle", "チャット"},
     "明日の夜の部は全員参加でお願いします。",
     BEFORE_ANY_DATE,
     nullptr,
     "Time"},
    {"battle_log",
     "guild_battle_running",
     "guild_battle_logs",
     "created_at",
     {"guild_battle_id", 11},
     {"battleButtonInBattle"},
     "こむぎのHPを12,345回復！",
     BEFORE_ANY_DATE,
     [](TestServer& server) {
       server.PauseActors();
       const std::int64_t now = server.World().Now();
       server["guild_battle_logs"].Insert(BattleLog(990'002, now - 20, "レイヴンのヒール！しずくのHPを1回復！"));
       server["guild_battle_logs"].Insert(BattleLog(990'001, now - 30, "レイヴンのヒール！こむぎのHPを12,345回復！"));
     },
     "timeLabel"},
};

class GarbageDatesJourney : public JourneyTest, public testing::WithParamInterface<GarbledDate> {
 protected:
  GarbageDatesJourney() : JourneyTest(GetParam().scenario) {}
};

// The object of a battle's row, which its list names for its record so that the newest sorts first.
std::string BattleRowName(std::int64_t id) {
  return Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - id);
}

TEST_P(GarbageDatesJourney, AScreenWithARowOfADateThatIsNoneOpensAndShowsTheOthers) {
  const GarbledDate& date = GetParam();
  if (date.arrange) date.arrange(server);
  std::int64_t garbled = 0;
  for (server::Row& row : server[date.table].Where({{date.owner.first, date.owner.second}})) {
    if (!row["deleted_at"].IsNull()) continue;  // one received is in the history, not the box
    row[date.column] = date.garbage;
    garbled = row.Id();
    break;
  }
  ASSERT_NE(garbled, 0) << "the world holds no row to garble";
  Player& steps = StartGame();
  for (const char* tap : date.taps) steps.Tap(tap).Wait(0.5f);
  player.Wait(1).ScrollTo(date.seen).Sees(date.seen).Shot(std::string("hostile3/garbage_date_") + date.name);
  EXPECT_FALSE(player.CanSee("01/01")) << "a date that is none reads as the first day there is";
  if (!date.timeLabel) return;
  int rows = 0;
  const Ref<SceneObject> row = PageManager::GetCurrentPageObject()->FindDeep(BattleRowName(garbled));
  ASSERT_TRUE(row) << "the garbled row is not shown";
  for (const Ref<Label>& label : row->GetAllInChildren<Label>()) {
    if (label->Object()->Id() != date.timeLabel || !label->Object()->ActiveInHierarchy()) continue;
    ++rows;
    EXPECT_EQ(label->PlainText(), "") << "the time of a row whose moment is no date";
  }
  EXPECT_EQ(rows, 1) << "the garbled row's time";
}

INSTANTIATE_TEST_SUITE_P(Dates, GarbageDatesJourney, testing::ValuesIn(GARBLED_DATES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
