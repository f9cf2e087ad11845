/*
 * Offers the awakening items that fit the chosen orb and sends the request once the player has
 * confirmed. `Init` reads the held items once into `userBurstItemList`, from which `StockOf`
 * serves both the counters and the offered rows. A click on a row leads through `OnClickBurst` to
 * the confirm popup, whose callback calls `Burst`, and the reply leads to the result. Orbs are
 * matched to items by the rarity of their line's first form, not by their own.
 */
#include "units/growth/burst_tab_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/owned/cards_api.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/screens.h"
#include "units/growth/burst_confirm_popup.h"
#include "units/growth/burst_item_popup.h"
#include "units/items/use_item_ctrl.h"

namespace olvane {
namespace {

constexpr int RARITY_R = static_cast<int>(IUnit::RARITY::R);
constexpr int RARITY_UR = static_cast<int>(IUnit::RARITY::UR);

RecList<Item> BurstItems() { return Seq::Where(Item::All(), &Item::IsBurstCard); }

int OriginRarity(const Rec<UserCard>& orb) { return Card::Find(orb->EvolOrigin())->Rarity; }

// The label ends at its parent's origin, and the mark stands before it.
void ShowLimitedCount(Label& label, SceneObject& mark, int count) {
  constexpr int DISPLAY_BURST_ITEM_LIMIT_NUMBER = 999;
  constexpr float LIMIT_SYMBOL_SPACE = 3;
  // A count of 999 still gets its natural size and a gap of 3 before it; from 1000 on the label
  // keeps the size it has and the gap is dropped.
  const bool shrinks = count > DISPLAY_BURST_ITEM_LIMIT_NUMBER;
  label.SetText(std::to_string(count));
  if (!shrinks) label.UseNaturalSize();
  // The width is read after the text and size are set. A natural width of 40 puts the mark at -43.
  mark.SetLocalX(-(label.Width() + (shrinks ? 0 : LIMIT_SYMBOL_SPACE)));
}

}  // namespace

DEFINE_COMPONENT(BurstTabCtrl, ACTIONS(OnClickDetailButton));

void BurstTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  ShowBase(SELECT_TYPE::Burst, Hint::PAGE::CardBurst);
  ShowCaution("◆覚醒すると、オーブのレベル上限が上がります。");
  // Must precede `ShowStocks` and `OfferItems`, which see the held items through this list alone.
  userBurstItemList = BurstItemPopup::HeldItems();
  ShowStocks();
  itemBelt->SetActive(bool(baseUserUnit));
  if (baseUserUnit) OfferItems();
  itemTable->Reposition();
}

BurstTabCtrl::Stock BurstTabCtrl::StockOf(int rarity) const {
  Stock stock;
  for (const Rec<UserItem>& row : userBurstItemList) {
    if (row->Item()->BurstRarity() != rarity) continue;
    // At R the limited test is skipped, so the first row of that rarity becomes the general one.
    // At SR and UR limited rows are gathered in list order, and the first other row is the general
    // one.
    if (rarity != RARITY_R && row->Item()->IsBurstLimitedItem()) {
      stock.limited.push_back(row);
    } else if (!stock.general) {
      stock.general = row;
    }
  }
  return stock;
}

void BurstTabCtrl::ShowStocks() {
  for (int rarity = RARITY_R; rarity <= RARITY_UR; ++rarity) {
    const int column = rarity - RARITY_R;
    // The icon comes from the list of all items, not the held ones, so it is loaded even when the
    // count is 0.
    const Rec<Item> general = Seq::FirstOrNull(
        BurstItems(), [&](const auto& item) { return item->BurstRarity() == rarity && !item->IsBurstLimitedItem(); });
    if (general) ImageDownloadManager::LoadTexture(general, ICON_PING_TYPE::LargeNoFrame, stockIcons[column]);

    const Stock stock = StockOf(rarity);
    stockLabels[column]->SetText(Extentions::ToCommaString(stock.general ? stock.general->Amount : 0));
    if (rarity == RARITY_R) continue;
    // The limited lists start at SR, one column later than the stock lists: SR has column 1 but
    // index 0 here.
    ShowLimitedCount(*limitedLabels[column - 1], *limitedMarks[column - 1], Seq::Sum(stock.limited, &UserItem::Amount));
  }
  detailButtonOn->SetActive(!userBurstItemList.empty());
  detailButtonOff->SetActive(userBurstItemList.empty());
}

void BurstTabCtrl::OfferItems() {
  // Without potential left no item could be used, so this comes before the search for items.
  if (baseUserUnit->BurstPotential < 1) return showNoBurstItem(KsStrings::CARD_NO_MORE_BURST);
  const int rarity = OriginRarity(BaseUserCard());
  if (rarity < RARITY_R || rarity > RARITY_UR) {
    Debug::LogError("該当するレアリティの覚醒秘宝がありません。");
    return showNoBurstItem(KsStrings::CARD_NO_BURST_ITEM);
  }

  // A line that has an item of its own takes no other.
  const Stock stock = StockOf(rarity);
  const auto isOwn = [&](const Rec<Item>& item) {
    return item->BurstForUnitEvolOrigin() == baseUserUnit->EvolOrigin();
  };
  // This asks all items, not the held ones: an orb whose line has its own item gets the message
  // below when none is held, even if general items are in stock.
  if (rarity != RARITY_R && Seq::Any(BurstItems(), isOwn)) {
    const Rec<UserItem> own = Seq::FirstOrNull(stock.limited, [&](const auto& row) { return isOwn(row->Item()); });
    if (own) return showBurstItem(own, BurstKindOrder::Unique);
    return showNoBurstItem(fmt::format(KsStrings::CARD_NO_UNIQUE_BURST_ITEM, BaseUserCard()->Card()->Label));
  }

  // Limited rows made for another line fail the first test, so they are not offered.
  const RecList<UserItem> byCost = Seq::Where(stock.limited, [&](const auto& row) {
    return row->Item()->IsCostLimitBurstItem() && row->Item()->IsBurstItemCostOverUnitCost(baseUserUnit->Cost());
  });
  for (const Rec<UserItem>& row : byCost) showBurstItem(row, BurstKindOrder::Cost);
  if (stock.general) showBurstItem(stock.general, BurstKindOrder::Free);
  // Reached with neither kind offered, the list would be blank without this message.
  if (byCost.empty() && !stock.general) showNoBurstItem(KsStrings::CARD_NO_BURST_ITEM);
}

void BurstTabCtrl::showBurstItem(const Rec<UserItem>& userItem, BurstKindOrder kind) {
  const auto row = Template::Load(UseItemCtrl::TEMPLATE).Instantiate<UseItemCtrl>(itemTable->Object());
  row->Object()->SetName("burstItem_" + EnumName(kind));
  // The row allows no more than the orb can still take: 12 held with a potential of 4 makes 4. The
  // lambda copies `userItem`, as it runs after this method has returned.
  row->InitParams(userItem, Bind(this, [this, userItem](int amount) { OnClickBurst(amount, userItem); }),
                  std::min(userItem->Amount, baseUserUnit->BurstPotential));
}

void BurstTabCtrl::showNoBurstItem(const std::string& message) {
  constexpr float PADDING = 26;
  messageLabel->SetText(message);
  // The height follows the text, so the text is set first.
  messageBg->SetHeight(messageLabel->Height() + PADDING);
  messageBg->SetActive(true);
}

void BurstTabCtrl::OnClickSelectBase() {
  const RecList<UserCard> burstable = UserCard::BurstableUserCards();
  // Two separate checks let the player know whether no orb can be awakened or merely no item fits.
  if (!Check(!burstable.empty(), KsStrings::CARD_NO_SELECTABLE_CARDS)) return;
  const RecList<UserCard> candidates = Seq::Where(burstable, [](const Rec<UserCard>& orb) {
    // Asks by the first form and its rarity, as `OfferItems` does, but with the cost of the orb as
    // it is now.
    return UserItem::IsAvailableBurstItem(orb->EvolOrigin(), OriginRarity(orb), orb->Cost());
  });
  if (!Check(!candidates.empty(), "所持中のオーブを覚醒できる\nアイテムがありません。")) return;
  GoSelect(ScreenOf<GridBurstCardPage>::PATH, SELECT_TYPE::Burst,
           {.selectable = ListOf<IUserUnit>(candidates), .selected = BaseAsList()});
}

void BurstTabCtrl::OnClickBurst(int amount, Rec<UserItem> userItem) {
  if (!baseUserUnit) return;
  // Adapts the popup's callback to `Burst`, which takes the count first. The third value has no
  // use here.
  const UseItemPopup::OnDecide onDecide =
      Bind(this, [this](Rec<UserItem> row, int count, std::int64_t) { Burst(count, row); });
  PopupManager::CreatePopup<BurstConfirmPopup>(
      {.use = {.unit = baseUserUnit, .item = userItem, .amount = amount, .onDecide = onDecide}});
}

void BurstTabCtrl::Burst(int amount, const Rec<UserItem>& userItem) {
  // The cap is read before the request goes out, so that the result can show the old one. The unit
  // for the way back is looked up inside the callback, when the new records are there.
  const auto onDone = [this, maxLevel = baseUserUnit->MaxLevel()](const Data&) {
    ShowResult(CreateBurstCardEffectParam(maxLevel), CreateAfterEffectParam(SELECT_TYPE::Burst));
  };
  CardsApi::Burst(baseUserUnit->Id, userItem->ItemId, amount, Bind(this, onDone));
}

void BurstTabCtrl::OnClickDetailButton() { PopupManager::CreatePopup<BurstItemPopup>(); }

}  // namespace olvane
