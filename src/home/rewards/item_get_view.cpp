/*
 * Fills the label and icon for one item; an amount of 1234 reads 1,234 with the unit directly
 * behind it.
 */
#include "home/rewards/item_get_view.h"

#include "assets/image_download_manager.h"
#include "base/format.h"

namespace olvane {

DEFINE_COMPONENT(ItemGetView);

void ItemGetView::ShowItem(const Rec<Item>& item, int amount) {
  itemLabel->SetText(Format("{0} {1:#,0}{2}", item->Label, amount, item->Unit));
  ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemIcon);
}

}  // namespace olvane
