/*
 * Fills an editing popup from the Args its caller gives and hands the edited text back through the
 * caller's action. Title, length limit and starting text come in through Init, so the popup itself
 * is tied to no one service.
 */
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/base_popup.h"
#include "store/sharing/screens.h"

namespace olvane {

// Lets the player edit a post.
class SNSPostPopup : public BasePopup {
  COMPONENT(SNSPostPopup, BasePopup);

 public:
  void Init(Params param) override {
    const ScreenOf<SNSPostPopup>::Args args = ArgsOf<SNSPostPopup>(param);
    titleLabel->SetText(args.title);
    // The limit goes in first, so the starting text meets a field that already has it.
    messageInput->SetLimit(args.maxMessageLength);
    messageInput->SetValue(args.defaultMessage);
    postAction = args.postAction;
  }

 private:
  void OnClickPost() {
    // An empty post never reaches the action; the player gets an alert instead.
    if (messageInput->Value().empty()) {
      KsDialogManager::ShowAlertDialog(KsStrings::SNS_NO_MESSAGE);
    } else {
      postAction(messageInput->Value().Typed());
    }
  }

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Input> messageInput{this, "messageInput"};
  Callback<void(std::string)> postAction{this};
};
DEFINE_COMPONENT(SNSPostPopup, ACTIONS(OnClickPost));

// A notice about posting, which can only be closed.
class TwitterSendMessagePopup : public BasePopup {
  COMPONENT(TwitterSendMessagePopup, BasePopup);
};
DEFINE_COMPONENT(TwitterSendMessagePopup);

}  // namespace olvane
