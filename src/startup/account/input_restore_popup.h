#pragma once

#include <string>
#include <vector>

#include "base/rec.h"
#include "shell/popups/base_popup.h"
#include "startup/account/screens.h"

namespace olvane {

class Data;
class Input;
class Label;
struct RestoreQuestion;

// The form that ties the game's data to an account and a secret question, or recovers it by them.
class InputRestorePopup : public BasePopup {
  COMPONENT(InputRestorePopup, BasePopup);

 public:
  using TYPE = ScreenOf<InputRestorePopup>::TYPE;

  void Init(Params param) override;

 private:
  void OnClickSelectGoogleAccount();
  void OnAccountChosen(std::string account);
  void OnClickSelectRestoreQuestion();
  void OnClickRegister();
  void OnClickRestore();
  void OnRestored(const Data& answer);
  void ReturnToTitle();

  // Shows what is wrong with the form, if anything.
  bool check();
  std::vector<std::string> Problems();
  std::string restoreAnswer() const;

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> emailAddressLabel{this, "emailAddressLabel"};
  Wired<Label> googleAccountLabel{this, "googleAccountLabel"};
  Wired<Label> restoreQuestionLabel{this, "restoreQuestionLabel"};
  Wired<Input> restoreAnwserInput{this, "restoreAnwserInput"};
  Wired<SceneObject> registerButton{this, "registerButton"};
  Wired<SceneObject> restoreButton{this, "restoreButton"};
  std::string googleAccount;
  Rec<RestoreQuestion> restoreQuestion;
  TYPE type = TYPE::Register;
};

}  // namespace olvane
