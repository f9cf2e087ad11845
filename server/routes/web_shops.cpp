/*
 * Lists the goods of a shop, asks before a purchase and carries it out. The shop pages share
 * ShowShop, which finds its shops by the path of the page and shows them as tabs. "shops/confirm"
 * describes one of the goods with the same helpers, and "shops/buy" takes the price, hands the
 * goods over, records the sale and redirects to the shop. The rows of "shop_sales" tie this
 * together: they count against the limit of the goods, and they decide whether the shop still
 * announces the purchase.
 */
#include "server/monthly_packs.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

std::string Counted(const Row& item, std::int64_t amount) { return WithCommas(amount) + item["unit"].Text(); }

std::int64_t TimesLeft(Request& request, const Row& goods) {
  return goods["limit"].Int() -
         request.world["shop_sales"].Count({{"user_id", request.userId}, {"goods_id", goods.Id()}});
}

// A null limit means no limit, so it is tested before anything is counted. With a limit of 3 and 2
// sales to this player 1 is left; the third sale leaves 0 and takes the goods off sale for this
// player alone.
bool IsOnSale(Request& request, const Row& goods) { return goods["limit"].IsNull() || TimesLeft(request, goods) > 0; }

// What the goods are follows from which of their ids leads to a row: a monthly pack first, then an
// item, and else a card or, without a card id, a beast.
Row DescribeContent(World& world, const Row& goods) {
  if (const Row* pack = world["monthly_packs"].Find(goods["monthly_pack_id"])) {
    const Row& daily = world["items"].At((*pack)["_item_id"]);
    return {{"label", (*pack)["label"]},
            {"text", fmt::format("{}日間、毎日{}が届きます。", (*pack)["valid_days"].Int(), daily["label"].Text())},
            {"picture", ItemPicture(world, daily)}};
  }
  if (const Row* item = world["items"].Find(goods["item_id"])) {
    return {{"label", fmt::format("{}×{}", (*item)["label"].Text(), Grouped(goods["amount"].Int()))},
            {"text", (*item)["flavor_text"]},
            {"picture", ItemPicture(world, *item)}};
  }
  const Row& unit =
      goods["card_id"].IsNull() ? world["beasts"].At(goods["beast_id"]) : world["cards"].At(goods["card_id"]);
  return {{"label", unit["label"]}, {"text", "コスト " + Grouped(unit["cost"].Int())}, {"picture", UnitPicture(unit)}};
}

// A monthly pack that runs while it is offered again says so, and what a second one does beside it.
Row DescribeRunningPack(Request& request, const Row& goods) {
  const Row* pack = request.world["monthly_packs"].Find(goods["monthly_pack_id"]);
  if (!pack) return {};
  const auto daysLeft = MonthlyPackDaysLeft(request.world, request.userId, pack->Id());
  // An empty row adds nothing in Describe, so `running` and `beside` are there only while the pack
  // runs.
  if (!daysLeft) return {};
  return {{"running", fmt::format("実施中 あと{}日", *daysLeft)},
          {"beside", Row{{"days_left", *daysLeft}, {"valid_days", (*pack)["valid_days"]}}}};
}

// The price is written in the currency of `shop`, so `goods` must come with the shop that sells
// them.
Row Describe(Request& request, const Row& shop, const Row& goods) {
  const Row& currency = request.world["items"].At(shop["currency_id"]);
  return DescribeContent(request.world, goods)
      .With(DescribeRunningPack(request, goods))
      .With({{"id", goods.Id()},
             {"price", Counted(currency, goods["price"].Int())},
             {"limit", goods["limit"]},
             {"left", TimesLeft(request, goods)},
             {"on_sale", IsOnSale(request, goods)}});
}

void ShowPurse(Request& request, const Row& shop) {
  const Row& currency = request.world["items"].At(shop["currency_id"]);
  request.answer.Set({{"title", shop["title"]},
                      {"verb", shop["verb"]},
                      {"currency", currency["label"]},
                      {"balance", Counted(currency, AmountOf(request.world, request.Me().Id(), currency.Id()))},
                      {"sells_jewels", currency.Id() == item::kJewel}});
}

// The query holds the tab already, so "shops/buy" can append its own pair with "&".
std::string ShopUrl(const Request& request, const Row& shop) {
  return PageUrl(request, shop["path"].Text(), fmt::format("{}={}", shop["tab_key"].Text(), shop["tab"].Text()));
}

// The page that a purchase leads to says what was bought only until jewels bought since make the purse another: a
// reload after a jewel purchase must not announce the sale before it.
bool IsLastChangeOfPurse(Request& request, Id goodsId) {
  const Rows sales = request.world["shop_sales"].Where({{"user_id", request.userId}, {"goods_id", goodsId}});
  // The last row counts as the latest sale, which relies on the sales coming in the order of their
  // insertion. A sale made after 2 credited receipts is announced while there are still 2; one
  // more makes it 3, and the notice is gone.
  return !sales.empty() && sales.back().get()["receipts_before"].Int() == std::ssize(request.Mine("credited_receipts"));
}

void ShowShop(Request& request) {
  World& world = request.world;
  // Must come before `request.page` is set to the shared list below, as the path is what finds the
  // shops.
  const Rows shops = world["shops"].Where({{"path", request.page}});
  Pairs tabs;
  for (const Row& shop : shops) tabs.emplace_back(shop["tab"].Text(), shop["tab_label"].Text());
  // The tabs were added in the order of `shops`, so the index of the chosen tab is also that of
  // its shop. There must be at least one shop for the path.
  const Row& shop = shops.at(ShowTabs(request, tabs, shops.at(0).get()["tab_key"].Text()));

  request.page = "shops/list";
  ShowPurse(request, shop);
  request.answer["goods"] = world["shop_goods"].Where({{"shop_id", shop.Id()}}).Map([&](const Row& goods) {
    return Describe(request, shop, goods);
  });
  // The id comes from the address of the page, so it is matched with the player's own sales before
  // anything is announced.
  if (const auto bought = request.OptionalInt("bought"); bought && IsLastChangeOfPurse(request, *bought)) {
    const Row& goods = world["shop_goods"].At(*bought);
    const Row content = DescribeContent(world, goods);
    request.answer["notice"] = fmt::format("{}を{}しました。{}", content["label"].Text(), shop["verb"].Text(),
                                           goods["monthly_pack_id"].IsNull() ? "" : "今日の分はプレゼントへ。");
  }
}

}  // namespace

PAGE("shops/index") { ShowShop(request); }
PAGE("shops/guild") { ShowShop(request); }
PAGE("exchanges/rare_medal") { ShowShop(request); }
PAGE("exchanges/brave") { ShowShop(request); }
PAGE("exchanges/proof") { ShowShop(request); }
PAGE("dragon_battles/shop") { ShowShop(request); }
PAGE("guild_battle_event_king/shop") { ShowShop(request); }

PAGE("shops/confirm") {
  const Row& goods = world["shop_goods"].At(request.Int("id"));
  const Row& shop = world["shops"].At(goods["shop_id"]);
  ShowPurse(request, shop);
  answer.Set(Describe(request, shop, goods));
  // With 120 held and a price of 50, `affordable` is true and `after` shows 70.
  const std::int64_t held = AmountOf(world, request.userId, shop["currency_id"].Int());
  answer["affordable"] = held >= goods["price"].Int();
  // A player short of jewels may buy them from here, as a draw's question offers.
  answer["sells_jewels"] = shop["currency_id"].Int() == item::kJewel;
  // What the player will hold once it is bought, as a draw's confirmation says.
  answer["after"] = Counted(world["items"].At(shop["currency_id"]), held - goods["price"].Int());
  answer["shop_url"] = ShopUrl(request, shop);
}

// Redirects, so that going back or reloading buys nothing again.
ACTION_PAGE("shops/buy") {
  const Row& goods = world["shop_goods"].At(request.Int("id"));
  const Row& shop = world["shops"].At(goods["shop_id"]);
  // The limit is checked again here, because the confirmation page only shows it and stops
  // nothing.
  Require(IsOnSale(request, goods), "この商品は売り切れです。");
  // The price is taken first, so that a failure thrown here leaves nothing granted and no sale
  // recorded.
  SpendItem(world, request.Me().Id(), shop["currency_id"].Int(), goods["price"].Int());
  if (goods["monthly_pack_id"].IsNull()) {
    Grant(world, request.userId, goods);
  } else {
    StartMonthlyPack(world, request.userId, goods["monthly_pack_id"].Int());
  }
  // Each purchase adds one row, which TimesLeft counts. The number of receipts at this moment is
  // kept for IsLastChangeOfPurse to compare with the number at a later visit.
  world["shop_sales"].Insert({{"user_id", request.userId},
                              {"goods_id", goods.Id()},
                              {"receipts_before", std::ssize(request.Mine("credited_receipts"))}});
  request.redirect = fmt::format("{}&bought={}", ShopUrl(request, shop), goods.Id());
}

}  // namespace olvane::server
