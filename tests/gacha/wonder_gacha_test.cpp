/*
 * Checks the wonder machine's arithmetic and parsing with no scene behind them: how full the drum
 * looks, when a cut-in passes, and which of two boxes in an answer is read.
 */
#include <gtest/gtest.h>

#include "gacha/variants/collabo_gacha_wo.h"
#include "tests/support/json_data.h"

namespace olvane {
namespace {

TEST(CollaboGachaWoMain, TheBoxFillsTheDrumWithOrdinaryBalls) {
  // A share's upper end belongs to it: 0.8 gives 64 balls, 0.81 already 75. A fill above 1 gives
  // none.
  const std::pair<float, int> cases[] = {{1.0f, 75}, {0.81f, 75}, {0.8f, 64}, {0.6f, 53},
                                         {0.4f, 42}, {0.2f, 28},  {0.0f, 28}, {1.5f, 0}};
  for (const auto& [fill, balls] : cases) EXPECT_EQ(CollaboGachaWoMain::OrdinaryBalls(fill), balls) << fill;
}

TEST(CollaboGachaWoMain, ACutInRateOfRPassesROnePlusOneTimesInAHundred) {
  // Rate 0 refuses even a roll of 0, while rate 1 still takes a roll of 1.
  EXPECT_FALSE(CollaboGachaWoMain::CutInPasses(0, 0));
  EXPECT_TRUE(CollaboGachaWoMain::CutInPasses(1, 1));
  EXPECT_FALSE(CollaboGachaWoMain::CutInPasses(1, 2));
  EXPECT_TRUE(CollaboGachaWoMain::CutInPasses(100, 99));
}

TEST(CollaboGachaWonderParam, TheCollaborationsBoxComesFirst) {
  CollaboGachaWonderParam both;
  both.setParseData(JsonData(R"({"collabo_wonder_gacha": {"hit_items": [{"card_id": 5, "rarity": 1}],
                                   "box": [{"item_id": 31, "rarity": 3, "remain_count": 4, "limit_count": 9}]},
                                 "wonder_gacha": {"hit_items": [], "box": []}})"));
  ASSERT_EQ(both.Hit_Items.size(), 1u);
  EXPECT_EQ(*both.Hit_Items[0]->CardId, 5);
  ASSERT_EQ(both.Box.size(), 1u);
  EXPECT_EQ(both.Box[0]->RemainCount, 4);
  // The JSON leaves these two columns out, so they must read as 0.
  EXPECT_EQ(both.Box[0]->sort_order, 0);
  EXPECT_EQ(both.Box[0]->cutin_effect_rate, 0);
  CollaboGachaWonderParam neither;
  neither.setParseData(JsonData(R"({"lots": []})"));
  EXPECT_FALSE(neither.HasData);
  EXPECT_TRUE(neither.Hit_Items.empty());
}

}  // namespace
}  // namespace olvane
