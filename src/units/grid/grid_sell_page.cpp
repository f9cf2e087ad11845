/*
 * Carries out a sale of orbs or dragons, from the labels to the server's answer. Deciding opens a
 * confirmation popup, whose own decision sends the ids of the picks to the matching API; AfterSell
 * then takes those units out of the grid. One flag, read from the page's arguments in Init,
 * selects the counts, sprites, texts and API throughout.
 */
#include "units/grid/grid_sell_page.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/grid/screens.h"
#include "units/growth/powerup_confirm_popup.h"

namespace olvane {

DEFINE_COMPONENT(GridSellPage);

// Rates a unit by the origin of its evolution line, so one that began as SR counts 10 whatever it
// has become. Without a master or an origin it counts 0.
int GridSellPage::RareMedalsFor(const Rec<IUserUnit>& unit) {
  const Rec<IUnit> origin = unit->Unit() ? unit->Unit()->EvolOriginUnit() : nullptr;
  if (!origin) return 0;
  switch (origin->RarityEnum()) {
    case IUnit::RARITY::R: return 1;
    case IUnit::RARITY::SR: return 10;
    case IUnit::RARITY::UR:
    case IUnit::RARITY::LG: return 50;
    default: return 0;
  }
}

Routine GridSellPage::Init(Params param) {
  // SortType answers from this flag, so it is set before the base Init can ask for the kind of
  // list.
  _isBeastSell = ArgsOf<GridSellPage>(param).isBeastView;
  co_await Base::Init(param);
}

void GridSellPage::UpdateLabels() {
  const Rec<User> me = User::Me();
  const Ref<GridSelectCtrl> grid = gridSelectCtrl;
  // The width of 4 pads on the left, so 87 is shown with two spaces before it.
  grid->HasUnitLabel->SetText(fmt::format("{:4}", _isBeastSell ? me->UserBeasts().size() : me->UserCards().size()));
  grid->HasUnitLimitLabel->SetText(fmt::format("{:4}", _isBeastSell ? me->LimitBeastsCount : me->LimitCardsCount));
  grid->HasUnitBgSprite->SetSprite(_isBeastSell ? "elm_has_dragon" : "elm_has_orb");
  grid->SelectedUnitsTitle->SetSprite(_isBeastSell ? "card_select_dragon_selected" : "card_select_orbs_selected");

  grid->SelectedUnitsLabel->SetText(fmt::format("{:3}", Selected().size()));
  grid->SelectableUnitsLabel->SetText(fmt::format("{:3}", SelectableCount()));
  // Picks whose lines begin at R, SR and UR add up to 1 + 10 + 50 = 61.
  grid->soldRareMedalLabel->SetText(std::to_string(Seq::Sum(Selected(), RareMedalsFor)));
  grid->SoldPennyLabel->SetText(Extentions::ToCommaString(Seq::Sum(Selected(), &IUserUnit::SellPenny)));
}

bool GridSellPage::CheckSelection() const {
  if (!Selected().empty()) return true;
  KsDialogManager::ShowAlertDialog(_isBeastSell ? KsStrings::CARD_SELECT_SELL_BEAST : KsStrings::CARD_SELECT_SELL_CARD);
  return false;
}

void GridSellPage::OnClickDecide() {
  if (!CheckSelection()) return;
  PowerupConfirmPopup::Open({
      .IsBeast = _isBeastSell,
      .Type = PowerupConfirmPopup::CautionType::Sell,
      .ConfirmTexts = {Format(KsStrings::CARD_SELL_ALL, _isBeastSell ? KsStrings::DRAGON_TEXT : KsStrings::CARD_TEXT)},
      .FeedUnits = Selected(),
      .onClickDecide = Bind(this, &GridSellPage::OnSellCards),
  });
}

void GridSellPage::OnSellCards() {
  // The ids are read from the current picks and not from the popup, so the check made before
  // opening it does not rule out an empty request here.
  if (!CheckSelection()) return;
  const std::vector<std::int64_t> ids = Seq::Select(Selected(), &IUserUnit::Id);
  if (_isBeastSell) {
    BeastsApi::Sell(ids, Bind(this, &GridSellPage::AfterSell));
  } else {
    CardsApi::Sell(ids, Bind(this, &GridSellPage::AfterSell));
  }
}

void GridSellPage::AfterSell(const Data& answer) {
  // Needs nothing of the page, so the first message is shown even if the page has gone while the
  // request ran. What follows the Alive test uses its members.
  if (const auto messages = ApiCommon::Messages(answer); !messages.empty()) KsDialogManager::ShowDialog(messages[0]);
  if (!Alive()) return;
  const auto isUnsold = [this](const Rec<IUserUnit>& unit) { return !Seq::Contains(Selected(), unit); };
  // The lists are passed by value, so the filter has finished reading the old picks before
  // UpdateCtrl gets to replace them.
  gridSelectCtrl->UpdateCtrl(Seq::Where(gridSelectCtrl->SelectableUserUnitList(), isUnsold), {});
  UpdateLabels();
}

}  // namespace olvane
