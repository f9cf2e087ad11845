#include "tests/support/world_figures.h"

#include "server/rewards.h"
#include "store/purchase/store_prompt_popup.h"
#include "store/shop/purchase_popup_ctrl.h"
#include "tests/support/price_watch.h"

namespace olvane {
namespace {

// A product's jewels, or its price in yen, as the world sells it.
std::optional<std::int64_t> OfTheProduct(const Seen& seen, const Rec<Purchase>& product, const char* column) {
  const server::Row* sold = product ? seen.world["purchases"].Find(product->Id) : nullptr;
  if (!sold || (*sold)[column].IsNull()) return std::nullopt;
  // A price of 0 is written as none.
  const std::int64_t value = (*sold)[column].Int();
  return value == 0 && std::string_view(column) == "currency" ? std::nullopt : std::optional(value);
}

std::optional<std::int64_t> OfTheRow(const Seen& seen, const char* column) {
  const Ref<PurchaseItemCtrl> row = seen.Row<PurchaseItemCtrl>();
  return row ? OfTheProduct(seen, row->Shown(), column) : std::nullopt;
}

std::optional<std::int64_t> OfTheSheet(const Seen& seen, const char* column) {
  const Ref<StorePromptPopup> sheet = seen.Row<StorePromptPopup>();
  return sheet ? OfTheProduct(seen, sheet->Shown(), column) : std::nullopt;
}

WORLD_FIGURES {
  return {
      // The gems that the purchase popup says the player holds.
      {"HasJewelLable", "", [](const Seen& seen) { return std::optional(seen.Holding(server::item::kJewel)); }},
      // Each pack's jewels and price, on its row and on the store's own sheet: one product, the same figures on
      // each. (The question between them is any dialog's label, which the watch cannot tell from the others.)
      {"JewelNumLabel", "", [](const Seen& seen) { return OfTheRow(seen, "jewel"); }},
      {"priceLabel", "", [](const Seen& seen) { return OfTheRow(seen, "currency"); }},
      {"productLabel", "", [](const Seen& seen) { return OfTheSheet(seen, "jewel"); }},
      {"productLabel", "", [](const Seen& seen) { return OfTheSheet(seen, "currency"); }, 1},
  };
}

// What the player holds of the currency of the shop that sells the goods.
std::optional<std::int64_t> HeldForTheGoods(server::World& world, server::Id me, const server::Call& call) {
  const server::Row* goods = world["shop_goods"].Find(call.Int("id"));
  const server::Row* shop = goods ? world["shops"].Find((*goods)["shop_id"]) : nullptr;
  return shop ? std::optional(server::AmountOf(world, me, (*shop)["currency_id"].Int())) : std::nullopt;
}

// A shop's question says what the goods take, before its 購入する or 交換する.
PRICED_CONTROLS {
  std::vector<PricedControl> controls;
  for (const char* button : {"購入する", "交換する"}) {
    controls.push_back({.control = button,
                        .within = "webWindow",
                        .price = "",
                        .path = "web/shops/buy",
                        .held = &HeldForTheGoods,
                        .priceAfter = "必要な"});
  }
  return controls;
}

}  // namespace
}  // namespace olvane
