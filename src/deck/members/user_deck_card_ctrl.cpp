/*
 * Shows one deck's orbs, main dragons and sub dragons in three tables and starts the edits on
 * them. Init sorts the members, sets the tab, buttons and limits, then starts one coroutine per
 * table that adds a row per frame. Clicks on add or change go through ChoiceFor and
 * createSelectPageParam, which either raise an alert or yield the pick for a picker page. Removal
 * goes to the API and then reloads the page. The current tab decides which pool, budget and slot
 * type an edit works on.
 */
#include "deck/members/user_deck_card_ctrl.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "deck/members/deck_main_card_ctrl.h"
#include "deck/pickers/screens.h"
#include "deck/search/screens.h"
#include "framework/ks_strings.h"
#include "model/decks/decks_api.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {

namespace {

// Pairs compare the leader flag first and true sorts above false, so a leader with a sum of 100
// still precedes a member with 900.
template <class Slot>
RecList<Slot> LeaderThenStrongest(const RecList<Slot>& slots) {
  return Seq::OrderByDescending(slots, [](const auto& slot) { return std::pair(slot->Leader, slot->AtkDfnSum()); });
}

template <class Picker>
void Open(std::optional<DeckPick> pick) {
  // An empty pick means that createSelectPageParam has already shown its alert, so the page stays
  // as it is.
  if (pick) PageManager::Go<Picker>(std::move(*pick), {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace

DEFINE_COMPONENT(UserDeckCardCtrl, FIELDS(leaderTemplate, memberTemplate),
                 ACTIONS(ShowCardTable, ShowBeastTable, ShowSubBeastTable, OpenCardSelect, OpenBeastSelect,
                         OpenSelectFromSkill));

// The fields must be set before the calls below: SetButtonState reads the lock, InitTables reads
// the sorted lists, and the rows built later read both the deck and the lock.
void UserDeckCardCtrl::Init(const Rec<UserDeck>& deck, const ScreenOf<DeckPage>::Args& shown, bool isEditLock) {
  userDeck = deck;
  view = shown;
  _isEditLock = isEditLock;
  deckCards = LeaderThenStrongest(deck->UserDeckCards());
  deckBeasts = LeaderThenStrongest(deck->UserMainBeasts());
  // Sub dragons are ranked by strength alone; the leader flag plays no part in their order.
  deckSubBeasts = Seq::OrderByDescending(deck->UserSubBeasts(), &UserDeckBeast::AtkDfnSum);

  ShowTab(view.memberTab);
  SetButtonState();
  InitTables();
}

void UserDeckCardCtrl::OnDestroy() {
  // The builders are hosted on the page manager, not on this component, so its end would not stop
  // them. They use this object's templates and must not resume after it.
  for (const Routine& builder : builders) builder.Stop();
}

void UserDeckCardCtrl::Show() {
  SetActive(true);
  Get<Table>()->Reposition();
}

void UserDeckCardCtrl::ShowTab(TAB newTab) {
  tab = newTab;
  // The enum value doubles as the tab's index, so the order of MEMBER_TAB has to match the tabs of
  // the control.
  tabCtrl->setSelectTabChangeLayout(static_cast<int>(tab));
  // The orb and main dragon tabs have a hint to show; the sub dragon tab has none.
  if (tab == TAB::CARD) cardTable->hint->Show(Hint::PAGE::DeckCard);
  if (tab == TAB::BEAST) beastTable->hint->Show(Hint::PAGE::DeckBeast);
  Get<Table>()->Reposition();
}

void UserDeckCardCtrl::SetButtonState() {
  cardTable->ShowAddButtons(!_isEditLock);
  beastTable->ShowAddButtons(!_isEditLock);
  subBeastTable->ShowAddButtons(!_isEditLock);
}

void UserDeckCardCtrl::InitTables() {
  const Rec<User> me = User::Me();
  // Counts come from the full lists, including slots that BuildTable skips because they can't be
  // shown.
  cardTable->ShowLimits(Seq::Count(deckCards), me->MaxDeckCardCount, userDeck->CardCostSum(), me->MaxDeckCost);
  beastTable->ShowLimits(Seq::Count(deckBeasts), me->MaxDeckBeastCount, userDeck->BeastCostSum(), me->MaxDeckCostBeast);
  subBeastTable->ShowLimits(Seq::Count(deckSubBeasts), me->MaxDeckSubBeastCount, userDeck->SubBeastCostSum(),
                            me->MaxDeckCostSubBeast);

  // They go on while this view is hidden.
  builders = {BuildTable(deckCards, cardTable), BuildTable(deckBeasts, beastTable),
              BuildTable(deckSubBeasts, subBeastTable)};
  for (const Routine& builder : builders) builder.HostOn(PageManager::Instance());
}

// Adds one row per frame, which spreads the cost of a large deck. The coroutine takes the list and
// the table by value because it outlives the call that started it.
template <class Slot>
Routine UserDeckCardCtrl::BuildTable(RecList<Slot> slots, Ref<DeckMemberTable> table) {
  int num = 0;
  for (const Rec<Slot>& slot : slots) {
    if (!DeckUtil::CanShow(slot)) continue;
    // The number rises only for slots that are shown, so skipped ones leave no gap: if the second
    // of three is skipped, the others get 1 and 2.
    AddChild(slot, table->Object(), ++num);
    co_await NextFrame();
    // The page may have gone meanwhile, and its tables with it.
    if (!table) co_return;
    table->Reposition();
  }
}

// Builds the row for either kind of slot. A leader gets the card that can only be changed, so
// onRemove is dropped for it; under an edit lock both kinds get no footer. The caller passes the
// unit separately because orbs and dragons reach it through different getters.
template <class Slot>
Ref<DeckItemCtrl> UserDeckCardCtrl::AddItem(const Rec<Slot>& slot, const Rec<IUserUnit>& unit,
                                            const Ref<SceneObject>& table, int num, std::function<void()> onChange,
                                            std::function<void()> onRemove) {
  using enum CardItemLayoutCtrl::FOOTER_TYPE;
  if (slot->Leader) {
    const auto leader = leaderTemplate.Instantiate<DeckMainCardCtrl>(table);
    // The prefix 03 puts the leader before the 04 of the members in text order.
    leader->Object()->SetName(Format("03_card_{0:0000}", num));
    leader->Init(slot, std::move(onChange), _isEditLock ? None : Change);
    leader->HoldSlot(slot);
    return leader;
  }
  const auto member = memberTemplate.Instantiate<DeckListItemCardCtrl>(table);
  // Text order follows the padded number first. Rarity is subtracted from 100 so that a higher one
  // gives a smaller text: rarity 5 gives 95, rarity 3 gives 97.
  member->Object()->SetName(Format("04_card_{0:0000}_{1:00}_{2:00}", num, 100 - unit->Rarity, slot->Id));
  // BuildTable repositions the table only after the next frame, so the row waits at this x until
  // then.
  member->Object()->SetLocalX(DeckUtil::UNPLACED_X);
  member->Init(unit, std::move(onChange), std::move(onRemove), _isEditLock ? None : ChangRemove);
  member->HoldSlot(slot);
  return member;
}

// The slot is bound into both callbacks, so a later click acts on this very member without looking
// it up by position.
void UserDeckCardCtrl::AddChild(const Rec<UserDeckCard>& slot, const Ref<SceneObject>& table, int num) {
  const auto item = AddItem(slot, slot->UserCard(), table, num, Bind(this, &UserDeckCardCtrl::ChangeDeckCard, slot),
                            Bind(this, &UserDeckCardCtrl::RemoveDeckCard, slot));
  // Boosts are set up for orbs only; the dragon overload ends with AddItem.
  item->InitBoostUI(slot);
}

void UserDeckCardCtrl::AddChild(const Rec<UserDeckBeast>& slot, const Ref<SceneObject>& table, int num) {
  AddItem(slot, slot->UserBeast(), table, num, Bind(this, &UserDeckCardCtrl::ChangeDeckBeast, slot),
          Bind(this, &UserDeckCardCtrl::RemoveDeckBeast, slot));
}

// A full deck is refused here, before the candidates and the cost are looked at. Replacing a
// member skips this check, since it doesn't raise the count.
void UserDeckCardCtrl::OpenCardSelect() {
  if (Seq::Count(deckCards) == User::Me()->MaxDeckCardCount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_ADD_CARD);
  } else {
    SelectDeckCard(false);
  }
}

// Serves both dragon tabs, and the current tab picks the limit and the message that apply.
void UserDeckCardCtrl::OpenBeastSelect() {
  if (tab == TAB::SUBBEAST && Seq::Count(deckSubBeasts) == User::Me()->MaxDeckSubBeastCount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_ADD_SUBBEAST);
  } else if (tab == TAB::BEAST && Seq::Count(deckBeasts) == User::Me()->MaxDeckBeastCount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_ADD_BEAST);
  } else {
    SelectDeckCard(true);
  }
}

void UserDeckCardCtrl::SelectDeckCard(bool isBeast) {
  // No slot is passed, which makes this an addition: no cost is freed and the pick is not for a
  // leader.
  isBeast ? Open<GridDeckBeastPage>(createSelectPageParam()) : Open<GridDeckCardPage>(createSelectPageParam());
}

void UserDeckCardCtrl::OpenSelectFromSkill() {
  // The pick itself is discarded. The call serves as a check on the current tab, with its alert,
  // that there is something to choose and cost left to spend.
  if (!createSelectPageParam()) return;
  PageManager::Go<SelectFromSkillPage>({.userDeck = userDeck, .back = ThisView()},
                                       {.refreshType = REFRESH_TYPE::Force});
}

void UserDeckCardCtrl::ChangeDeckCard(const Rec<UserDeckCard>& slot) {
  Open<GridDeckCardPage>(createSelectPageParam(slot));
}

void UserDeckCardCtrl::ChangeDeckBeast(const Rec<UserDeckBeast>& slot) {
  // The null fills the orb parameter; ChoiceFor reads only the dragon slot on the dragon tabs.
  Open<GridDeckBeastPage>(createSelectPageParam(nullptr, slot));
}

// Starts from the arguments the page was opened with and overrides just the deck number, the state
// and the tab, so the other arguments survive a trip to a picker or a reload.
Params UserDeckCardCtrl::ThisView() const {
  ScreenOf<DeckPage>::Args shown = view;
  shown.deckNo = userDeck->No;
  shown.state = ScreenOf<DeckPage>::DECK_STATE::Card;
  shown.memberTab = tab;
  return ScreenParams<DeckPage>(shown);
}

// Gathers the candidates and the cost they may use for the current tab. With a slot to replace,
// its own cost counts as free again: with 3 left and a member of cost 12, the budget is 15. The
// slot must be of the tab's kind, because the other one is ignored.
UserDeckCardCtrl::Choice UserDeckCardCtrl::ChoiceFor(const Rec<UserDeckCard>& cardSlot,
                                                     const Rec<UserDeckBeast>& beastSlot) const {
  const UserDeck& deck = *userDeck;
  if (tab == TAB::CARD) {
    if (!cardSlot) return {ListOf<IUserUnit>(deck.RemainUserCards()), deck.RemainCardCost()};
    return {ListOf<IUserUnit>(deck.RemainUserCardsToReplace(cardSlot)),
            deck.RemainCardCost() + cardSlot->UserCard()->Cost(), cardSlot->Leader};
  }
  const int freed = beastSlot ? beastSlot->UserBeast()->Cost() : 0;
  if (tab == TAB::BEAST) {
    return {ListOf<IUserUnit>(beastSlot ? deck.RemainUserBeastsToReplace(beastSlot) : deck.RemainUserBeasts()),
            deck.RemainBeastCost() + freed, beastSlot && beastSlot->Leader};
  }
  // isLeader is left at its default of false here, even when a slot is given.
  return {ListOf<IUserUnit>(beastSlot ? deck.RemainUserSubBeastsToReplace(beastSlot) : deck.RemainUserSubBeasts()),
          deck.RemainSubBeastCost() + freed};
}

std::optional<DeckPick> UserDeckCardCtrl::createSelectPageParam(const Rec<UserDeckCard>& cardSlot,
                                                                const Rec<UserDeckBeast>& beastSlot) const {
  const Choice choice = ChoiceFor(cardSlot, beastSlot);
  // An empty list takes precedence over a lack of cost when both hold. A budget of 0 stops an
  // addition, yet replacing a member of cost 8 at that point gives 8 and passes.
  if (choice.candidates.empty() || choice.freeCost <= 0) {
    KsDialogManager::ShowAlertDialog(choice.candidates.empty() ? KsStrings::CARD_NO_SELECTABLE_CARDS
                                                               : KsStrings::CARD_NO_COST);
    return std::nullopt;
  }
  return DeckPick{.userDeck = userDeck,
                  .selectable = choice.candidates,
                  .fromUserDeckCard = cardSlot,
                  .fromUserDeckBeast = beastSlot,
                  .isLeaderSelect = choice.isLeader,
                  .isSub = tab == TAB::SUBBEAST,
                  .back = ThisView()};
}

void UserDeckCardCtrl::RemoveDeckCard(const Rec<UserDeckCard>& slot) {
  // Bind ties the callback to this component, and the message is shown from it rather than right
  // after the request is sent.
  DecksApi::RemoveCard(slot->Id, Bind(this, [this] { OnRemoved(KsStrings::CARD_REMOVED_ORB_CARD); }));
}

void UserDeckCardCtrl::RemoveDeckBeast(const Rec<UserDeckBeast>& slot) {
  DecksApi::RemoveBeast(slot->Id, Bind(this, [this] { OnRemoved(KsStrings::CARD_REMOVED_BEAST_CARD); }));
}

void UserDeckCardCtrl::OnRemoved(const std::string& message) {
  KsDialogManager::ShowAlertDialog(message);
  // The sorted lists and the rows are not edited in place. Reloading with ThisView rebuilds them
  // and returns to the same deck and tab.
  PageManager::ReloadPage(ThisView());
}

}  // namespace olvane
