#include "startup/account/input_restore_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "model/account/init_api.h"
#include "model/account/restore_question.h"
#include "model/user/user.h"
#include "net/google_account_util.h"
#include "net/user_key_util.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/web_view_manager.h"

namespace olvane {

DEFINE_COMPONENT(InputRestorePopup,
                 ACTIONS(OnClickSelectGoogleAccount, OnClickSelectRestoreQuestion, OnClickRegister, OnClickRestore));

void InputRestorePopup::Init(Params param) {
  type = param.Get<TYPE>(PARRM_KEY_TYPE);
  if (type != TYPE::Register && type != TYPE::Restore) return;

  const bool registers = type == TYPE::Register;
  titleLabel->SetText(registers ? "ゲームデータ引き継ぎ" : "ゲームデータ復旧");
  emailAddressLabel->SetText(registers ? "設定するGoogleアカウント" : "設定したGoogleアカウント");
  registerButton->SetActive(registers);
  restoreButton->SetActive(!registers);
}

void InputRestorePopup::OnClickSelectGoogleAccount() {
  Object()->GetOrAdd<GoogleAccountUtil>()->ShowChooseGoogleAccount(Bind(this, &InputRestorePopup::OnAccountChosen));
}

void InputRestorePopup::OnAccountChosen(std::string account) {
  if (account.empty()) {
    KsDialogManager::ShowAlertDialog(
        "端末にGoogleアカウントが登録されていません。端末設定画面でGoogleアカウントを追加してください。");
    return;
  }
  googleAccount = std::move(account);
  googleAccountLabel->SetText(googleAccount);
}

void InputRestorePopup::OnClickSelectRestoreQuestion() {
  const RecList<RestoreQuestion> questions = RestoreQuestion::All();
  const auto onPick = Bind(this, [this, questions](std::int64_t index) {
    restoreQuestion = questions.at(index);
    restoreQuestionLabel->SetText(restoreQuestion->Label);
  });
  Picker::show(Seq::Select(questions, [](const auto& question) { return question->Label; }), onPick, "秘密の質問");
}

std::string InputRestorePopup::restoreAnswer() const { return restoreAnwserInput->Value(); }

std::vector<std::string> InputRestorePopup::Problems() {
  const std::string answer = restoreAnswer();
  const int limit = restoreAnwserInput->Limit();
  std::vector<std::string> problems;
  if (googleAccount.empty()) problems.push_back("Googleアカウントを選択してください。");
  if (!restoreQuestion) problems.push_back("秘密の質問を選択してください。");
  if (answer.empty()) problems.push_back("秘密の質問の回答を入力してください。");
  if (Utf16Length(answer) > limit) {
    problems.push_back(Format("秘密の質問の回答に入力できる文字数は{0}文字までです。", limit));
  }
  if (KsCommon::IncludeEmoji(answer)) {
    problems.push_back("秘密の質問の回答に入力できない文字が含まれています。");
    restoreAnwserInput->SetValue("");
  }
  return problems;
}

bool InputRestorePopup::check() {
  const std::vector<std::string> problems = Problems();
  if (problems.empty()) return true;

  std::string message = type == TYPE::Register
                            ? "登録できませんでした。\n以下の点を確認して\nもう一度お試しください。\n"
                            : "復旧できませんでした。\n以下の点を確認して\nもう一度お試しください。\n";
  for (const std::string& problem : problems) message += "\n" + problem;
  KsDialogManager::ShowDialog(message);
  return false;
}

void InputRestorePopup::OnClickRegister() {
  if (!check()) return;
  const bool isRewardDue = User::Me() && !User::Me()->Restore;
  InitApi::RegisterRestoreDataAndroid(
      googleAccount, restoreQuestion->Id, restoreAnswer(), [isRewardDue, popup = Object()] {
        KsDialogManager::ShowDialog(
            isRewardDue ? "アカウントの登録が\n完了いたしました。\nアイテムはプレゼントへお送りしました。"
                        : "アカウントの登録が\n完了いたしました。",
            [popup] { PopupManager::DestroyPopup(popup); });
      });
}

void InputRestorePopup::OnClickRestore() {
  if (!check()) return;
  InitApi::RestoreAndroid(googleAccount, restoreQuestion->Id, restoreAnswer(),
                          Bind(this, &InputRestorePopup::OnRestored));
}

void InputRestorePopup::OnRestored(const Data& answer) {
  WebViewManager::HideCurrentPageWebView();
  UserKeyUtil::SetUserKey(answer["key"].As<std::string>());
  InitApi::RestoredAndroid(googleAccount);
  KsDialogManager::ShowAlertDialog("引き継ぎが成功しました。\nタイトル画面でスタートを押すとゲームが開始されます。",
                                   Bind(this, &InputRestorePopup::ReturnToTitle));
}

void InputRestorePopup::ReturnToTitle() {
  // That page goes back when the form closes, which would race with the change to the title.
  if (PageManager::IsCurrentPage("Page/PermissionRequestPage")) PopupManager::RemoveOnCloseCallback(Object());
  PopupManager::DestroyPopup(Object());
  PageManager::GoScene("Title", "Prefab/Page/TitlePage", {},
                       {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
}

}  // namespace olvane
