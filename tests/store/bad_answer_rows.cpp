/*
 * Gives the bad-answer test the errands of the shop: request paths, with the taps that make them.
 * The macro registers the row function as the program starts, and AllErrands calls it later. A
 * row's `arrange` sets the world that its steps rely on, here the `adult` setting of user 1;
 * `success` or `unseen`, where given, tells what an answered request shows or why it shows
 * nothing.
 */
#include "tests/support/bad_answer_rows.h"

namespace olvane {
namespace {

BAD_ANSWER_ROWS {
  return {
      {.paths = {"my/set_adult", "purchases/verify"},
       .steps =
           [](Player& p) {
             OpenLink("popup_purchase");
             // The answer 20歳以上 comes first because the row arranges `adult` as false; the
             // purchase follows it, so one walk makes both requests of the row.
             p.Tap("20歳以上").Tap(" ￥480").Tap("決定").Tap("テスト購入");
           },
       .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = false; }},
      {.paths = {"init/sync"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("交換所").Tap("レアメダル交換所").Tap(Target("交換").Nth(0)).Tap("交換する");
             // The exchange must be told as done before the menu button is tapped, as the row is
             // about a sync that follows it.
             p.Sees("交換しました。").Tap("menuButton");
           },
       .playedOnce = "its steps first exchange medals, which the server did: taken again, they find none to exchange",
       .label = "after_a_web_page"},
      {.paths = {"purchases/transactions"},
       .steps =
           [](Player& p) {
             OpenLink("popup_purchase");
             // No age is answered here, since the row arranges `adult` as true.
             p.Tap(" ￥120").Tap("決定");
           },
       .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
       .settings = "PurchaseService,Mock",
       .unseen = {{"purchases/transactions",
                   "it quietly checks the store's unfinished receipts; the products show either way"}}},
      // The web pages of the home menu, and those that they lead to.
      {.paths = {"web/shops/index", "web/shops/confirm", "web/shops/buy"},
       .steps = [](Player& p) { FromMenu(p, "ショップ").Tap(Target("購入").Nth(0)).Tap("購入する"); },
       .success = {{"web/shops/index", {"エリクサー×1"}},
                   {"web/shops/confirm", {"購入の確認"}},
                   {"web/shops/buy", {"スライムパウダー×1を購入しました。"}}}},
      {.paths = {"web/news/exchange", "web/exchanges/rare_medal"},
       .steps = [](Player& p) { FromMenu(p, "交換所").Tap("レアメダル交換所"); },
       .success = {{"web/news/exchange", {"交換所を選ぶ"}}, {"web/exchanges/rare_medal", {"所持レアメダル"}}}},
      {.paths = {"web/agreements/gem"},
       .steps = [](Player& p) { FromMenu(p, "ショップ").Tap("ジェムを購入").Tap("ジェム利用規約"); },
       .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
       .settings = "PurchaseService,Mock",
       .success = {{"web/agreements/gem", {"ジェムについて"}}}},
      {.paths = {"web/my/jewels"},
       .steps =
           [](Player& p) {
             OpenLink("popup_purchase");
             p.Tap("ジェム情報");
           },
       .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
       .settings = "PurchaseService,Mock",
       .success = {{"web/my/jewels", {"購入の履歴"}}}},
  };
}

}  // namespace
}  // namespace olvane
