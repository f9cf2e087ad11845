/*
 * Declares the page that shows another player's deck under four tabs. The tab handlers all go
 * through ChangeTab, which records the state, switches the layout and lets DispList build the
 * panel if it is new.
 */
#pragma once

#include <set>

#include "common/guild_base_page.h"
#include "deck/deck_status_ctrl.h"
#include "deck/open/open_deck_beast_list_ctrl.h"
#include "deck/open/open_deck_skill_list_ctrl.h"
#include "deck/open/open_deck_sphere_list_ctrl.h"
#include "engine/controls/button.h"

namespace olvane {

// The deck that another player ("user") uses, to look at only. Its records come nested in one answer.
class OpenDeckPage : public GuildBasePage {
  COMPONENT(OpenDeckPage, GuildBasePage);

 public:
  // ChangeTab casts these values to tab indices, so their order must match the tabs of tabCtrl.
  enum class TabState { Sphere, Beast, SubBeast, Skill };

  // Fetches the deck ahead of Init, which picks it up from the parameters.
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

 private:
  void OnSphereTabChange() { ChangeTab(TabState::Sphere); }
  void OnBeastsTabChange() { ChangeTab(TabState::Beast); }
  void OnSubBeastsTabChange() { ChangeTab(TabState::SubBeast); }
  void OnSkillsTabChange() { ChangeTab(TabState::Skill); }
  void ChangeTab(TabState state);
  void DispList();
  void OnShowJoinedGuild();

  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  Wired<Table> table{this, "table"};
  Wired<Label> ownerLabel{this, "ownerLabel"};
  Wired<Button> guildButton{this, "guildButton"};
  Wired<DeckStatusCtrl> deckStatusCtrl{this, "deckStatusCtrl"};
  Wired<OpenDeckSphereListCtrl> SphereListPanel{this, "SphereListPanel"};
  Wired<OpenDeckBeastListCtrl> BeastListPanel{this, "BeastListPanel"};
  // Shares its type with the main dragons' panel; the isSub argument of Init tells them apart.
  Wired<OpenDeckBeastListCtrl> SubBeastListPanel{this, "SubBeastListPanel"};
  Wired<OpenDeckSkillListCtrl> SkillListPanel{this, "SkillListPanel"};

  // The initial value is the tab that Init opens.
  TabState currentTabState = TabState::Sphere;
  Rec<User> user;
  Rec<UserDeck> deck;
  // The tabs whose list has been built.
  std::set<TabState> isListViewedSet;
};

}  // namespace olvane
