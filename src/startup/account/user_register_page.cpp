/*
 * Takes a name and an agreement, registers the user and lets the tutorial go on. The check mark's
 * enabled state is itself the record of the agreement; no separate flag exists. Opening the terms
 * replaces this page, so the typed name travels with the request and comes back as an argument to
 * a new page.
 */
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/account/users_api.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/account/agreements_page.h"
#include "startup/account/screens.h"

namespace olvane {

// The step of the tutorial at which a new player chooses a name and agrees to the terms.
class UserRegisterPage : public BasePage {
  COMPONENT(UserRegisterPage, BasePage);

  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  Routine Init(Params param) override;
  void CheckSpriteONOff() { checkSprite->SetEnabled(!checkSprite->Enabled()); }
  void OnTapShowAgreements();
  Routine OnRegisterButtonClick();
  static void backPageCallBack(const std::string& typed);

  Wired<Input> input{this, "input"};
  Wired<Sprite> checkSprite{this, "checkSprite"};
};

DEFINE_COMPONENT(UserRegisterPage, ACTIONS(CheckSpriteONOff, OnTapShowAgreements, OnRegisterButtonClick));

Routine UserRegisterPage::Init(Params param) {
  // Tests whether a value is present, not whether it has text: an empty name brought back from the
  // terms still takes this branch and skips the registered one.
  if (const std::optional<std::string> typed = ArgsOf<UserRegisterPage>(param).typed) {
    input->SetValue(*typed);
  } else if (Setting::User::ExistsTutorialProgress() &&
             Setting::User::TutorialProgress() >= static_cast<int>(TutorialProgress::NameRegister)) {
    // A tutorial taken up again after the name was registered comes back to this page: it shows what was registered.
    const Rec<User> me = User::Me();
    if (me && !me->Label.empty()) {
      input->SetValue(me->Label.Typed());
      checkSprite->SetEnabled(true);
    }
  }
  co_return;
}

Routine UserRegisterPage::OnRegisterButtonClick() {
  // Trimmed first, so a name made only of spaces counts as empty, and the server gets no outer
  // spaces.
  const std::string name = Trim(input->Value().Typed());
  // The agreement is tested before the name, and one press shows one dialog at most. The request
  // is sent only when both tests pass.
  if (!checkSprite->Enabled()) {
    KsDialogManager::ShowDialog(KsStrings::USER_REGISTER_NOT_CONFIRM);
  } else if (name.empty()) {
    KsDialogManager::ShowDialog(KsStrings::USER_REGISTER_EMPTY_CONTENT);
  } else if (!ApiCommon::HasError(co_await UsersApi::RegisterUser(name, ""))) {
    // Reached only when the answer has no error; otherwise the player stays on this page and can
    // press again.
    TutorialManager::Resume();
  }
}

void UserRegisterPage::OnTapShowAgreements() {
  PageManager::GoScene<AgreementsPage>({.page = {.url = KsConst::WEB_PAGE_URL_AGREEMENTS()},
                                        // Only handed back to this field.
                                        .input = input->Value().Typed(),
                                        .onBack = backPageCallBack},
                                       {.refreshType = REFRESH_TYPE::ForcePage});
}

// Static, as the page that opened the terms may be gone by now: it needs nothing but the text
// handed to it.
void UserRegisterPage::backPageCallBack(const std::string& typed) {
  PageManager::GoScene<UserRegisterPage>({.typed = typed}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
