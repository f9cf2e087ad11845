/*
 * Asks the player to confirm a change of leader card and sends it. Init decides once whether this
 * is a change or a revert, and both the texts and the request sent by OnClickDecide follow that
 * decision.
 */
#include "units/books/change_leader_popup.h"

#include "framework/ks_strings.h"
#include "model/account/my_api.h"
#include "model/account/user_setting.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/profile/screens.h"
#include "units/books/screens.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(ChangeLeaderPopup, ACTIONS(OnClickDecide, OnClickCancel));

void ChangeLeaderPopup::Open(const Rec<IUnit>& orb, bool isRevertButton) {
  PopupManager::CreatePopup<ChangeLeaderPopup>({.unit = orb, .isRevertButton = isRevertButton});
}

void ChangeLeaderPopup::Init(Params param) {
  const ScreenOf<ChangeLeaderPopup>::Args args = ArgsOf<ChangeLeaderPopup>(param);
  iunit = args.unit;
  // A revert needs a leader card to have been set: if the caller asks for one and none is set, the
  // popup offers a change instead.
  reverts = args.isRevertButton && User::Me()->UserSetting()->LeaderCardSet;
  if (reverts) {
    TitleLabel->SetText(KsStrings::CHANGE_REVERT_LEADER_CARD);
    RevertCautionLabel->SetText(KsStrings::CAUTION_REVERT_LEADER_CARD);
  } else {
    TitleLabel->SetText(KsStrings::CHANGE_LEADER_CARD);
  }
  CautionLabel->SetText(KsStrings::CAUTION_LEADER_CARD);
  LeaderLabel->SetText(iunit->Label);
  // The thumbnail takes a Card, so the unit given to Open has to be one.
  ThumbCardCtrl::Create(LeaderOrb)->Init(iunit.As<Card>());
}

void ChangeLeaderPopup::OnClickDecide() {
  // The lock is checked on the tap, as it may have changed since the popup opened.
  if (User::Me()->IsDeckLocked()) {
    KsDialogManager::ShowAlertDialog(KsStrings::ICON_EDIT_LOCKED_BY_IN_BATTLE_TIME);
  } else if (reverts) {
    MyApi::RevertLeaderCard(Bind(this, &ChangeLeaderPopup::OnChanged));
  } else {
    MyApi::ChangeLeaderCard(iunit->Id, Bind(this, &ChangeLeaderPopup::OnChanged));
  }
}

void ChangeLeaderPopup::OnChanged() {
  // Both requests end here, on the player's own profile with a forced refresh.
  PageManager::GoScene<ProfilePage>({.userId = User::Me()->Id}, {.refreshType = REFRESH_TYPE::ForcePage});
}

}  // namespace olvane
