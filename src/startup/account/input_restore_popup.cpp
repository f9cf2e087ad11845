/*
 * Runs one form in two modes, registering an account for recovery or restoring data by it, with
 * the mode fixed in Init. The account and the question arrive through callbacks from their
 * choosers and are kept in fields, while the answer is read from the input each time it is needed.
 * Both submit buttons go through check() first, which gathers the problems into one dialog. A
 * restore then swaps the user key and goes back to the title.
 */
#include "startup/account/input_restore_popup.h"

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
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
#include "startup/account/screens.h"
#include "startup/title/screens.h"

namespace olvane {

DEFINE_COMPONENT(InputRestorePopup,
                 ACTIONS(OnClickSelectGoogleAccount, OnClickSelectRestoreQuestion, OnClickRegister, OnClickRestore));

void InputRestorePopup::Init(Params param) {
  type = ArgsOf<InputRestorePopup>(param).type;
  // Any other type leaves the labels and buttons as they were.
  if (type != TYPE::Register && type != TYPE::Restore) return;

  const bool registers = type == TYPE::Register;
  titleLabel->SetText(registers ? KsStrings::RESTORE_DATA_ANDROID_TITLE_REGISTER
                                : KsStrings::RESTORE_DATA_ANDROID_TITLE_RESTORE);
  emailAddressLabel->SetText(registers ? KsStrings::RESTORE_DATA_ANDROID_REGISTER_EMAIL_ADDRESS
                                       : KsStrings::RESTORE_DATA_ANDROID_RESTORE_EMAIL_ADDRESS);
  registerButton->SetActive(registers);
  restoreButton->SetActive(!registers);
}

void InputRestorePopup::OnClickSelectGoogleAccount() {
  Object()->GetOrAdd<GoogleAccountUtil>()->ShowChooseGoogleAccount(Bind(this, &InputRestorePopup::OnAccountChosen));
}

void InputRestorePopup::OnAccountChosen(std::string account) {
  // An empty account means that none was chosen: the alert shows, and an account picked earlier
  // stays in place.
  if (account.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::RESTORE_DATA_ANDROID_NO_SELECTABLE_EMAIL_ADDRESS);
    return;
  }
  googleAccount = std::move(account);
  googleAccountLabel->SetText(googleAccount);
}

void InputRestorePopup::OnClickSelectRestoreQuestion() {
  const RecList<RestoreQuestion> questions = RestoreQuestion::All();
  // The callback holds the same list whose labels the picker shows, so the index it gets points at
  // the question the player saw.
  const auto onPick = Bind(this, [this, questions](std::int64_t index) {
    restoreQuestion = questions.at(index);
    restoreQuestionLabel->SetText(restoreQuestion->Label);
  });
  Picker::show(Seq::Select(questions, [](const auto& question) { return question->Label; }), onPick,
               KsStrings::RESTORE_DATA_ANDROID_RESTORE_QUESTION);
}

std::string InputRestorePopup::restoreAnswer() const { return restoreAnwserInput->Value().Typed(); }

std::vector<std::string> InputRestorePopup::Problems() {
  // Copied before the emoji step can clear the input, so every test here judges the same text.
  const std::string answer = restoreAnswer();
  const int limit = restoreAnwserInput->Limit();
  std::vector<std::string> problems;
  if (googleAccount.empty()) problems.push_back(KsStrings::RESTORE_DATA_ANDROID_NO_EMAIL_ADDRESS);
  if (!restoreQuestion) problems.push_back(KsStrings::RESTORE_DATA_ANDROID_NO_RESTORE_QUESTION);
  if (answer.empty()) problems.push_back(KsStrings::RESTORE_DATA_ANDROID_NO_RESTORE_ANSWER);
  // Length counts UTF-16 units, not characters: with a limit of 10, ten kana fit, but six
  // characters outside the basic plane take 12 units and are too long.
  if (Utf16Length(answer) > limit) {
    problems.push_back(Format(KsStrings::RESTORE_DATA_ANDROID_TOO_LONG_RESTORE_ANSWER, limit));
  }
  // Clears the field as well as reporting it, so a second press without typing reports an empty
  // answer instead.
  if (KsCommon::IncludeEmoji(answer)) {
    problems.push_back(KsStrings::RESTORE_DATA_ANDROID_DONT_USE_EMOJI);
    restoreAnwserInput->SetValue("");
  }
  return problems;
}

bool InputRestorePopup::check() {
  const std::vector<std::string> problems = Problems();
  if (problems.empty()) return true;

  std::string message = type == TYPE::Register ? KsStrings::RESTORE_DATA_ANDROID_REGISTER_FAILURE
                                               : KsStrings::RESTORE_DATA_ANDROID_RESTORE_FAILURE;
  // Each problem gets its own line under the heading for the mode; two problems make a message of
  // three lines.
  for (const std::string& problem : problems) message += "\n" + problem;
  KsDialogManager::ShowDialog(message);
  return false;
}

void InputRestorePopup::OnClickRegister() {
  if (!check()) return;
  // Read before the request goes out, so the dialog depends on whether the player had registered
  // before this attempt. Without a user there is no reward text.
  const bool isRewardDue = User::Me() && !User::Me()->Restore;
  InitApi::RegisterRestoreDataAndroid(
      googleAccount, restoreQuestion->Id, restoreAnswer(), [isRewardDue, popup = Object()] {
        KsDialogManager::ShowDialog(isRewardDue ? KsStrings::RESTORE_DATA_ANDROID_REGISTER_SUCCESS_WITH_REWARD
                                                : KsStrings::RESTORE_DATA_ANDROID_REGISTER_SUCCESS,
                                    [popup] { PopupManager::DestroyPopup(popup); });
      });
}

void InputRestorePopup::OnClickRestore() {
  if (!check()) return;
  // check() has made sure that a question is chosen, so restoreQuestion can be dereferenced here.
  InitApi::RestoreAndroid(googleAccount, restoreQuestion->Id, restoreAnswer(),
                          Bind(this, &InputRestorePopup::OnRestored));
}

// The key is taken from the answer and stored before RestoredAndroid is called, so that call comes
// when the new key is already in place. The title follows only after the player closes the alert.
void InputRestorePopup::OnRestored(const Data& answer) {
  const std::string key = InitApi::HandedOverKey(answer);
  WebViewManager::HideCurrentPageWebView();
  UserKeyUtil::SetUserKey(key);
  InitApi::RestoredAndroid(googleAccount);
  KsDialogManager::ShowAlertDialog(KsStrings::TRANSFER_SUCCESS, Bind(this, &InputRestorePopup::ReturnToTitle));
}

void InputRestorePopup::ReturnToTitle() {
  // That page goes back when the form closes, which would race with the change to the title.
  if (PageManager::IsCurrentPage<PermissionRequestPage>()) PopupManager::RemoveOnCloseCallback(Object());
  PopupManager::DestroyPopup(Object());
  // Clears the history and leaves the title out of it, so the player cannot step back to pages
  // opened before the restore.
  PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
}

}  // namespace olvane
