#include "tests/support/bad_answer_rows.h"

#include "gacha/presentation/screens.h"
#include "guild/tutorial/screens.h"
#include "model/preferences/setting.h"
#include "net/user_key_util.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/account/screens.h"
#include "startup/tutorial/screens.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

void TapStart(Player& p) { p.Tap("startButton"); }

// Taps the tutorial's lines away until `done` holds.
Player& ReadUntil(Player& p, const std::function<bool()>& done) {
  for (float waited = 0; waited < 150 && !done(); waited += 0.1f) {
    if (StoryManager::IsShowRoot() || p.CanSee("タップで次へ")) p.TapAt({360, 1000});
    p.Wait(0.1f);
  }
  return p;
}

Player& ReadUntilPage(Player& p, const char* page) {
  return ReadUntil(p, [page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); });
}

// From the title, through the tutorial's opening, to the page that asks a new player's name.
Player& ReachTheNameOfANewPlayer(Player& p) {
  p.Tap("startButton");
  ReadUntilPage(ReadUntilPage(p, ScreenOf<TutorialColosseumPage>::PATH), ScreenOf<GachaEffectPage>::PATH);
  ReadUntil(p, [] { return !StoryManager::IsShowRoot() && TutorialManager::NowTutorial(); });
  return ReadUntilPage(p.Wait(1).Swipe(Toward::Up), ScreenOf<UserRegisterPage>::PATH);
}

// The player tries to register the name again, agreeing to the terms once more if the page asks.
void RegisterTheName(Player& p) {
  for (int tries = 0; tries < 3 && PageManager::IsCurrentPage<UserRegisterPage>(); ++tries) {
    WaitTillIdle(p);
    if (p.CanTap("閉じる")) p.Tap("閉じる");
    if (p.CanSee("利用規約に同意していません")) p.Tap("閉じる").Tap("利用規約に同意する");
    if (p.CanTap("登録する")) p.Tap("登録する");
  }
}

// Back from the terms that the title asked about, the player starts again and agrees, which no way home would do.
void AgreeToNewTerms(Player& p) {
  WaitTillIdle(p);
  if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
  if (PageManager::IsCurrentPage<AgreementsPage>()) WaitTillIdle(p.Tap("もどる"));
  if (p.CanTap("startButton")) WaitTillIdle(p.Tap("startButton"));
  if (p.CanTap("上記の内容を確認しました")) p.Tap("上記の内容を確認しました").Tap("同意する");
}

// What a new player does after a mishap at the tutorial's end: closes what it said, reads on, and joins a guild that
// the tutorial recommends, which the way home would not confirm.
void JoinARecommendedGuild(Player& p) {
  WaitTillIdle(p);
  // The player closes what the mishap said, and reads on.
  if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
  if (p.CanTap("次へ")) WaitTillIdle(p.Tap("次へ"));
  // A retried end comes to the guild choice a while later; one that went back to the title starts again, at the
  // result.
  ReadUntil(p, [&] {
    if (p.CanTap("startButton")) {
      p.Tap("startButton");
    } else if (PageManager::IsCurrentPage<TutorialResultPage>() && !StoryManager::IsShowRoot() && p.CanTap("次へ")) {
      p.Tap("次へ");
    }
    return PageManager::IsCurrentPage<TutorialGuildPage>() && !StoryManager::IsShowRoot() && p.CanTap("ギルドを探す");
  });
  if (!p.CanTap("ギルドを探す")) return;
  // The guide speaks over the recommended guilds before their buttons take a touch.
  ReadUntil(p.Tap("ギルドを探す"), [&] {
    return PageManager::IsCurrentPage<TutorialRecommendPage>() && !StoryManager::IsShowRoot() &&
           p.CanTap("ApplyButton");
  });
  p.Tap("ApplyButton").Sees("に加入しますか？").Tap("決定");
}

// The restore form, filled in with the answer to a secret question.
Player& FillRestoreForm(Player& p) {
  return p.Tap("accountButton")
      .Tap("questionButton")
      .Tap("いちばん好きな食べ物は？")
      .Type("restoreAnwserInput", "りんご");
}

BAD_ANSWER_ROWS {
  return {
      {.paths = {"init/reload", "init/session_reissue", "my/update_push_info", "home/init"},
       .steps = TapStart,
       .fromTitle = true,
       .success = {{"home/init", {"開封まで"}}},
       .unseen = {{"init/session_reissue", "a new session changes only the key that the game sends; nothing shows"},
                  {"my/update_push_info",
                   "the game does not look at the answer that registers the device for pushes"}}},
      {.paths = {"init/tutorial_start2"}, .steps = TapStart, .fromTitle = true, .scenario = "new_player"},
      {.paths = {"init/tutorial_assign_initial_card"},
       .steps = TapStart,
       .fromTitle = true,
       .arrange =
           [](TestServer& server) {
             server.Me()["tutorial_finished_at"] = server::Value();
             server["user_cards"].EraseWhere({{"user_id", 1}, {"rarity", 4}});
           }},
      {.paths = {"init/resume"},
       .steps = [](Player& p) { p.Tap("ユニット").Wait(3).Minimize().Wait(1).Restore(); },
       .unseen = {{"init/resume", "a return to the game that finds nothing new shows nothing"}}},
      {.paths = {"init/agree_tos"},
       .steps = [](Player& p) { p.Tap("startButton").Tap("上記の内容を確認しました").Tap("同意する"); },
       .fromTitle = true,
       .arrange = [](TestServer& server) { server["scenario"].First()["tos_version"] = 2; },
       .success = {{"init/agree_tos", {"冒険の準備をしています"}}}},
      {.paths = {"init/asset_size"},
       .steps = [](Player& p) { p.Tap("キャッシュクリア").Tap("決定").Tap("閉じる").Tap("startButton"); },
       .fromTitle = true,
       .settings = "ForceDownloadSizeDisplay,True",
       .logs = AfterEveryMishap("ダウンロードサイズの取得に失敗しました。"),
       .success = {{"init/asset_size", {"のデータをダウンロードします"}}}},
      {.paths = {"init/register_user_label_and_invite_code"},
       .steps =
           [](Player& p) {
             ReachTheNameOfANewPlayer(p).Type("input", "ナギ").Tap("利用規約に同意する").Tap("登録する");
           },
       .fromTitle = true,
       .scenario = "new_player",
       .thenDoes = RegisterTheName},
      {.paths = {"init/finish_tutorial2"},
       .steps =
           [](Player& p) {
             p.Tap("startButton").WaitFor([] { return PageManager::IsCurrentPage<TutorialPage>(); });
             // The scripted battle is won: the next start shows its result.
             Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::BattleEnd));
             p.Restart().Tap("startButton");
             ReadUntil(p, [&] { return !StoryManager::IsShowRoot() && p.CanTap("次へ"); }).Tap("次へ");
           },
       .fromTitle = true,
       .scenario = "new_player",
       // The player goes on, and joins a guild that the tutorial recommends.
       .thenDoes = JoinARecommendedGuild,
       .moving = {{"Prompt", "the prompt hides while the tutorial's end is sent, and shows again when it fails"}}},
      {.paths = {"init/register_restore_data", "init/master", "init/restore", "init/restored"},
       .steps =
           [](Player& p) {
             OpenLink("popup_register_restore_android");
             FillRestoreForm(p.Tap("登録へ進む")).Tap("登録する").Sees("アイテムはプレゼントへ").Tap("閉じる").Wait(1);
             // On another device, which has no key yet.
             p.Restart().Wait(1);
             UserKeyUtil::DeleteUserKey();
             p.Tap("データ引き継ぎ").Tap("アカウントで復旧");
             FillRestoreForm(p).Tap("復旧する").Tap("閉じる");
           },
       .success = {{"init/restore", {"引き継ぎが成功しました。"}}},
       .sentAsDoneIsTold = {{"init/restored",
                             "the restore is done once its key is stored: its confirmation goes out "
                             "without waiting, as the alert tells the restore's success"}}},
      {.paths = {"init/transfer", "init/transferred"},
       .steps =
           [](Player& p) {
             OpenLink("transfer");
             p.Wait(1).Type("code", "MINAMO22").Type("label", "ミナモ").Tap("引き継ぐ").Tap("閉じる");
           },
       // A transfer that has been made starts the game again from the title, whatever its report meets.
       // A transfer that succeeds starts again from the title as the player taken over, whatever ids it names.
       .toTitle = {{"init/transferred", ANSWER_MISHAPS},
                   {"init/transfer", {Mishap::Succeeds, Mishap::FarNumbers, Mishap::StrangeTexts, Mishap::Emptied}}},
       .success = {{"init/transfer", {"引き継ぎが成功しました。"}}},
       .sentAsDoneIsTold = {{"init/transferred",
                             "the transfer is done once its key is stored: its report goes out without waiting, as "
                             "the alert tells the transfer's success"}}},
      {.paths = {"init/test_users"},
       .steps = [](Player& p) { p.Tap("ユーザー選択").Tap("ミナモ"); },
       .fromTitle = true,
       .arrange = [](TestServer& server) { server.SetSetting("CanSelectUserId", "True"); },
       .settings = "CanSelectUserId,True"},
      // The pages that the title opens.
      {.paths = {"web/transfer/index"},
       .steps = [](Player& p) { p.Tap("データ引き継ぎ"); },
       .fromTitle = true,
       .success = {{"web/transfer/index", {"この端末に引き継ぐ"}}}},
      {.paths = {"web/maintenance/index"},
       .steps = TapStart,
       .fromTitle = true,
       .arrange =
           [](TestServer& server) {
             server.Next("init/reload")
                 .Add({{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}});
           },
       .success = {{"web/maintenance/index", {"ただいまメンテナンス中です"}}}},
      {.paths = {"web/agreements/privacy"},
       .steps = [](Player& p) { p.Tap("startButton").Tap("プライバシーポリシー"); },
       .fromTitle = true,
       .arrange = [](TestServer& server) { server["scenario"].First()["tos_version"] = 2; },
       .thenDoes = AgreeToNewTerms,
       .success = {{"web/agreements/privacy", {"プライバシーポリシー"}}}},
      {.paths = {"web/agreements/index"},
       .steps = [](Player& p) { ReachTheNameOfANewPlayer(p).Type("input", "ナギ").Tap("利用規約を読む"); },
       .fromTitle = true,
       .scenario = "new_player",
       .thenDoes =
           [](Player& p) {
             WaitTillIdle(p);
             if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
             if (PageManager::IsCurrentPage<AgreementsPage>()) WaitTillIdle(p.Back());
             RegisterTheName(p);
           },
       .success = {{"web/agreements/index", {"この規約は、オルヴェイン（以下「本ゲーム」）を"}}}},
      // At the title no session has begun, and the page that comes says so: a page that never came says not even that.
      {.paths = {"web/transfer/code"},
       .steps = [](Player& p) { p.Tap("データ引き継ぎ").Tap("引き継ぎコードを発行"); },
       .fromTitle = true,
       .success = {{"web/transfer/code", {"セッションの有効期限が切れました。"}}}},
  };
}

}  // namespace
}  // namespace olvane
