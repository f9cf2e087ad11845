#include "home/rewards/item_get_view.h"

#include "assets/image_download_manager.h"

namespace olvane {

DEFINE_COMPONENT(ItemGetView);

void ItemGetView::ShowItem(const Rec<Item>& item, int amount) {
  itemLabel->SetText(fmt::format("{} {}{}", item->Label, amount, item->Unit));
  ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemIcon);
}

}  // namespace olvane
