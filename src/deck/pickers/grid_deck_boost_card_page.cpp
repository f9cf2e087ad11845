#include "deck/pickers/grid_deck_boost_card_page.h"

#include "base/sequences.h"
#include "deck/boost/user_deck_boost_ctrl.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "deck/pickers/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "units/display/thumb_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(GridDeckBoostCardPage);

Routine GridDeckBoostCardPage::Init(Params param) {
  userDeck = param.Get<Rec<UserDeck>>(DeckPage::DECK_PARAM_KEY_USER_DECK);
  fromUserDeckCard = param.GetValueOrDefault<Rec<UserDeckCard>>(DeckPage::DECK_PARAM_KEY_FROM_USER_CARD);
  co_await Base::Init(param);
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

std::optional<Params> GridDeckBoostCardPage::createSelectPageParam(const Rec<IUserUnit>& orb) const {
  Params param = UserDeckBoostCtrl::BaseParam(userDeck, true);
  RecList<IUserUnit> moving;
  if (fromUserDeckCard) {
    moving = ListOf<IUserUnit>(fromUserDeckCard->UserDeckCardBeastUserBeasts());
    std::erase(moving, nullptr);
    param.Set(DeckPage::DECK_PARAM_KEY_SELECT_USER_CARDS, moving);
    param.Set(DeckPage::DECK_PARAM_KEY_BEFORE_USER_CARD_ID, fromUserDeckCard->Id);
  }
  const RecList<IUserUnit> candidates = Seq::Concat(moving, ListOf<IUserUnit>(userDeck->RemainUserCardBeasts()));
  if (candidates.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_SELECTABLE_CARDS);
    return std::nullopt;
  }
  const auto slot =
      Seq::First(userDeck->UserDeckCards(), [&](const auto& each) { return each->UserCardId == orb->Id; });
  param.Set(DeckPage::DECK_PARAM_KEY_AFTER_USER_CARD_ID, slot->Id);
  param.Set(DeckPage::DECK_PARAM_KEY_SELECTABLE_USER_CARDS, candidates);
  return param;
}

void GridDeckBoostCardPage::goSelectBoostBeasts(const Params& param) {
  PageManager::Go<GridDeckBoostBeastPage>(param, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
