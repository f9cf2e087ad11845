/*
 * Adds orbs to a deck, replaces one or changes its leader, and previews the cost, count and
 * strength that result. The pick sets the mode on opening: without a slot to replace, orbs are
 * added; with one, a single unit takes its place, by another call if the slot is the leader's.
 * `UpdateLabels` and `OnClickDecide` share `Cost` and `Count`, so what is shown is what is
 * checked. Those rest on virtual methods that the dragon picker overrides.
 */
#include "deck/pickers/grid_deck_card_page.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "framework/ks_strings.h"
#include "model/decks/decks_api.h"
#include "model/preferences/setting_skill_order.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/display/thumb_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(GridDeckCardPage);

void GridDeckCardPage::ReadPick() {
  EditingUserDeck = pick.userDeck;
  IsLeaderSelect = pick.isLeaderSelect;
  // Virtual, so the dragon picker sets its own limits here.
  ReadLimits();
}

Routine GridDeckCardPage::Init(Params param) {
  co_await Base::Init(param);
  // Kept to tell later whether the player has changed the pick they started with; null when they
  // started with none.
  lastSelectedUserUnit = Seq::FirstOrNull(Selected());
  // The strength shown follows the stat that the grid is sorted by, so a new sort needs new
  // labels.
  gridSelectCtrl->PageSortUpdate.Add(Bind(this, &GridDeckCardPage::SortUpdate));
}

void GridDeckCardPage::ReadLimits() {
  fromUserDeckCard = pick.fromUserDeckCard;
  selectLimitCount = User::Me()->MaxDeckCardCount;
  remainCost = User::Me()->MaxDeckCost;
  remainCount = User::Me()->MaxDeckCardCount;
}

void GridDeckCardPage::OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) {
  thumb->Get<ThumbCtrl>()->SetLockIcon(userUnit->IsLocked());
}

std::optional<GridDeckCardPage::Member> GridDeckCardPage::Replaced() const {
  if (!fromUserDeckCard) return std::nullopt;
  return Member{fromUserDeckCard->UserCard(), PowerInDeck(*fromUserDeckCard), BoostOf(*fromUserDeckCard)};
}

GridDeckCardPage::Boost GridDeckCardPage::BoostOf(const UserDeckCard& slot) {
  return {slot.BoostAssaultAtk, slot.BoostAssaultDfn, slot.BoostMagicAtk, slot.BoostMagicDfn};
}

std::optional<GridDeckCardPage::Member> GridDeckCardPage::MemberOf(const IUserUnit& unit) const {
  for (const Rec<UserDeckCard>& slot : EditingUserDeck->UserDeckCards()) {
    if (slot->UserCardId == unit.Id) return Member{slot->UserCard(), PowerInDeck(*slot), BoostOf(*slot)};
  }
  return std::nullopt;
}

// Under `MagicAtk`, stats of 100, 80, 120 and 90 give 120; under a rule that names none of the
// four they give their sum, 390. Strengths are comparable only while the sort stays the same, so
// members are worked out afresh for each use.
int GridDeckCardPage::FollowedStat(int assaultAtk, int assaultDfn, int magicAtk, int magicDfn) const {
  switch (gridSelectCtrl->SortOption().sortRule) {
    case SORT_RULE::AssaultAtk: return assaultAtk;
    case SORT_RULE::AssaultDfn: return assaultDfn;
    case SORT_RULE::MagicAtk: return magicAtk;
    case SORT_RULE::MagicDfn: return magicDfn;
    default: return assaultAtk + assaultDfn + magicAtk + magicDfn;
  }
}

int GridDeckCardPage::PowerOf(const IUserUnit& unit) const {
  return FollowedStat(unit.AssaultAtk, unit.AssaultDfn, unit.MagicAtk, unit.MagicDfn);
}

// A member that becomes the leader only changes places with the old one.
bool GridDeckCardPage::KeepsMembers() const {
  // Looks at the first unit only, as a leader is a single pick.
  return Selected().empty() || (IsLeaderSelect && EditingUserDeck->IsInDeck(Selected().front()));
}

int GridDeckCardPage::Cost() const {
  if (KeepsMembers()) return DeckCost();
  const std::optional<Member> replaced = Replaced();
  // A deck at 40 that swaps a member of cost 8 for a unit of cost 12 comes to 44; without a
  // replaced member it comes to 52.
  return DeckCost() + Seq::Sum(Selected(), &IUserUnit::Cost) - (replaced ? replaced->unit->Cost() : 0);
}

int GridDeckCardPage::Count() const {
  // Two orbs added to a deck of 5 make 7, while one that replaces a member leaves 5.
  return KeepsMembers() ? DeckCount() : DeckCount() + Seq::Count(Selected()) - (Replaced() ? 1 : 0);
}

int GridDeckCardPage::AtkDfnSum() const {
  if (Selected().empty()) return 0;
  const std::optional<Member> replaced = Replaced();
  // Replacing a member who counts 280 with a unit of 300 gives 20; adding units of 300 and 250
  // gives 550.
  return Seq::Sum(Selected(), [this](const auto& unit) { return PowerOf(*unit); }) - (replaced ? replaced->power : 0);
}

int GridDeckCardPage::PowerWith(const IUserUnit& unit, const Boost& boost, bool isLeader) const {
  // Each stat is combined with its boost and the leader's role before one is chosen or all are
  // summed, so a unit can be judged in a role that it does not hold yet.
  const auto stat = [&](int own, int added) { return UserDeckCard::StatOf(own, added, isLeader); };
  return FollowedStat(stat(unit.AssaultAtk, boost.assaultAtk), stat(unit.AssaultDfn, boost.assaultDfn),
                      stat(unit.MagicAtk, boost.magicAtk), stat(unit.MagicDfn, boost.magicDfn));
}

// Worked out as the deck's total will be: a member who becomes the leader changes places with the old one, and each
// keeps the boosts of their own slot; a unit from outside takes the leader's slot and its boosts.
int GridDeckCardPage::AtkDfnSumIsLeaderSelect() const {
  const std::optional<Member> leader = Replaced();
  // Without exactly one pick and a leader to compare it with, no change is shown.
  if (Selected().size() != 1 || !leader || !leader->unit) return 0;
  const IUserUnit& picked = *Selected().front();
  const std::optional<Member> member = MemberOf(picked);
  // Picking the present leader belongs here too: the exchange below would count them as stepping
  // down as well.
  if (!member || member->unit->Id == leader->unit->Id) return PowerWith(picked, leader->boost, true) - leader->power;
  // If the picked member rises from 80 to 120 as leader and the old leader falls from 150 to 100,
  // the change is 120 - 80 + 100 - 150 = -10.
  return PowerWith(picked, member->boost, true) - member->power + PowerWith(*leader->unit, leader->boost, false) -
         leader->power;
}

void GridDeckCardPage::UpdateLabels() {
  ShowLimits();
  const int base = userDeckSumFromSrotType(EditingUserDeck);
  const int change = IsLeaderSelect ? AtkDfnSumIsLeaderSelect() : AtkDfnSum();
  // A base of 1200 and a change of -50 read "1,200 → 1,150 (-50)"; the plus sign is added by hand,
  // also for 0.
  gridSelectCtrl->deckAtkDfnSumLabel->SetText(
      Format("{0:#,0} → {1:#,0} [FFAAAA]({3}{2:#,0})[-]", base, base + change, change, change >= 0 ? "+" : ""));
}

void GridDeckCardPage::ShowLimits() {
  ShowAgainstLimit(gridSelectCtrl->deckCardCurrentCostLabel, Cost(), remainCost);
  ShowAgainstLimit(gridSelectCtrl->deckCardCurrentCountLabel, Count(), remainCount);
  gridSelectCtrl->deckCardMaxCostLabel->SetText(ToText(remainCost, "#,0"));
  gridSelectCtrl->deckCardMaxCountLabel->SetText(ToText(remainCount));
}

void GridDeckCardPage::OnClickDecide() {
  const Rec<IUserUnit> first = Seq::FirstOrNull(Selected());
  if (!first) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_ONE_SELECT);
  } else if (first == lastSelectedUserUnit) {
    // The pick is as it was at the start, so the page goes back without a call.
    Back();
  } else if (Cost() > remainCost) {
    // `Cost` and `Count` are totals for the whole deck, hence the comparison with the full limits.
    // Reaching a limit exactly is allowed.
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_COST);
  } else if (Count() > remainCount) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_MORE_ADD);
  } else {
    UpdateDeck(first);
  }
}

std::optional<std::vector<std::int64_t>> GridDeckCardPage::IdsToAdd() const {
  if (!DeckUtil::HasTwoOfALine(Selected())) return Seq::Select(Selected(), &IUserUnit::Id);
  KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_EVOL_UNIT);
  return std::nullopt;
}

void GridDeckCardPage::UpdateDeck(const Rec<IUserUnit>& selectedUserUnit) {
  const int no = EditingUserDeck->No;
  const auto onDone = Bind(this, [this, no] {
    // The skill sort is reset only when a slot was replaced or its leader changed, and before the
    // page's state is asked, so it does not hang on the return.
    if (fromUserDeckCard) Setting::GuildBattle::ResetNoSkillSort(no, EditingUserDeck->UserDeckSkills());
    if (Alive()) Back();
  });
  if (!fromUserDeckCard) {
    if (const auto ids = IdsToAdd()) DecksApi::MultiAddCard(no, *ids, onDone);
  } else if (fromUserDeckCard->Leader) {
    // The leader has to be told apart before the general case, since that slot also has an id that
    // `ReplaceCard` would take.
    DecksApi::UpdateLeaderCard(no, selectedUserUnit->Id, onDone);
  } else {
    DecksApi::ReplaceCard(fromUserDeckCard->Id, selectedUserUnit->Id, onDone);
  }
}

}  // namespace olvane
