#include "units/books/change_leader_popup.h"

#include "model/account/my_api.h"
#include "model/account/user_setting.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(ChangeLeaderPopup, ACTIONS(OnClickDecide, OnClickCancel));

void ChangeLeaderPopup::Open(const Rec<IUnit>& orb, bool isRevertButton) {
  PopupManager::CreatePopup("ChangeLeaderOrb/ChangeLeaderPopup", {{"unit", orb}, {"isRevertButton", isRevertButton}});
}

void ChangeLeaderPopup::Init(Params param) {
  iunit = param.Get<Rec<IUnit>>("unit");
  reverts = param.GetValueOrDefault<bool>("isRevertButton") && User::Me()->UserSetting()->LeaderCardSet;
  if (reverts) {
    TitleLabel->SetText("メインデッキのリーダーオーブを\nアイコンに設定しますか？");
    RevertCautionLabel->SetText("◆メインデッキを変更しリーダーオーブが\n変更されるとアイコンも変更されます。");
  } else {
    TitleLabel->SetText("アイコンをこのオーブに設定します。\nよろしいですか？");
  }
  CautionLabel->SetText("◆ギルドやバトル等、全てのアイコンがこのオーブに設定されます。");
  LeaderLabel->SetText(iunit->Label);
  ThumbCardCtrl::Create(LeaderOrb)->Init(iunit.As<Card>());
}

void ChangeLeaderPopup::OnClickDecide() {
  if (User::Me()->IsDeckLocked()) {
    KsDialogManager::ShowAlertDialog(
        "召喚バトル中はこちらの操作を\n行うことはできません。\n\n召喚バトル終了後にもう一度お試しください。");
  } else if (reverts) {
    MyApi::RevertLeaderCard(Bind(this, &ChangeLeaderPopup::OnChanged));
  } else {
    MyApi::ChangeLeaderCard(iunit->Id, Bind(this, &ChangeLeaderPopup::OnChanged));
  }
}

void ChangeLeaderPopup::OnChanged() {
  // TODO(profile): the profile page does not exist yet.
  PageManager::GoScene("01_Home", "Page/ProfilePage", {{"user_id", User::Me()->Id}},
                       {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
}

}  // namespace olvane
