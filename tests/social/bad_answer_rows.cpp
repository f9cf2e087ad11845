/*
 * Gives the table of social requests to be tried with bad answers: for the profile, friends,
 * greeting, message and block screens, each row names request paths and the player's steps that
 * raise them. Beside the steps stand the signs by which a success is known, or the reason why it
 * cannot be seen, and whatever else the row needs, such as a scenario or a change to the server's
 * data. The steps run in order, and later ones often rely on what earlier ones opened, so a
 * changed screen means walking the row's whole route again.
 */
#include "tests/support/bad_answer_rows.h"

#include "social/profile/screens.h"

namespace olvane {
namespace {

// A path may stand in several rows when different screens raise it; a label then tells them apart,
// as "friends" does for the second users/find. Designated initialisers must keep the order in
// which the row's type declares its members, so writtenByOthers comes before label, label before
// passes, and passes before success.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"users/get_pin_code_url", "users/register_pin_code_for_twitter"},
       .steps =
           [](Player& p) {
             // The pairing popup is opened by a link instead of taps. Asking for the PIN page
             // raises the first request, and sending the typed number raises the second.
             OpenLink("popup_twitter_pincode");
             p.Tap("PINコードを取得").Wait(1).Type("PinCodeInput", "1234567").Tap("送信");
           },
       .unseen = {{"users/get_pin_code_url", "its success opens the PIN page in the browser, outside the game"}},
       .closes = {{"TwitterPinCodePopup", "a refused PIN page closes the pairing, which the player opens again"}}},
      {.paths = {"users/find"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す").Tap("IDで探す");
             // The id is spelled Lable and has to match the input's own id, so it cannot be
             // corrected here alone.
             p.Type("SearchUserIdLable", "100000021").Tap("検索");
           },
       .success = {{"users/find", {"検索結果"}}}},
      // The friends' own search by ID, beside the guild's.
      {.paths = {"users/find"},
       .steps =
           [](Player& p) {
             // This search is known to have succeeded by an object's id, followButton, where the
             // guild's is known by a text on the screen.
             p.Tap("menuButton").Tap("フレンド").Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索").Wait(1);
           },
       .label = "friends",
       .success = {{"users/find", {"followButton"}}}},
      // A follow made silent, or loud again, from the list of those followed and from a profile.
      {.paths = {"friends/follow"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("設定").Tap("switchButton").Wait(1); },
       .label = "follow_list"},
      {.paths = {"friends/follow"},
       .steps =
           [](Player& p) {
             // Ends on a switchButton as the row above does, but reaches it through FavButton on
             // the opened profile.
             p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("FavButton").Tap("switchButton").Wait(1);
           },
       .label = "profile"},
      {.paths = {"friends/unfollow"},
       .steps =
           [](Player& p) {
             // No confirming tap follows here, unlike the unfollow from the friends' list further
             // down, which is finished with 決定.
             p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("FavButton").Tap("フォローをはずす").Wait(1);
           },
       .label = "profile"},
      {.paths = {"users/show", "my/update_caption", "my/update_deck_open_type"},
       .steps =
           [](Player& p) {
             // Opening the profile raises users/show, and saving the comment raises
             // my/update_caption. The wait gives that answer time to bring up the box that the
             // next step closes.
             p.Tap("menuButton")
                 .Tap("プロフィール")
                 .Type("UserCommentEditInput", "よろしく")
                 .Tap("コメント保存")
                 .Wait(1);
             p.Tap("閉じる").Tap("OpenDeckSelector").Tap("非公開").Tap("保存");
           },
       .writtenByOthers = "users/show",
       .success = {{"users/show", {"出席率"}}}},
      // The profile read again as the player goes back from its favourite messages to a tab of those received.
      {.paths = {"users/show"},
       .steps =
           [](Player& p) {
             // Opening the profile reads it once, and the return to the tab reads it again. With
             // passes at 1 the first read goes by, and the second is the one under test.
             p.Tap("menuButton")
                 .Tap("プロフィール")
                 .Tap("お気に入り")
                 .Wait(1)
                 .Tap(Target("フォロー").In("tabOff"))
                 .Wait(1);
           },
       .label = "from_favourites",
       .passes = 1},
      // Another's profile read again for its history once the player's greeting there carries a comment.
      {.paths = {"users/show"},
       .steps =
           [](Player& p) {
             // Seeing the deck's button means the profile is up before the greeting is tapped, so
             // its opening read is the one that passes lets by.
             p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Sees("デッキを見る").Tap("あいさつ");
             p.Type("newCommentLabel", "ありがとう").Tap("コメントする").Wait(1);
           },
       .label = "after_comment",
       .passes = 1,
       .success = {{"users/post_message_all", {"コメントしました。"}}},
       .unseen = {{"users/show",
                   "its success lists the comment just typed, whose words the greeting's window still shows "
                   "as the request leaves"}},
       .sentAsDoneIsTold = {{"users/show", "the history is asked for again as the comment's success is told"}}},
      {.paths = {"users/faved_user_message_list", "users/unfav_user_message"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("プロフィール").Tap("お気に入り").Wait(1);
             // The delete button only raises a question; 決定 is what carries the removal out.
             p.Tap("deleteButtonSprite").Tap("決定");
           },
       .success = {{"users/unfav_user_message", {"メッセージはありません。"}}},
       .unseen = {{"users/faved_user_message_list", "the player has no favourite messages to show in this world"}}},
      {{"my/update_user_title"},
       [](Player& p) { p.Tap("menuButton").Tap("プロフィール").Tap("個人勲章").Tap("選択"); }},
      {.paths = {"friends/followings", "friends/follow"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("フレンド").Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索");
             // The same word stands on two controls, so each tap names its container: the first
             // follows the player just found, the second opens the list of those followed.
             p.Tap(Target("フォロー").In("followButton")).Tap(Target("フォロー").In("buttonRow"));
           },
       .writtenByOthers = "friends/followings",
       .success = {{"friends/followings", {"フォロー数"}}}},
      {{"users/hello_all", "users/post_message_all"},
       [](Player& p) {
         // The toggle picks the players to greet before the greeting is sent. The comment typed
         // afterwards goes out as a request of its own, users/post_message_all.
         p.Tap("menuButton").Tap("フレンド").Tap("一括あいさつ").Tap("全選択/解除").Tap("あいさつする");
         p.Type("newCommentLabel", "ありがとう").Tap("コメントする");
       }},
      {.paths = {"friends/followers"},
       .steps =
           [](Player& p) {
             // The pager needs more followers than one page holds, which is what the popular
             // scenario is for. The route steps one page on, then jumps to page 6.
             p.Tap("menuButton").Tap("フレンド").Tap("フォロワー").Tap(Target("rightButton").In("pagerFooter"));
             // Looked for inside the pager, as a bare 6 could also match something in the list.
             p.Tap(Target("6").In("pagerFooter"));
           },
       .scenario = "popular",
       .writtenByOthers = "friends/followers",
       .success = {{"friends/followers", {"フォロワー数"}}}},
      {.paths = {"users/user_summary"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("戦績"); },
       .success = {{"users/user_summary", {"最大物理ダメージ"}}}},
      {.paths = {"users/user_messages_for_other"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Wait(1).Tap("もっと見る"); },
       .success = {{"users/user_messages_for_other", {"ドラゴン育成、応援しています！"}}}},
      {{"friends/unfollow", "users/hello"},
       [](Player& p) {
         p.Tap("menuButton").Tap("フレンド").Tap("設定").Tap("フォローをはずす").Tap("決定").Wait(1);
         // The box left by the unfollow is closed first, as it stands over the list. This greeting
         // goes to one player, through users/hello and not users/hello_all.
         p.Tap("閉じる").Tap("あいさつ");
       }},
      {.paths = {"users/block_user", "users/my_blocks", "users/unblock_user"},
       .steps =
           [](Player& p) {
             // The block comes first because the second half undoes it: the block list opened from
             // the player's own profile then has a row to release.
             p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("BlockButton").Tap("ブロックする").Wait(1);
             p.Tap("閉じる").Tap("menuButton").Tap("プロフィール").Tap("ブロック").Tap("解除").Tap("解除する");
           },
       .writtenByOthers = "users/my_blocks",
       .success = {{"users/my_blocks", {"ブロックリスト"}}},
       .closes = {{"AddBlockPopup",
                   "the block's question closes whatever the answer, as the list is left to the next"}}},
      // A star put on a message, once the messages show: the star's face is the only thing its success changes.
      {.paths = {"users/fav_user_message"},
       .steps =
           [](Player& p) {
             p.Tap("homeTalkButton").Tap("メッセージ").Wait(1);
             // The second wait leaves time for the star's answer to arrive before the steps end.
             p.Tap("favButtonSprite").Wait(1);
           },
       .unseen = {{"users/fav_user_message", "its success only turns the star of the line, a control's face"}}},
      {.paths = {"home/get_latest_messages"},
       .steps = [](Player& p) { p.Tap("homeTalkButton").Tap("メッセージ"); },
       .writtenByOthers = "home/get_latest_messages",
       .success = {{"home/get_latest_messages", {"今夜のバトルもがんばろうね。"}}},
       // The tap on the messages' tab asks for them, and in the same frame puts the talk away for the tab's own.
       .moving = {{"talkUI", "the talk goes as the messages' tab, whose tap asks for the messages, opens"},
                  {"messageUI", "the messages' tabs show as their tab, whose tap asks for the messages, opens"}}},
      // A line deleted from the inbox, once the messages show: its row stands until the answer takes it away.
      {.paths = {"users/destroy_messages", "users/user_messages_from_guild_member"},
       .steps =
           [](Player& p) { p.Tap("homeTalkButton").Tap("メッセージ").Wait(1).Tap("deleteButtonSprite").Tap("決定"); },
       .success = {{"users/user_messages_from_guild_member", {"あいさつ履歴はありません。"}}},
       .unseen = {{"users/destroy_messages",
                   "its success takes the line away, as leaving the page after a failure does too"}}},
      // A line deleted from the profile's own box.
      {.paths = {"users/destroy_messages"},
       .steps =
           [](Player& p) { p.Tap("menuButton").Tap("プロフィール").Wait(1).Tap("deleteButtonSprite").Tap("決定"); },
       .label = "profile",
       .unseen = {{"users/destroy_messages",
                   "its success takes the line away, as leaving the page after a failure does too"}}},
      // The talk asked for by the footer's button, which opens it.
      {.paths = {"my_guilds/guild_messages"},
       .steps = [](Player& p) { p.Tap("homeTalkButton").Wait(1); },
       .writtenByOthers = "my_guilds/guild_messages",
       .label = "footer",
       .success = {{"my_guilds/guild_messages", {"messageInput"}}}},
      // Those followed, asked for as the inbox greets them all.
      {.paths = {"friends/followings"},
       .steps =
           [](Player& p) {
             // The messages' own フォロー tab is meant, hence the container. The bulk greeting pressed
             // from there is what asks for those followed.
             p.Tap("homeTalkButton").Tap("メッセージ").Sees("一括あいさつ").Tap(Target("フォロー").In("messageUI"));
             p.Wait(1).Tap("一括あいさつ").Wait(1);
           },
       .writtenByOthers = "friends/followings",
       .label = "home_talk",
       .success = {{"friends/followings", {"選択数"}}}},
      // The talk asked for again as its tab comes back from the inbox.
      {.paths = {"my_guilds/guild_messages"},
       .steps = [](Player& p) { p.Tap("homeTalkButton").Tap("メッセージ").Wait(1).Tap("ギルドトーク"); },
       .writtenByOthers = "my_guilds/guild_messages",
       .label = "home_talk",
       .passes = 1,
       .success = {{"my_guilds/guild_messages", {"messageInput"}}}},
      {{"my/change_leader_card", "my/revert_leader_card"},
       [](Player& p) {
         // The icon's button is scrolled into view before it is tapped, and again after the
         // change, as the same profile page is used for both halves.
         OnPage(p.Tap("menuButton").Tap("プロフィール"), ScreenOf<ProfilePage>::PATH)
             .ScrollTo("アイコン変更")
             .Tap("アイコン変更");
         OnPage(p.Tap("00000_Unit").Tap("決定"), ScreenOf<ProfilePage>::PATH)
             .ScrollTo("アイコン変更")
             .Tap("アイコン変更");
         // Reverting comes after the change, so that there is a chosen card to turn back from.
         p.Tap("リーダーオーブに戻す").Tap("決定");
       }},
      {.paths = {"users/used_deck"},
       .steps =
           [](Player& p) {
             OnPage(p.Tap("menuButton").Tap("フレンド").Tap("iconTexture"), ScreenOf<ProfilePage>::PATH)
                 .ScrollTo("デッキを見る")
                 .Tap("デッキを見る");
           },
       // Far ids name orbs that no master holds, which the deck's list logs and leaves out.
       .logs = {{Mishap::FarNumbers, "マスタデータが存在しないカード。"}},
       .success = {{"users/used_deck", {"使用中のデッキ"}}}},
      {.paths = {"users/user_messages_from_friend", "users/user_messages_from_other"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("プロフィール").Tap(Target("フォロー").In("ownRoot")).Tap("もっと見る").Wait(1);
             // Whether a box is standing here depends on how the first request was answered, so it
             // is closed only if it can be tapped. Left open, it would cover the next tab; tapped
             // without a check, it would break the route when absent.
             if (p.CanTap("閉じる")) p.Tap("閉じる");
             p.Tap(Target("その他").In("ownRoot")).Tap("もっと見る");
           },
       .success = {{"users/user_messages_from_friend", {"あいさつ履歴はありません。"}},
                   {"users/user_messages_from_other", {"あいさつ履歴はありません。"}}}},
      // A rookie's profile explains the rookie's bonus.
      {.paths = {"web/campaigns/rookie_start_dash"},
       .steps =
           [](Player& p) {
             // The explanation's button belongs to the rookie's bonus, so the row first marks the
             // player as a rookie on the server.
             OnPage(p.Tap("menuButton").Tap("プロフィール"), ScreenOf<ProfilePage>::PATH)
                 .ScrollTo("詳しく")
                 .Tap("詳しく");
           },
       .arrange = [](TestServer& server) { server.Me()["is_rookie"] = true; },
       .pageFailure = "",
       .success = {{"web/campaigns/rookie_start_dash", {"新人勇者を応援！"}}}},
  };
}

}  // namespace
}  // namespace olvane
