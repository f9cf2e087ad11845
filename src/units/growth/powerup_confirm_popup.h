#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/rec.h"
#include "engine/scene/callback.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

class Label;
class Sprite;
class Table;
struct IUserUnit;

// Lists what the player should think twice about before units are fed or sold. It sends nothing itself.
class PowerupConfirmPopup : public BasePopup {
  COMPONENT(PowerupConfirmPopup, BasePopup);

 public:
  using CautionType = ScreenOf<PowerupConfirmPopup>::CautionType;
  using Args = ScreenOf<PowerupConfirmPopup>::Args;

  // What the popup was opened with, and what it makes of that.
  struct CautionData : Args {
    bool IsPowerupFeed() const { return Type == CautionType::PowerupFeed; }
    bool IsSellFeed() const { return Type == CautionType::Sell; }
    bool IsShowConfirmText() const { return !ConfirmTexts.empty(); }
    bool IsSellSkillCard() const;
    bool IsShowCautionTop() const { return IsShowConfirmText() || IsSellFeed(); }
    bool IsShowCautionCenter() const { return IsPowerupFeed() || IsSellSkillCard(); }
    bool IsShowIcon() const;
    // Some unit's line starts at UR or above.
    bool IsShowURConfirm() const;
  };

  static Ref<SceneObject> Open(Args args);

  void Init(Params param) override;

 private:
  void initLabel();
  void initUI();
  void showRareFeedIcon();
  void switchDecideButton(bool canClickDecide);
  void adjustPopupFrame();

  void OnClickDecide();
  void OnClickCheckUR() { switchDecideButton(!check->ActiveSelf()); }
  void OnClickSkip() { checkSkip->SetActive(!checkSkip->ActiveSelf()); }

  Wired<Sprite> popupFrame{this, "popupFrame"};
  Wired<SceneObject> popupTop{this, "popupTop"};
  Wired<Table> variableLayoutTable{this, "variableLayoutTable"};
  Wired<Label> cautionTextTop{this, "cautionTextTop"};
  Wired<Label> cautionTextCenter{this, "cautionTextCenter"};
  Wired<Label> cautionTextBottom{this, "cautionTextBottom"};
  Wired<SceneObject> iconRoot{this, "iconRoot"};
  Wired<Label> overRareText{this, "overRareText"};
  // R, SR by evolution, SR, UR by evolution, UR, LG. Dragons never show the first.
  WiredList<SceneObject> icons{this, "rareIcon"};
  Wired<SceneObject> urConfirmRoot{this, "urConfirmRoot"};
  Wired<Label> urConfirmCautionText{this, "urConfirmCautionText"};
  Wired<Sprite> urConfirmButtonLabel{this, "urConfirmButtonLabel"};
  Wired<SceneObject> check{this, "check"};
  Wired<SceneObject> checkSkipRoot{this, "checkSkipRoot"};
  Wired<SceneObject> checkSkip{this, "checkSkip"};
  Wired<SceneObject> decideButtonOn{this, "decideButtonOn"};
  Wired<SceneObject> decideButtonOff{this, "decideButtonOff"};

  // Without its action, which is kept below.
  CautionData cautionData;
  Callback<void()> onClickDecide{this};
};

}  // namespace olvane
