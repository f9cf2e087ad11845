/*
 * Checks that units made from a bare rarity number carry that rarity and fixed default values, and
 * that the scratch gacha's bundle lists eight names.
 */
#include "gacha/presentation/gacha_small_pieces.h"

#include <gtest/gtest.h>

#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {
namespace {

TEST(GachaCheckUnits, MadeUpUnitsHaveTheirRarityAndADefaultPicture) {
  const Rec<Card> card = Check::MakeCardData(4);
  EXPECT_TRUE(card->IsUltraRare());
  EXPECT_EQ(card->ImageNumber, 11);
  EXPECT_TRUE(card->Label.empty());
  EXPECT_EQ(card->Cost, 0);
  // Rarity 3 is super rare, where the card's 4 is ultra rare.
  const Rec<Beast> beast = Check::MakeBeastData(3);
  EXPECT_TRUE(beast->IsSuperRare());
  EXPECT_EQ(beast->ImageNumber, 10001);
  EXPECT_EQ(beast->EvolStep, 1);
  EXPECT_EQ(AssetBundle_ScratchGachaData::Names().size(), 8u);
}

}  // namespace
}  // namespace olvane
