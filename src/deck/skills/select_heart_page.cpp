/*
 * Fills a table with either dragon breaks or sub breaks and sends the chosen one to the server API
 * for the deck. Which kind is listed depends on whether the arguments hold a list of hearts. Each
 * SelectHeart overload then replaces or adds, depending on whether a break to replace was given,
 * and both finish in ReturnToDeck, which goes back with the parameters the opener supplied.
 */
#include "deck/skills/select_heart_page.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/decks/deck_hearts_api.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(SelectHeartPage, FIELDS(listItemHeartTemplate), ACTIONS(Hide));

Routine SelectHeartPage::Init(Params received) {
  co_await Base::Init(received);
  args = ArgsOf<SelectHeartPage>(received);
  userDeck = args.userDeck;
  // The test is whether the optional holds a list, not whether that list has entries: an empty
  // list of hearts still gives the heart title and no rows.
  titleLabel->SetText(args.selectableHearts ? KsStrings::CARD_HEART_SELECT : KsStrings::CARD_SUBBREAK_SELECT);
  InitTable();
}

void SelectHeartPage::InitTable() {
  using enum ListItemHeartCtrl::BUTTON_TYPE;
  if (args.selectableHearts) {
    for (const auto& heart : *args.selectableHearts) {
      // The id is padded to three digits, so heart 7 is named 05_heart_007 and names sort as the
      // ids do up to 999.
      AddRow(Format("05_heart_{0:000}", heart->HeartId))->Init(heart, Select);
    }
  } else {
    for (const auto& subbreak : args.selectableSubbreaks) {
      AddRow(Format("05_subbreak_{0:000}", subbreak->SubbreakId))->Init(subbreak, Select);
    }
  }
  table->Reposition();
}

Ref<ListItemHeartCtrl> SelectHeartPage::AddRow(std::string name) {
  const auto row = listItemHeartTemplate.Instantiate<ListItemHeartCtrl>(table->Object());
  row->Object()->SetName(std::move(name));
  return row;
}

void SelectHeartPage::SelectHeart(Rec<UserBeastHeart> heart) {
  const auto onSet = Bind(this, &SelectHeartPage::ReturnToDeck);
  if (const Rec<UserBeastHeart>& replaced = args.replacedHeart) {
    DeckHeartsApi::Replace(userDeck->No, replaced->HeartId, heart->UserBeastId, onSet);
  } else {
    DeckHeartsApi::Add(userDeck->No, heart->UserBeastId, onSet);
  }
}

void SelectHeartPage::SelectHeart(Rec<UserBeastSubbreak> subbreak) {
  const auto onSet = Bind(this, &SelectHeartPage::ReturnToDeck);
  if (const Rec<UserBeastSubbreak>& replaced = args.replacedSubbreak) {
    // The call wants the id of the deck's slot, while the page was given the owned sub break, so
    // the slot is found through the SubbreakId they share.
    const auto slot = Seq::First(userDeck->UserDeckSubbreaks(),
                                 [&](const auto& set) { return set->SubbreakId == replaced->SubbreakId; });
    DeckHeartsApi::ReplaceSubBreak(userDeck->No, slot->Id, subbreak->Id, onSet);
  } else {
    DeckHeartsApi::AddSubBreak(userDeck->No, subbreak->Id, onSet);
  }
}

// The deck page comes back on the tab of the breaks, from which this page was opened.
void SelectHeartPage::ReturnToDeck() {
  // The API answers later, when this page may already be gone; without the check a late answer
  // would navigate away from whatever page is open then.
  if (Alive()) PageManager::Back(args.back, REFRESH_TYPE::Force);
}

void SelectHeartPage::Hide() { PageManager::Back(); }

}  // namespace olvane
