#include "home/rewards/treasure_get_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/text_operations.h"
#include "model/items/item.h"

namespace olvane {

namespace {

constexpr int SLOTS_PER_ROW = 4;
constexpr float SLOT_PITCH = 148;
constexpr float SLOTS_LIFT = 50;

}  // namespace

DEFINE_COMPONENT(TreasureGetItemCtrl);

void TreasureGetItemCtrl::SetItem(const std::vector<HomeRewardModel>& rewards) {
  std::int64_t penny = 0;
  std::int64_t gachaPoints = 0;
  for (const HomeRewardModel& reward : rewards) {
    const Rec<Item> item = reward.Item();
    if (!item || reward.Amount < 1) continue;
    if (item->IsPenny()) {
      penny += reward.Amount;
    } else if (item->IsGachap()) {
      gachaPoints += reward.Amount;
    } else if (itemIndex < std::ssize(itemObjArray)) {
      itemObjArray.at(itemIndex)->SetActive(true);
      ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTextureArray.at(itemIndex));
      itemNumLabelArray.at(itemIndex)->SetText(Format("x{0:#,0}", reward.Amount));
      itemNameLabelArray.at(itemIndex)->SetText(item->Label);
      ++itemIndex;
    }
  }
  pennyNumLabel->SetText(Extentions::ToCommaString(penny));
  gachaPointNumLabel->SetText(Extentions::ToCommaString(gachaPoints));
  // A total of nothing is no reward: its plate goes, and the other stands alone in the middle.
  pennyNumLabel->Object()->Parent()->SetActive(penny != 0);
  gachaPointNumLabel->Object()->Parent()->SetActive(gachaPoints != 0);
  // The slots of a row that is not full stand in the middle, and take the totals' room when there are none.
  const float lift = penny == 0 && gachaPoints == 0 ? SLOTS_LIFT : 0;
  const int lastRowStart = itemIndex == 0 ? 0 : (itemIndex - 1) / SLOTS_PER_ROW * SLOTS_PER_ROW;
  const int lastRowCount = itemIndex - lastRowStart;
  for (int slot = 0; slot < itemIndex; ++slot) {
    const Ref<SceneObject>& object = itemObjArray.at(slot);
    if (slot >= lastRowStart)
      object->SetLocalX(object->LocalPosition().x + (SLOTS_PER_ROW - lastRowCount) * SLOT_PITCH / 2);
    object->SetLocalY(object->LocalPosition().y + lift);
  }
}

}  // namespace olvane
