/*
 * Lets the player pick which of the deck's orbs receives boost dragons, then opens the dragon
 * picker for that orb's slot. Nothing is saved here: the decide button builds a new `DeckPick`
 * from the orb and passes it on, unless there is no dragon to offer.
 */
#include "deck/pickers/grid_deck_boost_card_page.h"

#include "base/sequences.h"
#include "deck/deck_util.h"
#include "deck/pickers/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(GridDeckBoostCardPage);

void GridDeckBoostCardPage::ReadPick() {
  userDeck = pick.userDeck;
  fromUserDeckCard = pick.fromUserDeckCard;
}

void GridDeckBoostCardPage::OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) {
  thumb->Get<ThumbCtrl>()->SetLockIcon(userUnit->IsLocked());
}

void GridDeckBoostCardPage::OnClickDecide() {
  if (Selected().empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_ONE_SELECT);
  } else if (auto param = createSelectPageParam(Selected().front())) {
    goSelectBoostBeasts(*param);
  }
}

std::optional<DeckPick> GridDeckBoostCardPage::createSelectPageParam(const Rec<IUserUnit>& orb) const {
  // `back` is passed on unchanged, so the dragon picker returns to the page before this one and
  // not to this step.
  DeckPick next{.userDeck = userDeck, .back = pick.back};
  RecList<IUserUnit> moving;
  if (fromUserDeckCard) {
    moving = ListOf<IUserUnit>(fromUserDeckCard->UserDeckCardBeastUserBeasts());
    // The slot's list can hold nulls, which must not reach the grid as units.
    std::erase(moving, nullptr);
    next.selected = moving;
    next.beforeUserDeckCardId = fromUserDeckCard->Id;
  }
  // The moving dragons come first, and start picked. With 2 moving and 5 remaining, the next grid
  // offers 7 with 2 picked.
  const RecList<IUserUnit> candidates = Seq::Concat(moving, ListOf<IUserUnit>(userDeck->RemainUserCardBeasts()));
  if (candidates.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_SELECTABLE_CARDS);
    return std::nullopt;
  }
  // An orb is picked but the calls need its slot, so the offered orbs have to be members of this
  // deck.
  const auto slot =
      Seq::First(userDeck->UserDeckCards(), [&](const auto& each) { return each->UserCardId == orb->Id; });
  next.afterUserDeckCardId = slot->Id;
  next.selectable = candidates;
  return next;
}

// Being static, this sees only the `pick` it is given, not the page's own member of that name.
void GridDeckBoostCardPage::goSelectBoostBeasts(DeckPick pick) {
  PageManager::Go<GridDeckBoostBeastPage>(std::move(pick), {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
