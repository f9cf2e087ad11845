/*
 * Runs a row that offers amounts of one item. InitParams stores the callback and limit and starts
 * at 1; the picker then shows the list from Choices, and its answer comes back as an index into
 * that list.
 */
#include "units/items/use_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/counts.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "shell/pickers/picker.h"

namespace olvane {

DEFINE_COMPONENT(UseItemCtrl, ACTIONS(OnClickUseNum, OnClickUse));

std::vector<int> UseItemCtrl::AmountChoices(int most) {
  constexpr int SINGLY_UP_TO = 15;
  constexpr int IN_TWOS_UP_TO = 24;
  most = CappedCount(most, MOST_CHOSEN, "An item's amounts to choose from");
  std::vector<int> choices;
  for (int amount = 1; amount <= most; ++amount) {
    // The step depends on the amount reached, and the last amount is added even off the step. For
    // 33 the list is 1 to 15, then 16, 18, 20, 22, 24, then 25, 30 and 33.
    const int step = amount <= SINGLY_UP_TO ? 1 : amount <= IN_TWOS_UP_TO ? 2 : 5;
    if (amount % step == 0 || amount == most) choices.push_back(amount);
  }
  return choices;
}

void UseItemCtrl::InitParams(const Rec<UserItem>& item, std::function<void(int)> onDecide, int maxUse) {
  OnDecide = std::move(onDecide);
  maxUseNum = maxUse;
  Object()->SetLocalPosition(0, 0);
  if (!item) return;

  userItem = item;
  NameLabel->SetText(item->Item()->Label);
  DescLabel->SetText(item->Item()->FlavorText);
  AmountLabel->SetText(Extentions::ToCommaString(item->Amount));
  SetUseNum(1);
  ImageDownloadManager::LoadTexture(item->Item(), ICON_PING_TYPE::Small, itemTexture);
}

void UseItemCtrl::OnClickUseNum() {
  std::vector<std::string> texts;
  for (const int amount : Choices()) texts.push_back(std::to_string(amount));
  Picker::show(texts, Bind(this, &UseItemCtrl::OnPickUseNum), "個数選択");
}

void UseItemCtrl::OnPickUseNum(std::int64_t index) {
  // The answer comes later, when the row may be gone. The list is built anew, so the index fits
  // only while the held amount and the limit are unchanged.
  if (Alive()) SetUseNum(Choices().at(index));
}

// The smaller of the two binds: 40 held with a limit of 12 offers 1 to 12.
std::vector<int> UseItemCtrl::Choices() const { return AmountChoices(std::min(userItem->Amount, maxUseNum)); }

void UseItemCtrl::SetUseNum(int amount) {
  useNum = amount;
  UseAmountLabel->SetText(Extentions::ToCommaString(amount));
}

}  // namespace olvane
