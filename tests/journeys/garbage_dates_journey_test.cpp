#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/journey_test.h"

namespace olvane {
namespace {

// A date that is no date in one row of a screen's list, as a server that garbles one record sends it: the screen,
// reached by the player's taps, opens and shows its rows, the garbled one with no date and the others with theirs.
struct GarbledDate {
  const char* name;
  const char* table;
  const char* column;
  const char* owner;  // the column that names the player's or his guild's row
  std::vector<const char*> taps;
  const char* seen;  // a text of another row of the list, which must show
};

void PrintTo(const GarbledDate& date, std::ostream* out) { *out << date.name; }

const GarbledDate GARBLED_DATES[] = {
    {"present", "presents", "created_at", "user_id", {"menuButton", "PresentButton"}, "氷の魔術師ノーラ"},
    {"message", "user_messages", "at", "user_id", {"menuButton", "プロフィール"}, "今夜のバトルもがんばろうね。"},
};

class GarbageDatesJourney : public JourneyTest, public testing::WithParamInterface<GarbledDate> {};

TEST_P(GarbageDatesJourney, AScreenWithARowOfADateThatIsNoneOpensAndShowsTheOthers) {
  const GarbledDate& date = GetParam();
  for (server::Row& row : server[date.table].Where({{date.owner, 1}})) {
    if (!row["deleted_at"].IsNull()) continue;  // one received is in the history, not the box
    row[date.column] = "昨日の\x01ごみ 99:99";
    break;
  }
  Player& steps = StartGame();
  for (const char* tap : date.taps) steps.Tap(tap).Wait(0.5f);
  player.Wait(1).ScrollTo(date.seen).Sees(date.seen).Shot(std::string("hostile3/garbage_date_") + date.name);
  EXPECT_FALSE(player.CanSee("01/01")) << "a date that is none reads as the first day there is";
}

INSTANTIATE_TEST_SUITE_P(Dates, GarbageDatesJourney, testing::ValuesIn(GARBLED_DATES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
