/*
 * Fills the panel of one feed with the held money and the price of using it, and holds the price
 * rules for limit breaks. The subclasses differ in footer and price, which Init asks for through
 * virtual methods. The two free price functions also serve the tabs, so the amount shown and the
 * amount checked agree.
 */
#include "units/growth/line_feed_ctrl.h"

#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "model/owned/iuser_unit.h"
#include "model/user/user.h"
#include "shell/labels/custom_label.h"

namespace olvane {

DEFINE_COMPONENT(LineFeedCtrl);
DEFINE_COMPONENT(EvolFeedCtrl);
DEFINE_COMPONENT(LimitBreakFeedCardsCtrl);
DEFINE_COMPONENT(LimitBreakFeedBeastCtrl);

void LineFeedCtrl::Init(const Rec<IUserUnit>& feed, const Rec<IUserUnit>& base, std::function<void()> onDecide,
                        std::function<void()> onUnlock) {
  UpdateUnit(feed, Footer(),
             {.onClickDecide = std::move(onDecide), .showLockInfo = true, .onCloseDetailPopup = std::move(onUnlock)});

  // The layout has separate labels for each footer, so both must be picked to match the footer
  // passed to UpdateUnit.
  const bool isEvol = Footer() == FOOTER_TYPE::Evol;
  const Ref<Label> heldLabel = isEvol ? layoutCtrl->evolMyPennyLabel : layoutCtrl->limitBreakMyPennyLabel;
  const Ref<Label> priceLabel = isEvol ? layoutCtrl->evolUsePennyLabel : layoutCtrl->limitBreakUsePennyLabel;
  const int held = User::Me()->Amount(Item::Types::Penny);
  const int price = Price(*feed, *base);
  heldLabel->SetText(Extentions::ToCommaString(held));
  priceLabel->SetText(Extentions::ToCommaString(price));
  // Holding exactly the price still counts as enough and stays white.
  priceLabel->SetColor(CustomLabelSetting::TextColor(held < price ? COLOR_TYPE::PINK : COLOR_TYPE::WHITE));
}

int EvolFeedCtrl::Price(const IUserUnit&, const IUserUnit& base) const { return base.EvolPenny; }

int OrbLimitBreakPrice(const IUserUnit& feed, const IUserUnit& base) {
  // Steps beyond what the base can still take are not charged: with 2 remaining and a feed worth 2
  // + 1 = 3, the price is 2 times the step cost.
  return std::min(base.LimitbreakRemainCount(), feed.EvolStep + feed.LimitbreakStep) * base.LimitBreakPenny();
}

int DragonLimitBreakPrice(const IUserUnit& feed, const IUserUnit& base) {
  // A dragon at step 0 costs one step, one at step 2 costs three, unless the base has fewer
  // remaining.
  return std::min(base.LimitbreakRemainCount(), feed.LimitbreakStep + 1) * base.LimitBreakPenny();
}

}  // namespace olvane
