#include "tests/support/bad_answer_rows.h"

namespace olvane {
namespace {

BAD_ANSWER_ROWS {
  return {
      {{"users/get_pin_code_url", "users/register_pin_code_for_twitter"},
       [](Player& p) {
         OpenLink("popup_twitter_pincode");
         p.Tap("PINコードを取得").Wait(1).Type("PinCodeInput", "1234567").Tap("送信");
       }},
      {{"users/find"},
       [](Player& p) {
         p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す").Tap("IDで探す");
         p.Type("SearchUserIdLable", "100000021").Tap("検索");
       }},
      {{"users/show", "my/update_caption", "my/update_deck_open_type"},
       [](Player& p) {
         p.Tap("menuButton").Tap("プロフィール").Type("UserCommentEditInput", "よろしく").Tap("コメント保存").Wait(1);
         p.Tap("閉じる").Tap("OpenDeckSelector").Tap("非公開").Tap("保存");
       }},
      {{"users/faved_user_message_list", "users/unfav_user_message"},
       [](Player& p) {
         p.Tap("menuButton").Tap("プロフィール").Tap("お気に入り").Wait(1);
         p.Tap("deleteButtonSprite").Tap("決定");
       }},
      {{"my/update_user_title"},
       [](Player& p) { p.Tap("menuButton").Tap("プロフィール").Tap("個人勲章").Tap("選択"); }},
      {{"friends/followings", "friends/follow"},
       [](Player& p) {
         p.Tap("menuButton").Tap("フレンド").Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索");
         p.Tap(Target("フォロー").In("followButton")).Tap(Target("フォロー").In("buttonRow"));
       }},
      {{"users/hello_all", "users/post_message_all"},
       [](Player& p) {
         p.Tap("menuButton").Tap("フレンド").Tap("一括あいさつ").Tap("全選択/解除").Tap("あいさつする");
         p.Type("newCommentLabel", "ありがとう").Tap("コメントする");
       }},
      {.paths = {"friends/followers"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("フレンド").Tap("フォロワー").Tap(Target("rightButton").In("pagerFooter"));
             p.Tap(Target("6").In("pagerFooter"));
           },
       .scenario = "popular"},
      {{"users/user_summary"}, [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("戦績"); }},
      {{"users/user_messages_for_other"},
       [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Wait(1).Tap("もっと見る"); }},
      {{"friends/unfollow", "users/hello"},
       [](Player& p) {
         p.Tap("menuButton").Tap("フレンド").Tap("設定").Tap("フォローをはずす").Tap("決定").Wait(1);
         p.Tap("閉じる").Tap("あいさつ");
       }},
      {{"users/block_user", "users/my_blocks", "users/unblock_user"},
       [](Player& p) {
         p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("BlockButton").Tap("ブロックする").Wait(1);
         p.Tap("閉じる").Tap("menuButton").Tap("プロフィール").Tap("ブロック").Tap("解除").Tap("解除する");
       }},
      {{"home/get_latest_messages", "users/fav_user_message", "users/destroy_messages",
        "users/user_messages_from_guild_member"},
       [](Player& p) {
         p.Tap("homeTalkButton").Tap("メッセージ").Wait(1).Tap("favButtonSprite").Wait(1);
         p.Tap("deleteButtonSprite").Tap("決定");
       }},
      {{"my/change_leader_card", "my/revert_leader_card"},
       [](Player& p) {
         OnPage(p.Tap("menuButton").Tap("プロフィール"), "Page/ProfilePage")
             .ScrollTo("アイコン変更")
             .Tap("アイコン変更");
         OnPage(p.Tap("00000_Unit").Tap("決定"), "Page/ProfilePage").ScrollTo("アイコン変更").Tap("アイコン変更");
         p.Tap("リーダーオーブに戻す").Tap("決定");
       }},
      {{"users/used_deck"},
       [](Player& p) {
         OnPage(p.Tap("menuButton").Tap("フレンド").Tap("iconTexture"), "Page/ProfilePage")
             .ScrollTo("デッキを見る")
             .Tap("デッキを見る");
       }},
      {{"users/user_messages_from_friend", "users/user_messages_from_other"},
       [](Player& p) {
         p.Tap("menuButton").Tap("プロフィール").Tap(Target("フォロー").In("ownRoot")).Tap("もっと見る").Wait(1);
         if (p.CanTap("閉じる")) p.Tap("閉じる");
         p.Tap(Target("その他").In("ownRoot")).Tap("もっと見る");
       }},
      // A rookie's profile explains the rookie's bonus.
      {.paths = {"web/campaigns/rookie_start_dash"},
       .steps =
           [](Player& p) {
             OnPage(p.Tap("menuButton").Tap("プロフィール"), "Page/ProfilePage").ScrollTo("詳しく").Tap("詳しく");
           },
       .arrange = [](TestServer& server) { server.Me()["is_rookie"] = true; },
       .pageFailure = ""},
  };
}

}  // namespace
}  // namespace olvane
