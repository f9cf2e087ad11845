/*
 * Shows the dragon of a pending power-up and lets the player go one of two ways: run the callback
 * that the opener passed in, or move to the limit-break tab of PowerupPage with the same unit.
 */
#include "units/growth/alert_limit_feed_popup.h"

#include "engine/widgets/label.h"
#include "model/owned/user_beast.h"
#include "model/units/beast.h"
#include "shell/popups/popup_manager.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/growth/powerup_page.h"

namespace olvane {

DEFINE_COMPONENT(AlertLimitFeedPopup, ACTIONS(OnClickPowerUp, OnClickLimitBreak));

void AlertLimitFeedPopup::Init(Params param) {
  const auto args = ArgsOf<AlertLimitFeedPopup>(param);
  userUnit = args.userUnit;
  showRarityCoutionPopup = args.showRarityCautionPopup;
  // A unit that is not a dragon leaves the thumb and the name unset.
  if (const Rec<UserBeast> dragon = userUnit.As<UserBeast>()) {
    ThumbBeastCtrl::Create(beastThumbRoot)->Init(dragon->Beast());
    beastNameLabel->SetText(dragon->Beast()->Label);
  }
}

void AlertLimitFeedPopup::OnClickPowerUp() {
  showRarityCoutionPopup();
  Close();
}

void AlertLimitFeedPopup::OnClickLimitBreak() {
  PowerupPage::GoWith(POWERUP_CARD_TAB_STATE::BeastLimitBreak, SELECT_TYPE::BeastLimitBreak, userUnit);
}

}  // namespace olvane
