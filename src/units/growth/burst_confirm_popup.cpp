/*
 * Shows a unit's level cap before and after awakening items are spent on it, and reports the
 * decision through the callback it was opened with. `Init` takes the request apart into fields
 * that `OnClickDecide` later reads, so it has to run first.
 */
#include "units/growth/burst_confirm_popup.h"

#include "model/masters/global_setting.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/growth/card_base_tab_ctrl.h"
#include "units/items/popup_user_item_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(BurstConfirmPopup, ACTIONS(OnClickDecide));

void BurstConfirmPopup::Init(Params param) {
  auto use = ArgsOf<BurstConfirmPopup>(param).use;
  userUnit = use.unit;
  userItem = use.item;
  amount = use.amount;
  OnDecide = std::move(use.onDecide);

  maxLevelLabel->SetText(std::to_string(userUnit->MaxLevel()));
  // With a cap of 60, a `BurstLevel` of 5 and an amount of 2, the label reads 70.
  nextMaxLevelLabel->SetText(std::to_string(userUnit->MaxLevel() + GlobalSetting::instance()->BurstLevel * amount));
  CardItemLayoutCtrl::Create(cardFrame)->Init(userUnit, CardItemLayoutCtrl::FOOTER_TYPE::None,
                                              {.fixHeight = true, .showParamName = true, .showSkillBar = true});
  const auto itemBlock = Template::Load(PopupUserItemCtrl::TEMPLATE).Instantiate<PopupUserItemCtrl>(itemFrame);
  itemBlock->Init(userItem, userUnit->BurstPenny, amount);
}

void BurstConfirmPopup::OnClickDecide() {
  // The cost is per item. Widening before the product keeps a large amount from overflowing `int`;
  // holding exactly the cost is enough.
  if (User::Me()->Amount(Item::Types::Penny) < std::int64_t{userUnit->BurstPenny} * amount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MONEY);
    return;
  }
  OnDecide(userItem, amount, 0);
}

}  // namespace olvane
