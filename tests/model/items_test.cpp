/*
 * Checks how items are understood from their names, which held items can be used, and how a
 * present describes its content. Names are parsed on bare records, while the lookups join the
 * items and user_items tables that each test loads for itself.
 */
#include <gmock/gmock.h>

#include "model/items/item.h"
#include "model/items/present.h"
#include "model/items/user_item.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// Sets nothing but the name, so whatever a test reads from the item was parsed out of it.
Rec<Item> Named(std::string name) {
  return Item::Make([&](Item& item) { item.Name = name; });
}

TEST(ItemTest, AnAwakeningItemsNameCarriesItsLimits) {
  // A number after "cost" is the highest cost served, so 13 passes and 14 does not, and it is not
  // mistaken for an origin.
  const auto byCost = Named("burst_card_r5_for#cost13");
  EXPECT_EQ(byCost->BurstRarity(), 5);
  EXPECT_EQ(byCost->BurstForUnitEvolOrigin(), 0);
  EXPECT_TRUE(byCost->IsBurstItemCostOverUnitCost(13));
  EXPECT_FALSE(byCost->IsBurstItemCostOverUnitCost(14));

  // The r of "rare" has no digit and is passed over, and of r42 only the 4 counts. A bare number
  // after # is an origin and grants no cost at all, not even 1.
  const auto byLine = Named("burst_card_rare_r42_for#1234");
  EXPECT_EQ(byLine->BurstRarity(), 4);
  EXPECT_EQ(byLine->BurstForUnitEvolOrigin(), 1234);
  EXPECT_FALSE(byLine->IsBurstItemCostOverUnitCost(1));

  EXPECT_EQ(Named("burst_card_for#x_r")->BurstRarity(), 0);
  EXPECT_EQ(Named("burst_card_for#x")->BurstForUnitEvolOrigin(), 0);
  EXPECT_FALSE(Named("burst_beast")->IsBurstItemCostOverBeastCost(0));
}

TEST(ItemTest, OnlyAHeldItemThatFitsCanAwakenAnOrb) {
  LoadTable("items",
            {{"id", "name"}, {1, "burst_card_r4_for#77"}, {2, "burst_card_r4_for#cost13"}, {3, "burst_card_r4"}});
  // Item 1 fits by its origin 77 and item 2 by its cost of up to 13. Item 3 is not held, and row 4
  // names an item that does not exist, so neither may help origin 78 at cost 14.
  LoadTable("user_items", {{"id", "item_id", "amount"}, {1, 1, 1}, {2, 2, 1}, {3, 3, 0}, {4, 999, 5}});
  EXPECT_TRUE(UserItem::IsAvailableBurstItem(77, 4, 20));
  EXPECT_TRUE(UserItem::IsAvailableBurstItem(78, 4, 13));
  EXPECT_FALSE(UserItem::IsAvailableBurstItem(78, 4, 14));
  EXPECT_FALSE(UserItem::IsAvailableBurstItem(77, 5, 1));
}

TEST(ItemTest, TheResetItemIsFoundEvenWhenItHasRunOut) {
  LoadTable("users", {{"id"}, {1}});
  LoadTable("items", {{"id", "name"}, {351, "inherit"}, {401, "reset_potential"}});
  // User 1 has run out of item 351 and the three held by user 2 must not count for him. The reset
  // item is returned even at amount 0.
  LoadTable("user_items", {{"id", "user_id", "item_id", "amount"}, {1, 1, 351, 0}, {2, 2, 351, 3}, {3, 1, 401, 0}});
  EXPECT_FALSE(UserItem::FindInheritItem());
  EXPECT_EQ(UserItem::FindResetItem()->Id, 3);
}

TEST(PresentTest, NamesWhatItGivesOrSaysThatItIsUnknown) {
  LoadTable("items", {{"id", "label", "unit"}, {41, "ギル", "枚"}});
  LoadTable("cards", {{"id", "label"}, {7, "炎の剣士"}});
  // A card wins over an item given with it. An unknown item or beast still gets a general counter,
  // and a present that names nothing shows the bare number.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {R"({"amount": 3, "item_id": 41})", "ギル", "3枚"},
      {R"({"amount": 1, "item_id": 41, "card_id": 7})", "炎の剣士", "1体"},
      {R"({"amount": 2, "item_id": 9})", "存在しないアイテムです。", "2個"},
      {R"({"amount": 1, "beast_id": 9})", "存在しないアイテムです。", "1体"},
      {R"({"amount": 4})", "存在しないアイテムです。", "4"},
  };
  for (const auto& [json, name, amount] : cases) {
    const auto present = JsonData(json).As<AcceptedPresent>();
    EXPECT_EQ(present->ItemName(), name) << json;
    EXPECT_EQ(present->DispAmountWithUnit(), amount) << json;
  }
}

}  // namespace
}  // namespace olvane
