/*
 * Fills a popup with a row for each awakening item held, and its counter with the amounts of the
 * general ones by rarity. `HeldItems` is the filter for both, and the awakening tab uses it too.
 */
#include "units/growth/burst_item_popup.h"

#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "model/units/iunit.h"

namespace olvane {

DEFINE_COMPONENT(PopupBurstItemCtrl);
DEFINE_COMPONENT(BurstItemCtrl);
DEFINE_COMPONENT(BurstItemPopup, FIELDS(rowTemplate));

void PopupBurstItemCtrl::Init(const Rec<UserItem>& userItem) {
  const Rec<Item> item = userItem->Item();
  itemId = userItem->ItemId;
  ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
  nameLabel->SetText(item->Label);
  descLabel->SetText(item->FlavorText);
  amountLabel->SetText(Extentions::ToCommaString(userItem->Amount));
}

void BurstItemCtrl::UpdateBurstItemCount(const std::map<int, Rec<UserItem>>& byRarity) {
  // The labels carry no rarity of their own: the first stands for R and each next one for the
  // rarity above, so their wired order matters.
  int rarity = static_cast<int>(IUnit::RARITY::R);
  for (const Ref<Label>& label : countLabels) {
    const auto entry = byRarity.find(rarity++);
    // A rarity without an entry shows 0 instead of keeping an old text.
    label->SetText(fmt::format("☓{}", entry != byRarity.end() && entry->second ? entry->second->Amount : 0));
  }
}

RecList<UserItem> BurstItemPopup::HeldItems() {
  return Seq::Where(UserItem::BurstItem(), [](const auto& row) { return row->Amount > 0; });
}

void BurstItemPopup::Init(Params) {
  std::map<int, Rec<UserItem>> generalItems;
  for (const Rec<UserItem>& userItem : HeldItems()) {
    const Rec<Item> item = userItem->Item();
    const auto row = rowTemplate.Instantiate<PopupBurstItemCtrl>(table->Object());
    // Priority 7 gives `02_item_007`. The padding makes names compare as text in the order of
    // priority up to 999.
    row->Object()->SetName(fmt::format("02_item_{:03}", item->Priority));
    row->Init(userItem);
    // `emplace` keeps the first item of a rarity; a further one still has its row but is not
    // counted.
    if (!item->IsBurstLimitedItem()) generalItems.emplace(item->BurstRarity(), userItem);
  }
  table->Reposition();
  counter->UpdateBurstItemCount(generalItems);
}

}  // namespace olvane
