#include <filesystem>

#include "engine/controls/input.h"
#include "home/notification_urge_permission_popup.h"
#include "home/screens.h"
#include "model/user/user.h"
#include "net/user_key_util.h"
#include "platform/paths.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "startup/account/screens.h"
#include "startup/title/screens.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class AccountJourney : public JourneyTest {
 protected:
  Player& FillRestoreForm(const std::string& answer) {
    return player.Tap("accountButton")
        .Tap("questionButton")
        .Tap("いちばん好きな食べ物は？")
        .Type("restoreAnwserInput", answer);
  }
};

TEST_F(AccountJourney, NewTermsMustBeAgreedToBeforeTheSessionOpens) {
  server["scenario"].First()["tos_version"] = 2;
  player.Tap("startButton").Sees("更新しました。").Back().Sees("バックキーが使用できない画面です");
  EXPECT_FALSE(player.CanTap("同意する"));
  // What puts every popup away (a link opened from outside) is no agreement either: the title stays, and asks again.
  PopupManager::DestroyAllPopup();
  player.Wait(3);
  EXPECT_EQ(server.Count("init/session_reissue"), 0);
  player.Tap("startButton").Sees("更新しました。");
  // The policy's page that fails to come is loaded again on request.
  server.Next("web/agreements/privacy").Drop();
  player.Tap("プライバシーポリシー");
  WaitForPage<AgreementsPage>().Sees("通信エラーが発生しました。").Tap("閉じる").Tap("再読み込み");
  player.WaitFor([&] { return server.Count("web/agreements/privacy") == 2; }).Wait(1).DoesNotSee("再読み込み");
  player.Shot("account/agreements").Tap("もどる");
  // The terms say that their agreement is the popup's button, which asks for it, and not the start of the game.
  WaitForPage<TitlePage>().Tap("startButton").Tap("利用規約");
  WaitForPage<AgreementsPage>().Sees("「同意する」を押").Tap("もどる");
  // The box opens unticked, and a tap ticks it.
  WaitForPage<TitlePage>().Tap("startButton").Sees("上記の内容を確認しました").DoesNotSee("checkBoxMark");
  player.Tap("上記の内容を確認しました").Sees("checkBoxMark").Shot("account/terms");
  EXPECT_EQ(server.Count("init/session_reissue"), 0);

  player.Tap("同意する");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(server.Last("init/agree_tos").Field("version"), "2");
}

TEST_F(AccountJourney, ANameNeedsTheTermsAndSurvivesReadingThem) {
  OpenPage<UserRegisterPage>({}, "UserRegister").Tap("登録する").Sees("利用規約に同意していません").Tap("閉じる");
  player.Type("input", "　 ").Tap("利用規約に同意する").Tap("登録する").Sees("プレイヤー名が空です").Tap("閉じる");
  player.Type("input", " ミル ").Shot("account/register");
  player.Tap("利用規約を読む");
  WaitForPage<AgreementsPage>().Back();
  WaitForPage<UserRegisterPage>().Tap("利用規約に同意する");
  player.Tap("登録する");
  player.WaitFor([] { return User::Me()->Label.Typed() == "ミル"; });
  EXPECT_EQ(server.Last("init/register_user_label_and_invite_code").Field("label"), "ミル");
}

TEST_F(AccountJourney, ARegisteredAccountIsRecoveredOnAnotherDevice) {
  OpenPopup<RestoreInfoPopup>().Shot("account/restore_info").Tap("登録へ進む");
  player.Type("restoreAnwserInput", "🍎").Tap("登録する");
  player.Sees(
      "Googleアカウントを選択してください。\n秘密の質問を選択してください。\n秘密の質問の回答に入力できない文字");
  player.Shot("account/restore_problems").Tap("閉じる");
  EXPECT_FALSE(player.CanSee("復旧する")) << "the registration offers no recovery";
  FillRestoreForm("りんご").Shot("account/restore_form").Tap("登録する").Sees("アイテムはプレゼントへ").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  OpenPopup<RestoreInfoPopup>().Shot("account/restore_info_again");

  Quit();
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Data())) std::filesystem::remove_all(entry);
  Launch();
  UserKeyUtil::DeleteUserKey();
  player.Tap("データ引き継ぎ").Tap("backButton");
  WaitForPage<TitlePage>();
  player.Tap("データ引き継ぎ")
      .Shot("account/transfer", 3)
      .Tap("アカウントで復旧")
      .Tap("やめる")
      .Tap("アカウントで復旧");
  FillRestoreForm("みかん");
  // The recovery offers no registration, which would register this install under the account being recovered.
  EXPECT_FALSE(player.CanSee("登録する"));
  player.Tap("復旧する").Sees("正しくありません").Tap("閉じる");
  player.Type("restoreAnwserInput", "りんご").Tap("復旧する").Sees("引き継ぎが成功しました。");
  const int transferPages = server.Count("web/transfer/index");
  player.Tap("閉じる");
  WaitForPage<TitlePage>().Wait(2);
  // Only the change to the title ran: the page that held the form did not go back to the transfer page as well.
  EXPECT_EQ(server.Count("web/transfer/index"), transferPages);
  StartGame();
  EXPECT_EQ(User::Me()->Id, 1);
  EXPECT_EQ(server.Count("init/restored"), 1);
}

// The secret answer may fill its field, which takes no letter more, and an answer that fills it is registered.
TEST_F(AccountJourney, TheSecretAnswerMayFillItsField) {
  OpenPopup<RestoreInfoPopup>().Tap("登録へ進む");
  const int limit = player.Find("restoreAnwserInput")->Get<Input>()->Limit();
  std::string longest;
  for (int i = 0; i < limit; ++i) longest += "あ";
  FillRestoreForm(longest + "い").Sees(longest).Tap("登録する").Sees("アイテムはプレゼントへ").Tap("閉じる");
  EXPECT_EQ(server.Count("init/register_restore_data"), 1);
}

// An install from before the key had a file of its own kept it in the save file: the start moves it there first, and
// the player comes back as himself instead of being registered anew.
TEST_F(AccountJourney, AKeyKeptInTheOldSaveFileSignsThePlayerIn) {
  Launch();
  const std::string key = UserKeyUtil::UserKey();
  UserKeyUtil::DeleteUserKey();
  UserKeyUtil::OldSetting::SetUserKey(key);
  StartGame();
  EXPECT_EQ(server.Count("init/tutorial_start2"), 0);
  EXPECT_EQ(User::Me()->Id, server.Me()["id"].Int());
  EXPECT_FALSE(UserKeyUtil::OldSetting::ExistsUserKey());
  EXPECT_EQ(UserKeyUtil::UserKey(), key);
}

TEST_F(AccountJourney, TheNotificationPopupNeedsItsVariant) {
  using Popup = NotificationUrgePermissionPopup;
  OpenPopup<Popup>().WaitFor([] { return !PopupManager::IsPopupShowing(); });
  OpenPopup<Popup>({.type = Popup::TYPE::HomeQuest}).Shot("account/notifications").Tap("設定する");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

}  // namespace
}  // namespace olvane
