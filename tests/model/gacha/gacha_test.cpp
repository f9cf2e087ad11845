/*
 * Feeds small answers and tables to the gacha models and checks what they derive: the gacha on
 * show, the bundle to load, the units drawn, and the state of each board variant. Most tests parse
 * JSON through JsonData, either with setParseData on an existing object or with As for a new
 * record, and then ask that object questions. Ids in an answer are looked up in the loaded tables,
 * so a test loads those rows before it asks. The roulette tests build their boards directly from a
 * string of letters.
 */
#include "model/gacha/gacha.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/gacha/duel_gacha_param.h"
#include "model/gacha/gacha_dart_param.h"
#include "model/gacha/gacha_data.h"
#include "model/gacha/gacha_scratch_param.h"
#include "model/gacha/gacha_stamp_param.h"
#include "model/gacha/gacha_treasure_param.h"
#include "model/gacha/magical_gacha_param.h"
#include "model/gacha/roulette_talk.h"
#include "model/units/iunit.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// Row 1 starts exactly now, row 2 ends exactly now and row 3 has no end, so none of them is open.
// Rows 5 and 4 both are, and the one that comes first in the table wins, not the lower id.
TEST(GachaModel, AFeaturedGachaNeedsBothEndsAndIncludesNeither) {
  const DateTime now(2024, 6, 12);
  const ManualWallClock clock(now);
  const Data before = Cell(now.AddDays(-1));
  const Data after = Cell(now.AddDays(1));
  LoadTable("gachas", {{"id", "has_collabo", "start_at", "end_at"},
                       {1, true, Cell(now), after},
                       {2, true, before, Cell(now)},
                       {3, true, before, nullptr},
                       {5, true, before, after},
                       {4, true, before, after}});
  EXPECT_EQ(Gacha::GetCollaboGacha()->Id, 5);
  EXPECT_FALSE(Gacha::GetAnniversaryGacha());
}

TEST(GachaModel, TheFirstVariantChoosesTheBundle) {
  // The first case shows that ur_ticket does not stand in the way of dart_gacha, and that a
  // variant's bundle goes before the background's file name. A variant that is null counts as not
  // there, as the second case shows with panel_gacha.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ur_ticket": {}, "dart_gacha": {}, "bg": {"file_name": "x"}})", "gacha/gacha_darts"},
      {R"({"panel_gacha": null, "stamp_gacha": {}})", "gacha/gacha_stamp"},
      {R"({"collabo_scratch_gacha": {}, "asset": {"file_name": "moon"}})", "gacha/moon"},
      {R"({"bg": {"file_name": "summer"}})", "gacha/summer"},
      {R"({"bg": {}})", "none"},
  };
  for (const auto& [answer, asset] : cases) {
    EXPECT_EQ(GachaData(JsonData(answer)).SpecialAssetName().value_or("none"), asset);
  }
}

TEST(GachaModel, LotsRepeatTheirUnits) {
  LoadTable("cards", {{"id"}, {1}, {2}});
  const Data answer =
      JsonData(R"({"lots": [{"unit_id": 2, "amount": 2}, {"unit_id": 9, "amount": 1}, {"unit_id": 1, "amount": 1}]})");
  // Unit 9 has no card and is left out without a gap; the others keep the order of the answer.
  EXPECT_THAT(Seq::Select(GachaNormalLotsParam::UnitsOf(answer), &IUnit::Id), ElementsAre(2, 2, 1));

  // A draw shows no more units than its carousel has places, whatever amounts an answer claims.
  const Data claimed = JsonData(R"({"lots": [{"unit_id": 1, "amount": 3}, {"unit_id": 2, "amount": 1000000}]})");
  // The limit cuts the list as a whole, not each lot: the three of unit 1 stay in front, and unit
  // 2 fills the places that are left.
  const RecList<IUnit> units = GachaNormalLotsParam::UnitsOf(claimed);
  ASSERT_EQ(std::ssize(units), GachaNormalLotsParam::MAX_UNITS);
  EXPECT_EQ(units.front()->Id, 1);
  EXPECT_EQ(units.back()->Id, 2);
}

TEST(GachaModel, ReadsTheBoardVariants) {
  // All variants sit side by side in one answer, and each param object picks out its own part. The
  // cells of all_sheet are strings that hold JSON themselves, so they are parsed a second time.
  const Data answer = JsonData(R"({
    "panel_gacha": {"hit_mum": 4, "all_sheet": [["{\"item_id\": 21, \"rare\": 3}", "broken"]]},
    "collabo_scratch_gacha": {"has_point": 5, "sheet": {"get_points": [10, 20]}},
    "dart_gacha": {"stock_effect_ids": [3, 7], "board_effects": [{"effect_id": 7}]},
    "stamp_gacha": {"current_step": 3, "rewards": [{"step": 5}, {"step": 2}, {"step": 3, "item_id": 21}, {"step": 1}]}})");

  GachaTreasureParam treasure;
  treasure.setParseData(answer);
  // The unreadable cell keeps its place as a blank entry with rare 0, so that the positions of the
  // other cells do not shift.
  EXPECT_THAT(Seq::Select(treasure.Sheet1, &GachaTreasureSheetParam::rare), ElementsAre(3, 0));
  EXPECT_EQ(treasure.Sheet1.at(0).item_id, 21);
  EXPECT_TRUE(treasure.Sheet2.empty());
  EXPECT_FALSE(treasure.Openeds);

  // A cell is read up to its bound, whatever it pads; past it, or nested a level a byte, it names no prize.
  const std::string cell = R"({"item_id": 21, "rare": 3})";
  // The cell's text is 26 characters long, so 998 spaces fill it up to 1024. Blanks after the
  // value are valid JSON, which leaves the length as the one difference between the first two
  // cells.
  Data board = Data::Map({{"all_sheet", Data::Array({Data::Array({
                                            Data(cell + std::string(1024 - cell.size(), ' ')),
                                            Data(cell + std::string(1025 - cell.size(), ' ')),
                                            Data(std::string(1 << 20, '[')),
                                        })})}});
  treasure.setParseData(Data::Map({{"panel_gacha", board}}));
  // Three entries, not five: parsing again replaces the sheet of the earlier answer.
  EXPECT_THAT(Seq::Select(treasure.Sheet1, &GachaTreasureSheetParam::rare), ElementsAre(3, 0, 0));
  EXPECT_EQ(treasure.Sheet1.at(0).item_id, 21);
  EXPECT_FALSE(treasure.Sheet1.at(1).item_id);

  GachaScratchParam scratch;
  scratch.setParseData(answer);
  EXPECT_THAT(scratch.GetPoints, ElementsAre(10, 20));

  LoadTable("gacha_group_dart_effects", {{"id"}, {7}});
  GachaDartParam darts;
  darts.setParseData(answer);
  EXPECT_EQ(darts.CurrentStep(), 3);
  EXPECT_TRUE(darts.BoardEffects.at(0)->DartEffect());

  // At step 3 the reward of step 3 is the current one, steps 1 and 2 are received, and 5 is still
  // ahead. The received ones come sorted by step although the answer lists 2 before 1.
  const auto card = GachaStampParam::StampGachaData(answer);
  EXPECT_EQ(card->CurrentGetReward()->ItemId, 21);
  EXPECT_THAT(Seq::Select(card->ReceivedRewards(), &GachaStampParam::StampReward::Step), ElementsAre(1, 2));
}

TEST(GachaModel, TheDuelsDerivedValues) {
  const auto duel = JsonData(R"({"duel_break": {"level": 1, "gain": 1.3, "prev_gauge": 90},
    "player_units": [{"duel_break_gauge": 8}, {"duel_break_gauge": 8}],
    "enemy_units": [{"hp": 1}, {"hp": 1}, {"hp": 1}, {"hp": 0}]})")
                        .As<DuelGachaParam>();
  // 1.3 is stored as a float just below it, about 1.29999995. Ten times that rounds back to 13 in
  // single precision, while a double keeps 12.9999995, which is cut to 12.
  EXPECT_EQ(duel->BreakDamage(10), 13);  // 12 in double precision
  EXPECT_EQ(duel->StartGaugePoints(), 10);
  // The fourth enemy has hp 0 and is not counted.
  EXPECT_EQ(duel->AttackTargetText(), "敵3体");
  EXPECT_FALSE(duel->CanUseMagic());
  EXPECT_FALSE(duel->enemy_units.at(0)->GetUnit());

  // Both enemies are down, which ends the duel, but only the first took chase damage in this turn;
  // the second had fallen before.
  const auto turn = JsonData(R"({"enemy_units": [{"hp": 0, "chase": 5}, {"hp": 0}]})").As<DuelGachaAttackedParam>();
  EXPECT_THAT(Seq::Select(turn->enemy_units, &DuelGachaAttackedParam::enemy_unit::IsDefeatedInThisTurn),
              ElementsAre(true, false));
  EXPECT_TRUE(turn->IsDuelOver());
}

TEST(GachaModel, TheMagicalStock) {
  const auto stock = JsonData(R"({"get_magical_bonuses": [{"bonus_id": 12, "rank": 6}], "remain_magical_bonuses": [
    {"magical_bonus_id": 12, "rank": 6, "remain_num": 0, "total_num": 1, "order": 1},
    {"magical_bonus_id": 34, "rank": 5, "remain_num": 80, "total_num": 99, "order": 2}]})")
                         .As<MagicalGacha::Param>();
  // The rate is taken over the whole stock: (0 + 80) / (1 + 99) = 0.8.
  EXPECT_EQ(stock->CulcRemainBonusRate(), 0.8f);
  EXPECT_EQ(stock->PrimaryTexturePath() + stock->SecondaryCostFileName(), "gacha_magical_bonus/00034_00012_board.png");
  // First and second follow the order field, so they are bonus 12 and bonus 34. Primary and
  // secondary run the other way: 34 is primary and 12 secondary. Bonus 12 is won and used up, 34
  // is not won and still in stock.
  EXPECT_TRUE(stock->IsGetFirstBonus() && stock->IsGetSecondaryBonus() && stock->IsRemainSecondBonus());
  EXPECT_FALSE(stock->IsGetPrimaryBonus() || stock->IsRemainFirstBonus());
  // Without any stock there is no total to divide by, and the rate is 1.
  EXPECT_EQ(MagicalGacha::Param::Make()->CulcRemainBonusRate(), 1.0f);
  const auto last = JsonData(R"({"remain_magical_bonuses": [
    {"magical_bonus_id": 34, "rank": 5, "remain_num": 1, "total_num": 99, "order": 2}]})")
                        .As<MagicalGacha::Param>();
  EXPECT_TRUE(last->IsRemainSecondBonus()) << "the last one left is in stock";
}

// A letter for each panel: gold, silver or bronze, in lower case once it is won. Later ones were won later.
Rec<RouletteData> Board(std::string_view letters, int hit) {
  return RouletteData::Make([&](RouletteData& board) {
    board.receive_panel_index = hit;
    for (const char letter : letters) {
      board.panels.push_back(RoulettePanelData::Make([&](RoulettePanelData& panel) {
        // The place of the letter in "GSB" gives the grade: G is 1, S is 2, B is 3. For "GsB" the
        // grades are 1, 2, 3 and received_at is 0, 2, 0, where 0 means not won.
        panel.grade = static_cast<int>(std::string_view("GSB").find(std::toupper(letter))) + 1;
        panel.received_at = std::islower(letter) ? Seq::Count(board.panels) + 1 : 0;
      }));
    }
  });
}

TEST(GachaModel, TheRoulettesRemainingPanelsFormARing) {
  // Won panels are skipped. That leaves B, S, G, and the panel before the first of them is the
  // last, which is gold. In "SgB" the gold one is won, so silver comes before the hit.
  EXPECT_TRUE(Board("bBSGs", 1)->IsRareBeforeHitPanel());
  EXPECT_TRUE(Board("GsB", 2)->IsRareBeforeHitPanel());
  EXPECT_FALSE(Board("SgB", 2)->IsRareBeforeHitPanel());
  // A won panel that is not among those left, or none at all, has no panel before it.
  EXPECT_FALSE(Board("GsB", 1)->IsRareBeforeHitPanel());
  EXPECT_FALSE(Board("GsB", 7)->IsRareBeforeHitPanel());
}

TEST(GachaModel, TheRouletteTalkFitsTheBoard) {
  using Talk = RouletteGachaMahoTextPatternManager;
  // With everything set to 1 the text depends on the board alone. With a default object the start
  // is one of several general texts, so the test only bounds it, and the end is 11.
  RouletteGachaTextPatternSObj always;
  always.SetAll(1);
  const struct {
    const char* board;  // the first panel is hit
    int start, end;
  } cases[] = {{"Gsb", 6, 9},  {"SGb", 5, 2},  {"GSB", 5, 6},   {"GSBb", 5, 0},   {"GSBbbb", 5, 8}, {"GSbb", 5, 4},
               {"SBBg", 4, 7}, {"SBbg", 4, 5}, {"BSbbb", 4, 3}, {"BSgbbb", 4, 1}, {"BSbbs", 4, 11}};
  for (const auto& [letters, start, end] : cases) {
    const auto panels = Board(letters, 0)->panels;
    EXPECT_EQ(Talk::FindStartMahoPattern(panels, 0, always).TextID, start) << letters;
    EXPECT_EQ(Talk::FindEndMahoPattern(panels, 0, always).TextID, end) << letters;
    EXPECT_LT(Talk::FindStartMahoPattern(panels, 0, {}).TextID, 4);
    EXPECT_EQ(Talk::FindEndMahoPattern(panels, 0, {}).TextID, 11);
  }
}

}  // namespace

}  // namespace olvane
