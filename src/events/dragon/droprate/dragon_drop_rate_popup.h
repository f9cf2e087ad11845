/*
 * Declares the popup that raises a dragon's egg drop rate and, as a separate component with no
 * shared state, the button for automatic raising. Both step buttons of the popup lead into one
 * private path, press(), with a flag for the direction, and the chosen number of steps is kept in
 * incrementalAmount. Steps() and Raised() let other code read the choice and the dragon without
 * changing them.
 */
#pragma once

#include "base/params.h"
#include "base/rec.h"
#include "engine/scene/routine.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class DragonDropRatePane;
class Label;
struct Dragon;
struct UserDragon;

// Raises one dragon's egg drop rate: the player picks how many steps, sees the rate and the fangs it comes to, and
// confirms. Holding + or - repeats.
class DragonDropRatePopup : public BasePopup {
  COMPONENT(DragonDropRatePopup, BasePopup);

 public:
  static constexpr float REPEAT_DELAY = 0.4f;
  static constexpr float REPEAT_INTERVAL = 0.05f;

  void Init(Params param) override;
  void OnPressPlus() { press(true); }
  void OnPressMinus() { press(false); }
  // Takes no direction: the same handler serves the release of + and of -.
  void OnReleaseOperatorButton();
  void OnClickConfirm();

  float ExpectedRate() const;
  int Steps() const { return incrementalAmount; }
  // The dragon whose rate the popup raises.
  const Rec<Dragon>& Raised() const { return dragon; }

 private:
  void press(bool plus);
  void allocate(bool plus);
  void refresh();
  Routine repeat(bool plus);
  bool isUltraRare() const;
  int cost() const;

  // The wired members are bound by the quoted names, so a renamed scene object needs its string
  // changed here too.
  Wired<Label> DragonNameLabel{this, "DragonNameLabel"};
  Wired<Label> ExpectedDropRateLabel{this, "ExpectedDropRateLabel"};
  Wired<Label> ExpectedPercentLabel{this, "ExpectedPercentLabel"};
  Wired<Label> MaxDropRateLabel{this, "MaxDropRateLabel"};
  Wired<Label> MaxPercentLabel{this, "MaxPercentLabel"};
  Wired<Label> NeededFangLabel{this, "NeededFangLabel"};
  Wired<Label> StepCountLabel{this, "StepCountLabel"};
  Wired<Label> StepRateLabel{this, "StepRateLabel"};
  Wired<Label> CurrentDropRateLabel{this, "CurrentDropRateLabel"};
  Wired<Label> NextDropRateLabel{this, "NextDropRateLabel"};
  Wired<Label> CurrentFangLabel{this, "CurrentFangLabel"};
  Wired<Label> NextFangLabel{this, "NextFangLabel"};
  Wired<Label> ShortageFangLabel{this, "ShortageFangLabel"};
  Wired<SceneObject> EnabledPlusButton{this, "EnabledPlusButton"};
  Wired<SceneObject> DisabledPlusButton{this, "DisabledPlusButton"};
  Wired<SceneObject> EnabledMinusButton{this, "EnabledMinusButton"};
  Wired<SceneObject> DisabledMinusButton{this, "DisabledMinusButton"};
  Wired<SceneObject> EnabledConfirmButton{this, "EnabledConfirmButton"};
  Wired<SceneObject> DisabledConfirmButton{this, "DisabledConfirmButton"};
  Wired<SceneObject> MaxRateLabel{this, "MaxRateLabel"};
  Wired<SceneObject> ShortageAlertBalloon{this, "ShortageAlertBalloon"};
  Wired<SceneObject> MaxAlertBalloon{this, "MaxAlertBalloon"};

  Rec<Dragon> dragon;
  Rec<UserDragon> userDragon;
  Callback<void()> onRaised{this};
  // Steps chosen so far, not a rate and not a number of fangs; a new popup starts at 0.
  int incrementalAmount = 0;
  // A single handle for both directions, in keeping with the release handler, which isn't told
  // which button was let go.
  Routine allocateLoopCo;
};

// Switches whether the server raises egg drop rates by itself after battles.
class DragonDropRateAutoUpButton : public Component {
  COMPONENT(DragonDropRateAutoUpButton, Component);

 public:
  void OnClick();

 private:
  void Start() override;
  // A routine, so that it can wait across frames, while OnClick() itself is a plain call.
  Routine toggle();

  Wired<SceneObject> CheckMarkObject{this, "CheckMarkObject"};
  WiredList<SceneObject> EnableObjects{this, "EnableObjects"};
  WiredList<SceneObject> DisableObjects{this, "DisableObjects"};
};

}  // namespace olvane
