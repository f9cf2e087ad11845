/*
 * Shows the horn's name, text and held amount, and on use asks the server to start the item fever.
 * The popup closes only when the answer carries no error.
 */
#include "events/raid/battle/raid_event_battle_item_use_popup.h"

#include "engine/widgets/label.h"
#include "events/raid/raid_event_guard.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "model/raid/raid_api.h"
#include "model/user/user.h"
#include "net/api_common.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventBattleItemUsePopup, ACTIONS(OnCliclUse));

void RaidEventBattleItemUsePopup::Init(Params param) {
  if (const Rec<Item> horn = Item::Find(static_cast<std::int64_t>(Item::Types::RaidItemFerver))) {
    nameLabel->SetText(horn->Label);
    textLabel->SetText(horn->FlavorText);
  }
  amountLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::RaidItemFerver)));
  Base::Init(param);
}

void RaidEventBattleItemUsePopup::OnCliclUse() { UseImpl(); }

Routine RaidEventBattleItemUsePopup::UseImpl() {
  const Data answer = co_await RaidApi::ItemFever();
  // On an error the popup is not closed here; the guard is asked to deal with an event that is no
  // longer open.
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  OnClickClose();
}

}  // namespace olvane
