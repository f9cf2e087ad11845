/*
 * Lists the deck's orbs that have at least one boost dragon left, and starts adding, changing and
 * removing them. Init stores the lock, the deck and the page arguments that the later actions
 * read. Adding and changing go through createSelectPageParam, which gathers the units to choose
 * from, and then OpenPicker. Removing goes to the server and reloads the page on this view.
 */
#include "deck/boost/user_deck_boost_ctrl.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/boost/deck_boost_list_item_card_ctrl.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "deck/pickers/screens.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/decks/decks_api.h"
#include "model/units/boost_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {

namespace {

// A boost whose dragon is gone, sold or given up, boosts nothing: the orb is free for boost dragons again.
bool HasBoost(const Rec<UserDeckCard>& slot) {
  return Seq::Any(slot->UserDeckCardBeasts(), [](const auto& boost) { return boost->UserBeast() != nullptr; });
}

// Neither picker enters the history, so that the dragon picker goes back to the deck past the orb picker.
void OpenPicker(bool isOrbChange, DeckPick pick) {
  constexpr PageOptions OUTSIDE_HISTORY{.refreshType = REFRESH_TYPE::ForcePage, .addHistory = false};
  if (isOrbChange) {
    PageManager::Go<GridDeckBoostCardPage>(std::move(pick), OUTSIDE_HISTORY);
  } else {
    PageManager::Go<GridDeckBoostBeastPage>(std::move(pick), OUTSIDE_HISTORY);
  }
}

}  // namespace

DEFINE_COMPONENT(UserDeckBoostCtrl, FIELDS(itemTemplate), ACTIONS(OpenCardSelect, OnClickHelp, OnClickBoostList));

void UserDeckBoostCtrl::Init(const Rec<UserDeck>& deck, const ScreenOf<DeckPage>::Args& shown, bool locked) {
  isEditLock = locked;
  view = shown;
  userDeck = deck;
  deckBoosts = Seq::OrderByDescending(Seq::Where(deck->UserDeckCards(), HasBoost), &UserDeckCard::AtkDfnSum);
  // Has to run before initDeckCards, which may hide the last add button; the other way round this
  // call would show it again.
  setButtonState();
  initDeckCards();
}

void UserDeckBoostCtrl::setButtonState() {
  for (const Ref<SceneObject>& button : addButtons) button->SetActive(!isEditLock);
}

void UserDeckBoostCtrl::initDeckCards() {
  // Counts the cards really shown, so the label and the card numbers leave out slots that CanShow
  // turns down.
  int num = 0;
  for (const Rec<UserDeckCard>& slot : deckBoosts) {
    if (DeckUtil::CanShow(slot)) addChildCard(slot, ++num);
  }
  countLabel->SetText(Concat(num, "/", BoostSetting::instance()->MaxSetBoostByDeck));
  // With nothing between them, one add button is enough.
  if (num == 0) addButtons.back()->SetActive(false);
  Get<Table>()->Reposition();
}

void UserDeckBoostCtrl::addChildCard(const Rec<UserDeckCard>& slot, int num) {
  using enum CardItemLayoutCtrl::FOOTER_TYPE;
  const auto item = itemTemplate.Instantiate<DeckBoostListItemCardCtrl>(Object());
  // The padded number comes first, so the names sort as text in list order: the third card, with
  // rarity 5 and id 42, becomes 04_card_0003_95_0042.
  item->Object()->SetName(Format("04_card_{0:0000}_{1:00}_{2:0000}", num, 100 - slot->UserCard()->Rarity, slot->Id));
  // The flag bound last tells changeBoostCard what to replace: true for the orb, false for its
  // dragons.
  item->Init(slot, Bind(this, &UserDeckBoostCtrl::changeBoostCard, slot, true),
             Bind(this, &UserDeckBoostCtrl::changeBoostCard, slot, false),
             Bind(this, &UserDeckBoostCtrl::removeBoostCard, slot), isEditLock ? None : ChangRemove);
  item->InitBoostUI(slot);
}

void UserDeckBoostCtrl::OpenCardSelect() {
  if (DeckUtil::RefuseIfLocked(isEditLock)) return;
  if (Seq::Count(deckBoosts) >= BoostSetting::instance()->MaxSetBoostByDeck) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_ADD_BOOST);
    return;
  }
  // A new boost has no slot yet, hence the null. That works for an orb pick alone, since the
  // dragon branch reads the slot.
  if (auto param = createSelectPageParam(true, nullptr)) OpenPicker(true, *param);
}

void UserDeckBoostCtrl::changeBoostCard(const Rec<UserDeckCard>& slot, bool isOrbChange) {
  if (DeckUtil::RefuseIfLocked(isEditLock)) return;
  std::optional<DeckPick> pick = createSelectPageParam(isOrbChange, slot);
  if (!pick) return;
  // These three fields tell the picker which slot is being changed; a pick from OpenCardSelect
  // leaves them at their defaults.
  pick->afterUserDeckCardId = slot->Id;
  pick->beforeUserDeckCardId = slot->Id;
  pick->fromUserDeckCard = slot;
  OpenPicker(isOrbChange, std::move(*pick));
}

Params UserDeckBoostCtrl::ThisView() const {
  // Works on a copy of the arguments from Init, so the stored ones keep the state they came with.
  ScreenOf<DeckPage>::Args shown = view;
  shown.deckNo = userDeck->No;
  shown.state = ScreenOf<DeckPage>::DECK_STATE::Boost;
  return ScreenParams<DeckPage>(shown);
}

std::optional<DeckPick> UserDeckBoostCtrl::createSelectPageParam(bool isOrbChange,
                                                                 const Rec<UserDeckCard>& slot) const {
  RecList<IUserUnit> selection;
  RecList<IUserUnit> candidates;
  if (isOrbChange) {
    // The slot's own orb is put in by hand, because it has a boost and the loop below passes over
    // such orbs. This also keeps it from being listed twice.
    if (slot) selection.push_back(slot->UserCard());
    candidates = selection;
    for (const Rec<UserDeckCard>& other : userDeck->UserDeckCards()) {
      if (!HasBoost(other)) candidates.push_back(other->UserCard());
    }
  } else {
    selection = ListOf<IUserUnit>(slot->UserDeckCardBeastUserBeasts());
    // The dragons already in the slot are added to the remaining ones, so that they can be kept or
    // deselected.
    candidates = Seq::Concat(ListOf<IUserUnit>(userDeck->RemainUserCardBeasts()), selection);
  }
  // A unit that no longer exists comes as null. Erasing has to precede the check for empty, or a
  // list of nulls would open a picker with nothing in it.
  std::erase(candidates, nullptr);
  if (candidates.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_SELECTABLE_CARDS);
    return std::nullopt;
  }
  return DeckPick{.userDeck = userDeck, .selectable = candidates, .selected = selection, .back = ThisView()};
}

void UserDeckBoostCtrl::removeBoostCard(const Rec<UserDeckCard>& slot) {
  if (DeckUtil::RefuseIfLocked(isEditLock)) return;
  // The callback holds the page parameters by value and not this component, so it does not depend
  // on the view still being there when the answer arrives.
  DecksApi::RemoveBoostCard(slot->Id, [shown = ThisView()] {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_REMOVED_BOOST);
    PageManager::ReloadPage(shown);
  });
}

void UserDeckBoostCtrl::OnClickHelp() { DeckUtil::OpenHelp(KsConst::WEB_PAGE_URL_DORAGON_BOOST()); }

void UserDeckBoostCtrl::OnClickBoostList() {
  DeckUtil::OpenHelp(KsConst::WEB_PAGE_URL_DORAGON_BOOST(), KsConst::WEB_PAGE_URL_DORAGON_BOOST_LIST());
}

}  // namespace olvane
