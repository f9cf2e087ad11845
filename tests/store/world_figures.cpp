#include "tests/support/world_figures.h"

#include "server/rewards.h"
#include "tests/support/price_watch.h"

namespace olvane {
namespace {

WORLD_FIGURES {
  return {
      // The gems that the purchase popup says the player holds.
      {"HasJewelLable", "", [](const Seen& seen) { return std::optional(seen.Holding(server::item::kJewel)); }},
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
