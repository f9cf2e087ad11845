/*
 * Runs the two requests behind linking an account: one fetches the address where the PIN is given,
 * the other registers the PIN typed here. The popup is left open between them and closes on
 * cancel, on a missing address or once the PIN is registered.
 */
#include "engine/controls/input.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/popups/base_popup.h"
#include "shell/web/web_view_ctrl.h"

namespace olvane {

// Links the player's Twitter account: they fetch a PIN in the browser and type it in.
class TwitterPinCodePopup : public BasePopup {
  COMPONENT(TwitterPinCodePopup, BasePopup);

  void OnChangeInput() {
    // The send button is two objects, of which one is active at a time, so both are switched from
    // the same test.
    const bool hasText = !PinCodeInput->Value().empty();
    SendPinCodeButton->SetActive(hasText);
    SendPinCodeDisableButton->SetActive(!hasText);
  }

  Routine OnClickGetPinCode() {
    const Data answer = co_await UsersApi::GetPinCodeURL();
    // The answer is read only once HasError has ruled out an error. No url therefore means either
    // a refused request or an answer without an address, which the log tells apart.
    const std::optional<std::string> url =
        ApiCommon::HasError(answer) ? std::nullopt : AnswerOf<UsersApi::PinCodeUrlAnswer>(answer)->PinCodeUrl;
    if (!url) {
      Debug::Log(ApiCommon::HasError(answer) ? "TwitterPinCodePopup: the request was refused"
                                             : "TwitterPinCodePopup: pin code is null failed");
      co_return Close();
    }
    pinCodeUrl = *url;
    PageLinkUtil::Open(WebViewLink(PageLinks::EXTERNAL, pinCodeUrl));
  }

  void OnClickSendPinCode() {
    if (PinCodeInput->Value().empty()) return Debug::Log("TwitterPinCodePopup: pin code input field is empty value.");
    UsersApi::RegisterPinCodeForTwitter(PinCodeInput->Value().Typed(), Bind(this, &TwitterPinCodePopup::OnAuthorized));
  }

  void OnAuthorized() {
    // The player may have closed the popup before the reply came, so only a live one is closed;
    // the notice is shown either way.
    if (Alive()) Close();
    KsDialogManager::ShowAlertDialog(KsStrings::TWEET_PIN_CODE_AUTHENTICATION);
  }

  void OnClickCancel() { Close(); }

  Wired<Input> PinCodeInput{this, "PinCodeInput"};
  Wired<SceneObject> SendPinCodeButton{this, "SendPinCodeButton"};
  Wired<SceneObject> SendPinCodeDisableButton{this, "SendPinCodeDisableButton"};
  std::string pinCodeUrl;
};

DEFINE_COMPONENT(TwitterPinCodePopup, ACTIONS(OnChangeInput, OnClickGetPinCode, OnClickSendPinCode, OnClickCancel));

}  // namespace olvane
