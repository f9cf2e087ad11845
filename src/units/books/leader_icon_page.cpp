/*
 * Shows the player's current icon above a grid of the orbs that can replace it. Init fills the
 * icon panel and hands the choices to the base page's Open, which builds the grid and calls
 * Describe for each cell. Describe adds the flags by which a cell offers a change of icon instead
 * of the unit's details.
 */
#include "framework/ks_strings.h"
#include "model/account/user_setting.h"
#include "model/decks/user_deck.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/books/change_leader_popup.h"
#include "units/books/unit_book_page.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

// Where the player picks any orb ever owned as their icon, or lets the icon follow the main deck's leader again.
class LeaderIconPage : public UnitBookPage {
  COMPONENT(LeaderIconPage, UnitBookPage);

 public:
  Routine Init(Params param) override;

 private:
  static constexpr int PAGE_MAX_CARD_ITEM = 12;

  PFF_DictionaryUnit Describe(const Rec<IUnit>& unit) const override;
  void OnClickRevertLeaderIcon();

  Wired<Label> IconName{this, "IconName"};
  Wired<SceneObject> IconPanel{this, "IconPanel"};
};

DEFINE_COMPONENT(LeaderIconPage, ACTIONS(OnClickRevertLeaderIcon));

Routine LeaderIconPage::Init(Params) {
  const Rec<Card> icon = User::Me()->LeaderCard();
  // A player without an icon card gets an empty name.
  IconName->SetText(icon ? icon->Label : "");
  ThumbCardCtrl::Create(IconPanel)->Init(icon);

  const UnitCollection orbs = UnitCollection::Orbs();
  return Open({.sortType = SORT_TYPE::CardDictionary,
               .collection = orbs,
               .entries = orbs.IconChoices(),
               .counted = orbs.FirstAndFinalForms(),
               .cellsPerPage = PAGE_MAX_CARD_ITEM,
               .caution = "◆これまでに獲得したオーブを設定することができます。"});
}

PFF_DictionaryUnit LeaderIconPage::Describe(const Rec<IUnit>& unit) const {
  PFF_DictionaryUnit cell = Base::Describe(unit);
  cell.isLeaderIconPage = true;
  // Compares the exact form, so another form of the same line isn't marked.
  cell.isSetLeader = User::Me()->LeaderCardId == unit->Id;
  return cell;
}

void LeaderIconPage::OnClickRevertLeaderIcon() {
  // Without a choice of the player's own the icon already follows the deck, and there is nothing
  // to revert.
  if (!User::Me()->UserSetting()->LeaderCardSet) {
    KsDialogManager::ShowAlertDialog(KsStrings::ALREADY_CHANGE_LEADER_CARD);
    return;
  }
  // The true asks for the revert, with the orb that leads the deck in use as the one to show.
  ChangeLeaderPopup::Open(User::Me()->UsedDeck()->LeaderCard()->UserCard()->Card(), true);
}

}  // namespace olvane
