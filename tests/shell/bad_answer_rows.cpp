/*
 * Builds a table of rows, each tying one or more request paths to the steps that make a player
 * send them. A row may also arrange server data beforehand. It then gives, path by path, either
 * texts that belong to a good answer or the reason why the player sees nothing of it. The steps
 * run through the player's taps, a link of the link table or a direct call, so they depend on the
 * labels on screen.
 */
#include "tests/support/bad_answer_rows.h"

#include "shell/links/page_link_util.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

// Designated initializers must follow the order in which the struct declares its fields, so a
// field added to a row goes in its place: steps, arrange, pageFailure, success.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"collaborations/archive_mission"},
       .steps =
           [](Player& p) {
             // The cast is unchecked, so this row holds only while the current device is a
             // TestDevice. The address is set before the app is minimized, so that it is there
             // when the app comes back.
             static_cast<TestDevice&>(Device::Current()).launchUrl = "olvane://summerFes";
             p.Minimize().Wait(1).Restore().Wait(2).Tap("ユニット").Wait(1).Tap("ホーム");
           },
       // A report that the server refused stays to be sent again, and says so.
       .logs = AfterEveryMishap("通信エラー: CollaborationsApi", {Mishap::Refused, Mishap::TimeOut, Mishap::Status500,
                                                                  Mishap::CutBody, Mishap::Errors, Mishap::Garbled}),
       .unseen = {{"collaborations/archive_mission",
                   "it reports the collaboration's mission, which the player never sees"}}},
      {.paths = {"campaign/banner_tracker"},
       .steps =
           [](Player& p) {
             p.Wait(1);
             PageLinkUtil::Open({"banner_tracker", "id=7&place=home&url=/web/guilds/index"});
           },
       .unseen = {{"campaign/banner_tracker",
                   "it counts a tap on a banner; the page that the banner opens comes either way"}}},
      {.paths = {"web/news/index", "web/news/show"},
       .steps = [](Player& p) { FromMenu(p, "お知らせ").Tap("ハッピーパック販売中"); },
       .success = {{"web/news/index", {"オルヴェインへようこそ！"}},
                   {"web/news/show", {"ログインを忘れずに受け取ってください。"}}}},
      // A campaign page that does not come leads home at once.
      {.paths = {"web/news/campaign"},
       .steps = [](Player& p) { FromMenu(p, "キャンペーン"); },
       .pageFailure = "",
       .success = {{"web/news/campaign", {"おすすめ情報"}}}},
      {.paths = {"web/helps/index", "web/inqueries/index", "web/inqueries/create"},
       .steps =
           [](Player& p) {
             // One walk serves all three paths: the help page, then the form, then the sending of
             // it. The body is typed before the tap that sends it.
             FromMenu(p, "ヘルプ").Tap("お問い合わせ").Type("body", "画面が止まりました").Tap("送信する");
           },
       .success = {{"web/helps/index", {"もくじ"}},
                   {"web/inqueries/index", {"内容の入力"}},
                   {"web/inqueries/create", {"お問い合わせを受け付けました。"}}}},
      // The pages that banners and links of the link table open.
      {.paths = {"web/invite_friends/index"},
       .steps = [](Player& p) { OpenLink("web_invite"); },
       .success = {{"web/invite_friends/index", {"あなたの招待コード"}}}},
      {.paths = {"web/guilds/index"},
       .steps = [](Player& p) { OpenLink("web_operaton"); },
       .success = {{"web/guilds/index", {"ギルドのメニュー"}}}},
      // Like every campaign page, the serial code's leads home at once when it does not come.
      {.paths = {"web/campaigns/index", "web/campaigns/redeem"},
       .steps =
           [](Player& p) {
             OpenLink("web_serial");
             // This must be the same code that the arrange step puts into the server's table;
             // change both together.
             p.Wait(1).Type("code", "SUMMER2026").Tap("受け取る");
           },
       .arrange =
           [](TestServer& server) {
             server["serial_codes"].Insert({{"id", 1}, {"code", "SUMMER2026"}, {"item_id", 31}, {"amount", 5}});
           },
       .pageFailure = "",
       .success = {{"web/campaigns/index", {"コードの入力"}},
                   {"web/campaigns/redeem", {"プレゼントにアイテムをお届けしました。"}}}},
      {.paths = {"web/campaigns/review_for_native"},
       .steps =
           [](Player& p) {
             OpenLink("popup_google_plus_one");
             p.Tap("決定");
           },
       .pageFailure = "",
       .success = {{"web/campaigns/review_for_native", {"楽しんでいただけていますか？"}}}},
  };
}

}  // namespace
}  // namespace olvane
