#include <gtest/gtest.h>

#include "store/shop/purchase_popup_ctrl.h"

namespace olvane {
namespace {

// A pack shows the larger pile from the very amount of each step on, not from the one after it.
TEST(JewelPile, EachStepStartsTheLargerPileAtItsOwnAmount) {
  const struct {
    int jewel;
    const char* pile;
  } cases[] = {{0, "jewel_pile_0"},   {1, "jewel_pile_0"},   {19, "jewel_pile_0"},  {20, "jewel_pile_1"},
               {21, "jewel_pile_1"},  {99, "jewel_pile_1"},  {100, "jewel_pile_2"}, {101, "jewel_pile_2"},
               {299, "jewel_pile_2"}, {300, "jewel_pile_3"}, {301, "jewel_pile_3"}, {99999, "jewel_pile_3"}};
  for (const auto& c : cases) EXPECT_EQ(PurchaseItemCtrl::PileSprite(c.jewel), c.pile) << c.jewel;
}

}  // namespace
}  // namespace olvane
