/*
 * Shows a random text, has the player type it back, and reports the judgement to the server
 * meanwhile. Init draws the text into questionLabel, which then serves as the only copy of the
 * answer: OnClickDecide compares the input with the label itself. A right answer clears the bot
 * flag and closes the popup, while a failed report sends the player to the title.
 */
#include "base/random.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/account/bot_util.h"
#include "model/account/my_api.h"
#include "shell/application/application_util.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Reports a device whose taps looked like a tool's, and stays until the player has typed the text that it shows.
class BotCheckPopup : public BasePopup {
  COMPONENT(BotCheckPopup, BasePopup);

  // Without the characters that look alike.
  static constexpr std::string_view QUESTION_STRING = "123456789abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";
  static constexpr int QUESTION_LENGTH = 10;

  void Init(Params param) override {
    titleLabel->SetText("不正行為または不正ツールの疑いがあります\n画面に表示された文字を入力してください");
    questionLabel->SetText(DrawQuestion());
    // The text is already on show when the report goes out, and the player can type while it is
    // under way.
    MyApi::BotJudged(
        BotUtil::ApplyBotRuleID(), [] { BotUtil::SetIsBotJudgedAPISuccess(true); },
        [] {
          BotUtil::SetIsBotJudgedAPISuccess(false);
          PageManager::GoTitle();
        });
  }

  static std::string DrawQuestion() {
    std::string question(QUESTION_LENGTH, ' ');
    for (char& character : question) {
      // The bound passed is the size, 58, while the last index is 57; this relies on Range leaving
      // out its upper bound, as at() throws on 58.
      character = QUESTION_STRING.at(Random::Range(0, static_cast<int>(QUESTION_STRING.size())));
    }
    return question;
  }

  // The match is exact, upper and lower case included. A wrong answer keeps the same text, so the
  // player can correct the input.
  void OnClickDecide() {
    if (inputLabel->Value().Typed() != questionLabel->Text()) {
      KsDialogManager::ShowAlertDialog(KsStrings::BOT_CHECK_POPUP_INPUT_STRING_ERROR);
      return;
    }
    BotUtil::ClearBotFlag();
    Close();
  }

  // Overrides the way out that would skip the question: it shows a toast and does not call Close.
  void OnClickClose() override { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

  Wired<Label> titleLabel{this, "warningLabel"};
  Wired<Label> questionLabel{this, "questionLabel"};
  Wired<Input> inputLabel{this, "inputLabel"};
};

DEFINE_COMPONENT(BotCheckPopup, ACTIONS(OnClickDecide));

}  // namespace olvane
