#include "home/rewards/treasure_get_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/item.h"

namespace olvane {

DEFINE_COMPONENT(TreasureGetItemCtrl);

void TreasureGetItemCtrl::SetItem(const std::vector<HomeRewardModel>& rewards) {
  std::int64_t penny = 0;
  std::int64_t gachaPoints = 0;
  for (const HomeRewardModel& reward : rewards) {
    const Rec<Item> item = reward.Item();
    if (!item) continue;
    if (item->IsPenny()) {
      penny += reward.Amount;
    } else if (item->IsGachap()) {
      gachaPoints += reward.Amount;
    } else if (itemIndex < std::ssize(itemObjArray)) {
      itemObjArray.at(itemIndex)->SetActive(true);
      ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTextureArray.at(itemIndex));
      itemNumLabelArray.at(itemIndex)->SetText(fmt::format("x{}", reward.Amount));
      ++itemIndex;
    }
  }
  pennyNumLabel->SetText(std::to_string(penny));
  gachaPointNumLabel->SetText(std::to_string(gachaPoints));
}

}  // namespace olvane
