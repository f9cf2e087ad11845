#pragma once

#include "base/date_time.h"
#include "engine/controls/button.h"

namespace olvane {

// A button that also reports a press that is held. Lifting the finger after that still clicks.
class LongClickableButton : public Button {
  COMPONENT(LongClickableButton, Button);

 public:
  static constexpr float LONG_CLICK_SECONDS = 0.6f;

  void StartLongClick();
  void CancelLongClick() { isLongClickStarted = false; }
  void OnLongClick();

  void OnPress(bool down) override;
  void OnClick() override;
  void OnDragOut() override;
  void OnDragOver() override;

  Event<> onLongClick{this, "longClick"};

 private:
  void Update() override;
  void OnDisable() override;
  bool IsUsable() const { return ActiveAndEnabled() && Interactable(); }
  bool IsArmed() const { return IsUsable() && isLongClickStarted && !isMoved; }
  void NoteMove();

  bool isLongClickStarted = false;
  bool isMoved = false;
  bool isReleased = false;
  TimeSpan startTime;
};

}  // namespace olvane
