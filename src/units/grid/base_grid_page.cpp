/*
 * Runs a page built around one GridSelectCtrl. Awake creates the grid and connects its buttons,
 * and Init feeds it the offer read from the page parameters. The grid reports each change of the
 * selection through OnSelectedUserUnitChanged, which refreshes the labels. Deciding sends the
 * picks back through BackParams, while cancelling goes back without them. The common header stays
 * hidden until StartExit.
 */
#include "units/grid/base_grid_page.h"

#include "framework/text_operations.h"
#include "model/decks/user_deck.h"
#include "model/items/item.h"
#include "model/items/user_item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/labels/custom_label.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/screens.h"

namespace olvane {
namespace {

constexpr float CONTENT_Y_WITHOUT_HEADER = -50;

// The pickers share their `Args`, so any of them reads them as the orb picker's.
UnitPick PickOf(const Params& param) { return ArgsOf<GridPowerupCardBasePage>(param); }

}  // namespace

DEFINE_COMPONENT(BaseGridPage);
DEFINE_COMPONENT(ConsumingGridPage);

void BaseGridPage::Awake() {
  gridSelectCtrl = Template::Load("Prefab/Card/GridSelectCtrl").Instantiate<GridSelectCtrl>(Root());
  gridSelectCtrl->Object()->SetName("gridSelectCtrl");
  gridSelectCtrl->onClickCancel.Add(Bind(this, &BaseGridPage::OnClickCancel));
  gridSelectCtrl->onClickDecide.Add(Bind(this, &BaseGridPage::OnClickDecide));
}

Routine BaseGridPage::Init(Params param) {
  co_await Base::Init(param);
  pageParam = param;
  Offer offer = OfferOf(param);
  userItem = offer.item;
  // DispUserUnits puts picks that the filter hides into the grid too, and building a cell reads
  // the unit's id, so a null must not get through.
  std::erase(offer.selected, nullptr);

  co_await gridSelectCtrl->Init(offer.selectable, offer.selected, this);
  // The labels may read the selection, so this has to wait until the grid has taken over the
  // picks.
  OnSelectedUserUnitChanged();
  hideHeader();
}

Routine BaseGridPage::AfterInit(Params param) {
  hideHeader();
  co_await Base::AfterInit(param);
}

// Undoes the Hide in hideHeader, since the header is not the page's own.
void BaseGridPage::StartExit() { CommonHeaderCtrl::Show(); }

void BaseGridPage::hideHeader() {
  // The first child of the grid control must be its content, as it is found by position.
  gridSelectCtrl->Object()->Child(0)->SetLocalY(CONTENT_Y_WITHOUT_HEADER);
  CommonHeaderCtrl::Hide();
}

void BaseGridPage::OnSelectedUserUnitChanged() {
  UpdateLabels();
  UpdateItemLabel();
}

void BaseGridPage::UpdateItemLabel() {
  // Without an item the layout is not touched, so nothing here hides it once shown.
  if (!userItem || !userItem->Item()) return;
  gridSelectCtrl->itemLayout->SetActive(true);
  gridSelectCtrl->itemNameLabel->SetText(userItem->Item()->Label);
  gridSelectCtrl->itemAmountLabel->SetText(Extentions::ToCommaString(userItem->Amount));
}

void BaseGridPage::OnClickCancel() { PageManager::Back(); }

BaseGridPage::Offer BaseGridPage::OfferOf(const Params& param) const {
  const UnitPick pick = PickOf(param);
  return {pick.selectable, pick.selected, pick.item};
}

std::optional<Params> BaseGridPage::BackParams(const RecList<IUserUnit>& picks) const {
  const UnitPick pick = PickOf(pageParam);
  if (!pick.back) return std::nullopt;
  return pick.back(picks);
}

void BaseGridPage::Back() { PageManager::Back(BackParams(Selected()), REFRESH_TYPE::Force); }

int BaseGridPage::userDeckSumFromSrotType(const Rec<UserDeck>& userDeck) const {
  switch (gridSelectCtrl->SortOption().sortRule) {
    case SORT_RULE::AssaultAtk: return userDeck->AssaultAtkSum();
    case SORT_RULE::AssaultDfn: return userDeck->AssaultDfnSum();
    case SORT_RULE::MagicAtk: return userDeck->MagicAtkSum();
    case SORT_RULE::MagicDfn: return userDeck->MagicDfnSum();
    default: return userDeck->AtkDfnSum();
  }
}

void BaseGridPage::ShowAgainstLimit(const Ref<Label>& label, std::int64_t value, std::int64_t limit) {
  label->SetText(Extentions::ToCommaString(value));
  // A value equal to the limit is still white: against a limit of 100, 100 is white and 101 is
  // pink.
  label->SetColor(CustomLabelSetting::TextColor(value > limit ? COLOR_TYPE::PINK : COLOR_TYPE::WHITE));
}

// Returning false makes GridSelectCtrl::OnClickItem stop before it changes the selection, so a tap
// on a locked unit does no more than open the popup.
bool ConsumingGridPage::OnThumbBeforeClick(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>&) {
  if (userUnit->IsLocked()) UnitDetailPopup::Open(userUnit);
  return !userUnit->IsLocked();
}

void ConsumingGridPage::OnThumbAfterInit(const Rec<IUserUnit>&, const Ref<SceneObject>& thumb) {
  thumb->Get<ThumbCtrl>()->SetIsMaskedWhenLocked(true);
}

}  // namespace olvane
