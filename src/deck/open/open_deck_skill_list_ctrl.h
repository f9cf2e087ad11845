#pragma once

#include <set>

#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "model/decks/user_deck.h"
#include "shell/lists/tab_ctrl.h"

namespace olvane {

// The skills and breaks of another player's deck, under four tabs of its own.
class OpenDeckSkillListCtrl : public Component {
  COMPONENT(OpenDeckSkillListCtrl, Component);

 public:
  enum class TabState { Front, Back, Dragon, SubDragon };

  struct ViewDeckSkillInfo {
    Rec<olvane::Skill> Skill;
    // The orbs' copies of it.
    RecList<UserCardSkill> DeckSkillList;
  };

  void Init(const Rec<UserDeck>& viewedDeck);

 private:
  void OnFrontTab() { switchTab(TabState::Front); }
  void OnBackTab() { switchTab(TabState::Back); }
  void OnDragonTab() { switchTab(TabState::Dragon); }
  void OnSubDragonTab() { switchTab(TabState::SubDragon); }
  void switchTab(TabState state);
  void BuildPanel(TabState state);
  std::vector<ViewDeckSkillInfo> createViewDeckSkillInfosByLine(UserDeck::LINE line) const;
  void ViewSkillList(UserDeck::LINE line, const Ref<SceneObject>& panel);
  template <class OwnedBreak>
  void viewHeartList(const RecList<OwnedBreak>& rows, const Ref<SceneObject>& panel);

  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  // Each panel starts with its "none" label as its only child.
  Wired<SceneObject> FrontSkillRoot{this, "FrontSkillRoot"};
  Wired<SceneObject> BackSkillRoot{this, "BackSkillRoot"};
  Wired<SceneObject> HeartSkillRoot{this, "HeartSkillRoot"};
  Wired<SceneObject> SubbreakSkillRoot{this, "SubbreakSkillRoot"};
  Template SkillTemplate;
  Template HeartTemplate;

  Rec<UserDeck> deck;
  std::set<TabState> viewedPanelSet;
};

}  // namespace olvane
