#pragma once

#include "base/rec.h"
#include "shell/pages/base_page.h"
#include "units/growth/screens.h"

namespace olvane {

class CardBaseTabCtrl;
class GrowthTabButton;
struct IUserUnit;
struct UserBeast;
struct UserCard;

// Hosts the eight growth tabs. It opens on its `Args`' tab, with the units chosen by a picker or elsewhere. A table
// stored for it with `DataManager` replaces the one it is opened with.
class PowerupPage : public BasePage {
  COMPONENT(PowerupPage, BasePage);

 public:
  // Opens that tab, with the unit chosen.
  static void GoWith(POWERUP_CARD_TAB_STATE state, SELECT_TYPE kind, const Rec<IUserUnit>& unit);

  Routine Init(Params param) override;
  POWERUP_CARD_TAB_STATE TabState() const { return tabState; }
  void ChangeCardTab(POWERUP_CARD_TAB_STATE state);
  // Null while none is chosen.
  Rec<IUserUnit> BaseOf(POWERUP_CARD_TAB_STATE state) const;

  // The picks that outlive the page, in the preferences. One that is gone, or can no longer serve, reads as none.
  static Rec<UserCard> PowerupBaseCard();
  static RecList<UserCard> PowerupFeedCards();
  static Rec<UserCard> InheritBaseCard();
  static Rec<UserCard> InheritFeedCard();
  static Rec<UserCard> ReInheritBaseCard();
  static Rec<UserCard> ReInheritFeedCard();
  static Rec<UserBeast> PowerupBaseBeast();
  static RecList<UserBeast> PowerupFeedBeasts();

  // Sets the pick of that kind, if it is one that is kept. An empty list clears it.
  static void Keep(SELECT_TYPE kind, const RecList<IUserUnit>& units);
  static void UpdatePowerupFeedCards(const RecList<IUserUnit>& feeds) { Keep(SELECT_TYPE::PowerupFeed, feeds); }
  static void UpdatePowerupFeedBeasts(const RecList<IUserUnit>& feeds) { Keep(SELECT_TYPE::BeastPowerupFeed, feeds); }
  static void ResetPowerupFeedCards() { UpdatePowerupFeedCards({}); }
  static void ResetPowerupFeedBeasts() { UpdatePowerupFeedBeasts({}); }

 private:
  using State = POWERUP_CARD_TAB_STATE;

  void TakeSelection(const ScreenArgs<PowerupPage>& args);
  Routine DownloadFaces();

  void ChangeTabPowerup() { ChangeCardTab(State::Powerup); }
  void ChangeTabEvolution() { ChangeCardTab(State::Evol); }
  void ChangeTabBurst() { ChangeCardTab(State::Burst); }
  void ChangeTabInherit() { ChangeCardTab(State::Inherit); }
  void ChangeTabReInherit() { ChangeCardTab(State::ReInherit); }
  void ChangeTabLimitBreak() { ChangeCardTab(State::LimitBreak); }
  void ChangeTabBeast() { ChangeCardTab(State::BeastPowerup); }
  void ChangeTabBeastLimitBreak() { ChangeCardTab(State::BeastLimitBreak); }

  Wired<SceneObject> tabsRoot{this, "tabsRoot"};
  Wired<SceneObject> cardStrip{this, "cardStrip"};
  Wired<SceneObject> beastStrip{this, "beastStrip"};
  Wired<SceneObject> evolStrip{this, "evolStrip"};
  Wired<SceneObject> inheritStrip{this, "inheritStrip"};
  Wired<GrowthTabButton> evolGroupTab{this, "evolGroupTab"};
  Wired<GrowthTabButton> inheritGroupTab{this, "inheritGroupTab"};

  std::vector<Ref<CardBaseTabCtrl>> tabCtrls;
  State tabState = State::Powerup;
  SELECT_TYPE selectType = SELECT_TYPE::None;
  // The first unit of the selection that opened the page.
  Rec<IUserUnit> selectedUnit;
};

}  // namespace olvane
