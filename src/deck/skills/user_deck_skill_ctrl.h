/*
 * Declares the deck page's panel for skills and breaks, with the widgets, view state and row lists
 * its methods share. The tab, the two filters and the sort option describe what is shown; the row
 * lists hold what has been built so far. Handlers change the first group and then apply it to the
 * second, while the running routines are kept so that they can be stopped with the panel.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "deck/screens.h"
#include "deck/skills/skill_rows.h"
#include "engine/content/template.h"
#include "model/decks/user_deck.h"
#include "units/sort/skill_kind_tab_ctrl.h"

namespace olvane {

// Declarations are enough here because the constructor and destructor are defined in the source
// file, which includes the full types.
class HintCtrl;
struct ListItemHeartOptions;
class TabCtrl;
class Table;

// The deck page's panel of skills, dragon breaks and sub breaks. It never patches its lists: after each edit the page
// is rebuilt on the same tabs.
class UserDeckSkillCtrl : public Component {
  COMPONENT(UserDeckSkillCtrl, Component);

 public:
  using TAB = ScreenOf<DeckPage>::SKILL_TAB;

  UserDeckSkillCtrl();
  ~UserDeckSkillCtrl() override;

  void Init(const Rec<UserDeck>& deck, const std::shared_ptr<Atlas>& atlas, const ScreenOf<DeckPage>::Args& shown,
            bool locked);
  void Show();
  // Hiding does not interrupt the building of rows, which is hosted on the page manager.
  void Hide() { SetActive(false); }
  const Rec<UserDeck>& Deck() const { return userDeck; }

 private:
  using LINE = UserDeckSkill::LINE;
  using TAB_KIND = SkillKindTabCtrl::TAB_KIND;
  using BreakRows = std::vector<Ref<SceneObject>>;

  void OnDestroy() override;

  bool IsSkillTab() const { return tab == TAB::SkillFront || tab == TAB::SkillBack; }
  // Gives LINE::All on the break tabs, where no single line is chosen.
  LINE selectedLine() const;
  // The deck page's table that shows this view again, on the tabs that show now.
  Params ThisView() const;

  void ChangeButtonState();
  // Run once for each line; the skills of both lines end up as children of the same table.
  Routine BuildSkillRows(LINE line);
  Routine BuildHeartRows();
  Routine BuildSubbreakRows();
  // Shared by both kinds of break; rowsTab decides which list the rows join and on which tab they
  // appear.
  template <class OwnedBreak>
  Routine BuildBreakRows(TAB rowsTab, RecList<OwnedBreak> breaks, bool canRemove, ListItemHeartOptions actions);

  void ChangeTab(TAB newTab);
  void ShowSkillTab();
  void ShowBreakTab();
  void changeSkillKindTab(TAB_KIND kind);
  // Reads the tab and filters from the fields, so these must be up to date before the call.
  void setActiveSkillTable();
  // Sorts the front rows on the front tab and the back rows on any other.
  void sortItemSkills();
  // Needed after any change in which rows are visible or how they are ordered.
  void Relayout();

  void OnClickSkillFront() { ChangeTab(TAB::SkillFront); }
  void OnClickSkillBack() { ChangeTab(TAB::SkillBack); }
  void OnClickHeart() { ChangeTab(TAB::Heart); }
  void OnClickSubBreak() { ChangeTab(TAB::SubBreak); }
  void OnClickTabButton(TAB_KIND kind);
  void OnClickSort();
  void OnSortDecided(const SortOption& option);
  void OnClickSkillFormation();
  void OnClickSkillDictionary();

  // These alert when there is nothing to choose from.
  bool CheckSelectableSkills() const;
  void GoSelectHeart(const Rec<UserBeastHeart>& replaced);
  void GoSelectSubbreak(const Rec<UserBeastSubbreak>& replaced);
  void GoSelectSkill(const Rec<Skill>& replaced);

  void AddSkill();
  void AddHeart();
  void ChangeSkill(Rec<Skill> skill);
  // Passed to each heart row as its change action, so the heart in that row is the one to be
  // replaced.
  void ChangeHeart(Rec<UserBeastHeart> heart) { GoSelectHeart(heart); }
  void ChangeSubbreak(Rec<UserBeastSubbreak> subbreak) { GoSelectSubbreak(subbreak); }
  void RemoveSkill(Rec<Skill> skill);
  void RemoveHeart(Rec<Heart> heart);
  void RemoveSubbreak(Rec<Subbreak> subbreak);
  void RemoveAllSkillConfirm();
  void RemoveAllSkill();
  void AutoEdit();
  void AutoEditHeart();
  void SendAutoEdit();
  void OnSkillRemoved();
  void OnAllSkillsRemoved();
  void OnRemoved(const std::string& message);
  void OnAutoEdited();
  void ForgetLineOrder() const;

  Wired<TabCtrl> tabCtrl;
  Wired<SceneObject> skillLayout{this, "skillLayout"};
  Wired<SceneObject> heartLayout{this, "heartLayout"};
  Wired<Table> skillTable;
  Wired<Table> heartTable;

  Wired<HintCtrl> skillHint;
  Wired<Label> skillCostLabel;
  Wired<SceneObject> skillRecommentButtonFront{this, "skillRecommentButtonFront"};
  Wired<SceneObject> skillRecommentButtonBack{this, "skillRecommentButtonBack"};
  Wired<SceneObject> skillSortButton{this, "skillSortButton"};
  Wired<Sprite> sortButtonLabelSprite;
  Wired<SceneObject> skillFrontTabsUI{this, "skillFrontTabsUI"};
  Wired<SceneObject> skillBackTabsUI{this, "skillBackTabsUI"};
  WiredList<SkillKindTabCtrl> skillCategoryTabCtrls{this, "kindTab"};
  // The add buttons, the remove-all button, and the holder of the breaks' recommend buttons.
  WiredList<SceneObject> editButtons{this, "editButton"};

  Wired<HintCtrl> beastHint;
  Wired<Label> heartNumLabel;
  Wired<Label> heartNumChildLabel;
  Wired<SceneObject> heartAotoButton{this, "heartAotoButton"};
  Wired<SceneObject> subbreakAotoButton{this, "subbreakAotoButton"};
  Wired<SceneObject> subbreakHelpButton{this, "subbreakHelpButton"};
  Wired<SceneObject> dozuzuHintpRoot{this, "dozuzuHintpRoot"};

  Template listItemSkillCtrlTemplate;
  Template listItemHeartTemplate;

  Rec<UserDeck> userDeck;
  std::shared_ptr<Atlas> skillAtlas;
  // Set in Init and fixed into the rows as they are made: a locked deck's rows are built without
  // edit buttons.
  bool isEditLock = false;
  // The view as Init received it; ThisView overlays the current deck, tab and filters on a copy.
  ScreenOf<DeckPage>::Args view;
  TAB tab = TAB::SkillFront;
  // Kept apart from the back filter so that each line returns to its last kind when the player
  // switches between them.
  TAB_KIND skillTabFrontKind = TAB_KIND::FrontAll;
  TAB_KIND skillTabBackKind = TAB_KIND::BackAll;
  // One option for both skill lines; choosing an order on either tab affects the other when it is
  // next shown.
  SortOption sortOption;
  // Sorted by HeartId in Init; its size also decides whether heart rows can be removed.
  RecList<UserBeastHeart> selectedHearts;
  RecList<UserBeastSubbreak> selectedSubBreaks;
  // Filled in skill id order while the feed runs, so until it ends this may hold part of the line.
  SkillRows frontSkillListCtrls;
  SkillRows backSkillListCtrls;
  BreakRows heartList;
  BreakRows subbreakList;
  // The four builders started by Init, held so that OnDestroy can stop them.
  std::vector<Routine> rowTasks;
  // The skill rows being made, a frame's at a time, for the building above.
  std::vector<Routine> skillRowFeeds;
};

}  // namespace olvane
