/*
 * Declares the skill dictionary page and the state that its views share. ShowTab and ShowBeastTab
 * switch between tabs, ShowSkillTab and ShowHeartTab rebuild the list of the open one, and the two
 * UpdateTable methods draw a single page of it. Each step calls the next, so a change of state has
 * to enter at the step that covers it: a new sort at ShowSkillTab, for instance, and a new page at
 * UpdateTable.
 */
#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/sprite.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pages/base_page.h"
#include "units/books/screens.h"
#include "units/books/skill_catalog.h"

namespace olvane {

class ListItemHeartCtrl;

// The book of every published skill, dragon break and sub break, ten to a page, with a keyword search.
class DictionarySkillPage : public BasePage {
  COMPONENT(DictionarySkillPage, BasePage);

 public:
  using TAB = ScreenOf<DictionarySkillPage>::TAB;
  using TAB_BEAST = ScreenOf<DictionarySkillPage>::TAB_BEAST;

  Routine Init(Params param) override;

 private:
  using TAB_KIND = SkillKindTabCtrl::TAB_KIND;

  // Tells which of the two break lists is in use; it has meaning only on the breaks' tab.
  bool isBeastMainTab() const { return currentBeastTab == TAB_BEAST::Main; }
  RecList<Skill> MatchingSkills(const std::string& keyword) const;
  SkillCatalog::BreakEntries MatchingBreaks(const std::string& keyword) const;

  // Only this clears the keyword.
  void ShowTab(TAB newTab);
  void ShowBeastTab(TAB_BEAST beastTab);
  void ShowSkillTab(TAB_KIND kind);
  void ShowHeartTab();
  // Has to run before a page is drawn, because the drawing hands totalPageNum to the pager.
  void ResetPager(int rowCount);
  void RemoveItems();
  // Pages count from 1.
  void UpdateTableSkills(int page);
  // Of whichever dragon tab is open.
  void UpdateTableHearts(int page);
  Ref<ListItemHeartCtrl> AddBreakRow(int number, const Rec<Beast>& beast, const Rec<IBeastSkill>& skill);
  void AddLimitbreakRows(const Ref<ListItemHeartCtrl>& firstRow, int number, const SkillCatalog::BreakEntry& entry);
  void OnSortDecided(const SortOption& option);

  void ShowFrontSkills() { ShowTab(TAB::FrontSkills); }
  void ShowBackSkills() { ShowTab(TAB::BackSkills); }
  // The two dragon tabs share TAB::Hearts and differ only in currentBeastTab.
  void ShowHearts() { ShowBeastTab(TAB_BEAST::Main); }
  void ShowSubBreaks() { ShowBeastTab(TAB_BEAST::Sub); }
  void OnClickSort();
  void OnClickKeyWordSearch();
  void OnSubmitKeyWordSearchValue();

  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  Wired<TabCtrl> heartTabCtrl{this, "heartTabCtrl"};
  WiredList<SkillKindTabCtrl> skillKindTabCtrls{this, "kindTab"};
  Wired<Input> SearchKeyWordInput{this, "SearchKeyWordInput"};
  Wired<SceneObject> SortButton{this, "SortButton"};
  Wired<Sprite> SortNameSprite{this, "sortButtonLabel"};
  // One list and one pager serve all the tabs.
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Table> table{this, "table"};
  Wired<PagerFooterAnchor> pager{this, "pager"};
  Template ListItemSkillCtrlTemplate;
  Template ListItemHeartCtrlTemplate;

  TAB tab = TAB::FrontSkills;
  // Outlives a visit to the skill tabs, though the actions that lead back to the breaks set it
  // anew.
  TAB_BEAST currentBeastTab = TAB_BEAST::Main;
  TAB_KIND tabKind = TAB_KIND::FrontAll;
  // The keyword that the current list was filtered by, which can differ from the text in the input
  // while the player types or after a search without a match.
  std::string searchKeyWord;
  SortOption sortOption;
  int totalPageNum = 0;

  // The three full lists are filled in Init and then only read; filtering makes new lists.
  RecList<Skill> _allSkills;
  SkillCatalog::BreakEntries _allBeastHearts;
  SkillCatalog::BreakEntries _allBeastSubbreaks;
  // Those of the current view.
  RecList<Skill> _skills;
  // Hearts or sub breaks, according to currentBeastTab when it was filled; AddBreakRow casts by
  // that.
  SkillCatalog::BreakEntries breaks;
};

}  // namespace olvane
