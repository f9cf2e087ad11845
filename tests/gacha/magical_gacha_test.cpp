/*
 * Checks which filling a stock rate selects and how a bonus id becomes a picture name.
 */
#include "gacha/variants/magical_gacha.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(MagicalGachaPage, TheStockLeftChoosesTheFilling) {
  // Each bound belongs to the fuller side: 0.8 still gives 0, and 0.4 still gives 1.
  const std::pair<float, int> cases[] = {{1.0f, 0}, {0.8f, 0}, {0.79f, 1}, {0.4f, 1}, {0.39f, 2}, {0.0f, 2}};
  for (const auto& [rate, filling] : cases) EXPECT_EQ(MagicalGachaPage::FillingFor(rate), filling) << rate;
}

TEST(MagicalGachaPage, ABonusPictureIsNamedByItsId) {
  EXPECT_EQ(MagicalGachaPage::BonusFolder(12), "gacha_magical_bonus/00012_");
  // Ids are padded with zeros to five digits; a longer one stays whole.
  EXPECT_EQ(MagicalGachaPage::BonusFile(MagicalGacha::Param::BONUS_ICON_FILE_NAME, 12), "00012_panel.png");
  EXPECT_EQ(MagicalGachaPage::BonusFile(MagicalGacha::Param::BONUS_SERIF_FILE_NAME, 123456), "123456_label.png");
}

}  // namespace
}  // namespace olvane
