/*
 * Serves the account's web pages: the transfer code, the jewel balance with its history, serial
 * codes and inquiries. The two forms, "campaigns/redeem" and "inqueries/create", check their input
 * with Require, store a row and redirect to their index page. A flag in that redirect, `redeemed`
 * or `sent`, is what makes the index page show its notice.
 */
#include "server/rewards.h"
#include "server/route.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

std::string NewTransferCode(World& world) {
  // Without the characters that look like one another.
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // The 24 letters and 8 digits above give 32 choices a place, so eight places make 32^8, about
  // 1.1 trillion codes.
  constexpr std::size_t kLength = 8;
  std::string code;
  while (code.size() < kLength) code += kLetters[world.Random(0, kLetters.size() - 1)];
  return code;
}

}  // namespace

// Issuing a code changes the world, and the code lets anybody take the account over.
ACTION_PAGE("transfer/code") {
  Row& issued = world["transfer_codes"].FindOrInsert({{"user_id", request.Me().Id()}});
  // Only a row without a code gets a new one; opening the page again shows the code issued before.
  if (issued["code"].IsNull()) issued["code"] = NewTransferCode(world);
  answer["code"] = issued["code"];
}

PAGE("my/jewels") {
  answer["jewels"] = WithCommas(AmountOf(world, request.Me().Id(), item::kJewel));
  const Rows credited = request.Mine("credited_receipts").SortByDescending("id");
  answer["has_history"] = !credited.empty();
  answer["history"] =
      credited.Map([](const Row& sale) { return Row{{"at", FormatTime(sale["at"].Int())}, {"jewel", sale["jewel"]}}; });
}

PAGE("campaigns/index") {
  if (request.Has("redeemed")) answer["notice"] = "プレゼントにアイテムをお届けしました。";
}

ACTION_PAGE("campaigns/redeem") {
  const Row* serial = world["serial_codes"].FindBy({{"code", request.Field("code")}});
  Require(serial != nullptr, "シリアルコードが正しくありません。");
  const Row use{{"user_id", request.Me().Id()}, {"serial_code_id", serial->Id()}};
  // The same row is both the question and the record: it pairs the player with the code, so one
  // serial serves many players, once each.
  Require(world["redeemed_codes"].Count(use) == 0, "このコードは受け取り済みです。");
  world["redeemed_codes"].Insert(use);
  SendPresent(world, request.userId, *serial, "シリアルコードの特典です。");
  request.redirect = PageUrl(request, "campaigns/index", "redeemed=1");
}

PAGE("inqueries/index") {
  if (request.Has("sent")) answer["notice"] = "お問い合わせを受け付けました。";
}

ACTION_PAGE("inqueries/create") {
  Require(!request.Field("body").empty(), "お問い合わせの内容を入力してください。");
  world["inquiries"].Insert(
      {{"user_id", request.userId}, {"body", request.Field("body")}, {"wants_reply", request.Has("wants_reply")}});
  request.redirect = PageUrl(request, "inqueries/index", "sent=1");
}

}  // namespace olvane::server
