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
  param = received;
  userDeck = param.GetValueOrDefault<Rec<UserDeck>>("userDeck");
  titleLabel->SetText(param.Contains(SELECTABLE_HEART) ? KsStrings::CARD_HEART_SELECT
                                                       : KsStrings::CARD_SUBBREAK_SELECT);
  InitTable();
}

void SelectHeartPage::InitTable() {
  using enum ListItemHeartCtrl::BUTTON_TYPE;
  if (param.Contains(SELECTABLE_HEART)) {
    for (const auto& heart : param.Get<RecList<UserBeastHeart>>(SELECTABLE_HEART)) {
      AddRow(Format("05_heart_{0:000}", heart->HeartId))->Init(heart, Select);
    }
  } else {
    for (const auto& subbreak : param.GetValueOrDefault<RecList<UserBeastSubbreak>>(SELECTABLE_SUBBREAK)) {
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
  const auto onSet = Bind(this, &SelectHeartPage::ReturnTo, UserDeckSkillCtrl::TAB::Heart);
  if (const auto replaced = Seq::FirstOrNull(param.GetValueOrDefault<RecList<UserBeastHeart>>(SELECTED_HEART))) {
    DeckHeartsApi::Replace(userDeck->No, replaced->HeartId, heart->UserBeastId, onSet);
  } else {
    DeckHeartsApi::Add(userDeck->No, heart->UserBeastId, onSet);
  }
}

void SelectHeartPage::SelectHeart(Rec<UserBeastSubbreak> subbreak) {
  const auto onSet = Bind(this, &SelectHeartPage::ReturnTo, UserDeckSkillCtrl::TAB::SubBreak);
  if (const auto replaced = Seq::FirstOrNull(param.GetValueOrDefault<RecList<UserBeastSubbreak>>(SELECTED_SUBBREAK))) {
    const auto slot = Seq::First(userDeck->UserDeckSubbreaks(),
                                 [&](const auto& set) { return set->SubbreakId == replaced->SubbreakId; });
    DeckHeartsApi::ReplaceSubBreak(userDeck->No, slot->Id, subbreak->Id, onSet);
  } else {
    DeckHeartsApi::AddSubBreak(userDeck->No, subbreak->Id, onSet);
  }
}

void SelectHeartPage::ReturnTo(UserDeckSkillCtrl::TAB tab) {
  if (Alive()) PageManager::Back(param.Set(UserDeckSkillCtrl::PARAM_NAME_VIEW_SKILL_TAB, tab), REFRESH_TYPE::Force);
}

void SelectHeartPage::Hide() { PageManager::Back(); }

}  // namespace olvane
