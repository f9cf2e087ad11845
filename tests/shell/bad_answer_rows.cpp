#include "tests/support/bad_answer_rows.h"

#include "shell/links/page_link_util.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

BAD_ANSWER_ROWS {
  return {
      {.paths = {"collaborations/archive_mission"},
       .steps =
           [](Player& p) {
             static_cast<TestDevice&>(Device::Current()).launchUrl = "olvane://summerFes";
             p.Minimize().Wait(1).Restore().Wait(2).Tap("ユニット").Wait(1).Tap("ホーム");
           },
       // A report that the server refused stays to be sent again, and says so.
       .logs = AfterEveryMishap("通信エラー: CollaborationsApi",
                                {Mishap::Refused, Mishap::TimeOut, Mishap::Status500, Mishap::CutBody, Mishap::Errors}),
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
      {{"web/news/index", "web/news/show"}, [](Player& p) { FromMenu(p, "お知らせ").Tap("ハッピーパック販売中"); }},
      // A campaign page that does not come leads home at once.
      {.paths = {"web/news/campaign"}, .steps = [](Player& p) { FromMenu(p, "キャンペーン"); }, .pageFailure = ""},
      {{"web/helps/index", "web/inqueries/index", "web/inqueries/create"},
       [](Player& p) { FromMenu(p, "ヘルプ").Tap("お問い合わせ").Type("body", "画面が止まりました").Tap("送信する"); }},
      // The pages that banners and links of the link table open.
      {{"web/invite_friends/index"}, [](Player& p) { OpenLink("web_invite"); }},
      {{"web/guilds/index"}, [](Player& p) { OpenLink("web_operaton"); }},
      // Like every campaign page, the serial code's leads home at once when it does not come.
      {.paths = {"web/campaigns/index", "web/campaigns/redeem"},
       .steps =
           [](Player& p) {
             OpenLink("web_serial");
             p.Wait(1).Type("code", "SUMMER2026").Tap("受け取る");
           },
       .arrange =
           [](TestServer& server) {
             server["serial_codes"].Insert({{"id", 1}, {"code", "SUMMER2026"}, {"item_id", 31}, {"amount", 5}});
           },
       .pageFailure = ""},
      {.paths = {"web/campaigns/review_for_native"},
       .steps =
           [](Player& p) {
             OpenLink("popup_google_plus_one");
             p.Tap("決定");
           },
       .pageFailure = ""},
  };
}

}  // namespace
}  // namespace olvane
