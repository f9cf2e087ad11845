/*
 * Lets the player choose how many steps to raise a dragon's rate, and holds the separate switch
 * for automatic raising. The choice lives in incrementalAmount alone: a press changes it through
 * allocate, and refresh derives every label and button from it. Holding a button repeats the step
 * until release or until refresh disables that button. Nothing is sent or spent before
 * OnClickConfirm, which passes the number of steps to the server and closes.
 */
#include "events/dragon/droprate/dragon_drop_rate_popup.h"

#include <algorithm>
#include <chrono>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "framework/text_operations.h"
#include "model/account/user_setting.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/user_dragon.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float ULTRA_RARE_STEP = 0.1f;

int Fangs() { return User::Me()->Amount(Item::Types::HomePoint); }

}  // namespace

DEFINE_COMPONENT(DragonDropRatePopup, ACTIONS(OnPressPlus, OnPressMinus, OnReleaseOperatorButton, OnClickConfirm));
DEFINE_COMPONENT(DragonDropRateAutoUpButton, ACTIONS(OnClick));

// The dragon must be given, as its id is read at once. The player may have no row for it; the
// rates then come from the dragon's own record.
void DragonDropRatePopup::Init(Params param) {
  const ScreenArgs<DragonDropRatePopup> args = ArgsOf<DragonDropRatePopup>(param);
  dragon = args.dragon;
  onRaised = args.onRaised;
  const std::int64_t id = dragon->Id;
  userDragon = UserDragon::First([id](const UserDragon& row) { return row.DragonId == id; });
  refresh();
}

bool DragonDropRatePopup::isUltraRare() const { return dragon->Beast() && dragon->Beast()->IsUltraRare(); }
int DragonDropRatePopup::cost() const { return dragon->DropRateUpCostV2; }

// The rate after the chosen steps: three steps take an ultra-rare 2.5 to 2.8, and any other
// dragon's 2 to 5.
float DragonDropRatePopup::ExpectedRate() const {
  const float rate = userDragon ? userDragon->DropRate : static_cast<float>(dragon->DropRate);
  return isUltraRare() ? rate + static_cast<float>(incrementalAmount) * ULTRA_RARE_STEP
                       : rate + static_cast<float>(incrementalAmount);
}

// Must run after each change of incrementalAmount, as the buttons it switches are also what ends a
// held press.
void DragonDropRatePopup::refresh() {
  const float rate = userDragon ? userDragon->DropRate : static_cast<float>(dragon->DropRate);
  const float limit = userDragon ? userDragon->MaxDropRate : static_cast<float>(dragon->MaxDropRate);
  const float expected = ExpectedRate();
  const bool ultraRare = isUltraRare();
  const int fangs = Fangs();
  const int total = cost() * incrementalAmount;
  // The price with one step more, which decides on plus, while the total decides on confirm. At a
  // cost of 100 with 3 steps and 350 fangs, confirm is on (300), plus is off (400), and the
  // balloon says 50 are lacking.
  const int next = cost() * (incrementalAmount + 1);
  DragonNameLabel->SetText(dragon->Beast() ? dragon->Beast()->Label : std::string());
  ExpectedDropRateLabel->SetText(DropRateTexts::Whole(expected));
  MaxDropRateLabel->SetText(DropRateTexts::Whole(limit));
  if (ultraRare) {
    ExpectedPercentLabel->SetText(DropRateTexts::Tenth(expected));
    MaxPercentLabel->SetText(DropRateTexts::Tenth(limit));
  }
  NeededFangLabel->SetText(Extentions::ToCommaString(cost()));
  // The steps chosen and what one step adds, which the rates above only show summed.
  StepCountLabel->SetText(std::to_string(incrementalAmount));
  StepRateLabel->SetText(ultraRare ? "1回 +0.1%" : "1回 +1%");
  CurrentDropRateLabel->SetText(DropRateTexts::Shown(rate, ultraRare) + "%");
  NextDropRateLabel->SetText(DropRateTexts::Shown(expected, ultraRare) + "%");
  CurrentFangLabel->SetText(Extentions::ToCommaString(fangs));
  // Held at 0, so that a total above the fangs in hand never shows a negative remainder.
  NextFangLabel->SetText(Extentions::ToCommaString(std::max(0, fangs - total)));

  // In tenths, as the step itself is refused: a float sum can stop just short of the cap.
  const bool atCap = DropRateTexts::Tenths(expected) >= DropRateTexts::Tenths(limit);
  const bool plus = !atCap && fangs >= next;
  EnabledPlusButton->SetActive(plus);
  DisabledPlusButton->SetActive(!plus);
  EnabledMinusButton->SetActive(incrementalAmount > 0);
  DisabledMinusButton->SetActive(incrementalAmount <= 0);
  MaxRateLabel->SetActive(atCap);
  MaxAlertBalloon->SetActive(atCap);
  // At the cap the shortage stays hidden, since no further step could be bought anyway.
  const bool shortage = !atCap && fangs < next;
  ShortageAlertBalloon->SetActive(shortage);
  if (shortage) ShortageFangLabel->SetText(Extentions::ToCommaString(next - fangs));
  const bool confirm = incrementalAmount != 0 && fangs >= total;
  EnabledConfirmButton->SetActive(confirm);
  DisabledConfirmButton->SetActive(!confirm);
}

// Moves the choice by one step, refusing to pass the cap or go below zero. Fangs are not checked
// here: refresh disables plus when the next step cannot be paid.
void DragonDropRatePopup::allocate(bool plus) {
  AudioManager::PlayUiSE(UI_SE::OK);
  const float limit = userDragon ? userDragon->MaxDropRate : static_cast<float>(dragon->MaxDropRate);
  if (plus) {
    if (DropRateTexts::Tenths(ExpectedRate()) >= DropRateTexts::Tenths(limit)) return;
    ++incrementalAmount;
  } else {
    if (incrementalAmount < 1) return;
    --incrementalAmount;
  }
  refresh();
}

// The first step is taken at once, and the loop adds the rest while the button is held. A running
// loop blocks further presses, so plus and minus cannot work against each other.
void DragonDropRatePopup::press(bool plus) {
  if (allocateLoopCo.IsRunning()) return;
  allocate(plus);
  allocateLoopCo = repeat(plus);
}

Routine DragonDropRatePopup::repeat(bool plus) {
  const double pressedAt = Clock::RealTime();
  // The disabled twin is the stop signal: refresh turns it on when no further step is possible. If
  // the first step already reached the limit, the loop ends without waiting.
  const Ref<SceneObject> disabled = plus ? DisabledPlusButton.Get() : DisabledMinusButton.Get();
  while (!disabled->ActiveSelf()) {
    // A short tap is released within this delay and so counts once; after it, a step follows at
    // each interval.
    if (Clock::RealTime() - pressedAt < REPEAT_DELAY) {
      co_await NextFrame();
      continue;
    }
    allocate(plus);
    co_await Seconds(REPEAT_INTERVAL);
  }
}

// Stops the repeat and clears the handle, so that the next press finds no running loop.
void DragonDropRatePopup::OnReleaseOperatorButton() {
  allocateLoopCo.Stop();
  allocateLoopCo = {};
}

void DragonDropRatePopup::OnClickConfirm() {
  // Told after the popup has gone, which its own callback would not outlive.
  DragonBattleApi::RaiseDropRate(dragon->Id, incrementalAmount, [raised = onRaised.Get()](const Data&) {
    if (raised) raised();
  });
  Close();
}

// The switch.

void DragonDropRateAutoUpButton::Start() {
  const Rec<UserSetting> setting = UserSetting::First();
  CheckMarkObject->SetActive(setting && setting->AutoRaiseDragonDropRate);
}

void DragonDropRateAutoUpButton::OnClick() { toggle(); }

Routine DragonDropRateAutoUpButton::toggle() {
  const Rec<UserSetting> setting = UserSetting::First();
  const bool requested = !(setting && setting->AutoRaiseDragonDropRate);
  const Data answer = co_await DragonBattleApi::ActivateAutoRaiseDropRate(requested);
  if (ApiCommon::HasError(answer)) co_return;
  // Read again after the wait, because the record held from before the request may no longer be
  // the current one. Without a record, or with one that disagrees with the request, the display
  // stays as it was.
  const Rec<UserSetting> now = UserSetting::First();
  if (!now || now->AutoRaiseDragonDropRate != requested) co_return;
  CheckMarkObject->SetActive(requested);
  // The two groups are opposites: the first shows while raising is automatic, the second while it
  // is not.
  for (const auto& object : EnableObjects) object->SetActive(requested);
  for (const auto& object : DisableObjects) object->SetActive(!requested);
}

}  // namespace olvane
