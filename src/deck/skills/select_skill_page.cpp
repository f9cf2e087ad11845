/*
 * Lists the skills that one line of a deck can take, and either swaps one in or adds several at
 * once. Init picks the mode from changeSkill, builds the rows over several frames, then sorts them
 * and applies the first tab. In change mode a tapped row goes straight to the API; in add mode
 * taps refresh the totals and OnClickDecide sends the marked skills together. Both paths check the
 * cost limit first and end in decideGoBeforePage. The rows themselves hold the marks, so the
 * totals are worked out from them each time.
 */
#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "deck/skills/screens.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/decks/deck_skills_api.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "units/sort/sort_popup.h"

namespace olvane {

// Where skills are picked for one line of a deck: several to add, or one in place of the `changeSkill` it is opened
// with.
class SelectSkillPage : public BasePage {
  COMPONENT(SelectSkillPage, BasePage);

 public:
  // The values index the tables and scrollViews lists, so they must stay in step with the order in
  // which those are wired.
  NESTED_ENUM(SELECT_SKILL_KIND, Change = 0, Add = 1);

  Routine Init(Params param) override;

 private:
  using LINE = UserDeckSkill::LINE;
  using TAB_KIND = SkillKindTabCtrl::TAB_KIND;

  void ShowMode();
  Routine AddRows(UserDeck::SkillGroups selectableSkills);
  // Of the skills that stay on the line.
  int KeptCost() const { return userDeck->SkillCostSum(line) - (changeSkill ? changeSkill->Cost : 0); }
  RecList<Skill> MarkedSkills() const;
  // With 42 kept on the line and marked skills costing 5 and 8, this gives 55.
  int TotalCost() const { return KeptCost() + Seq::Sum(MarkedSkills(), &Skill::Cost); }
  void selectSkill();
  void sortItemSkills(const SortOption& option);
  void changeTab(TAB_KIND kind);
  void decideGoBeforePage();

  void ChangeSkill(Rec<Skill> skill);
  void OnClickDecide();
  void OnClickSort() {
    SortPopup::Open(SORT_TYPE::DeckSkill, sortOption, Bind(this, &SelectSkillPage::sortItemSkills));
  }
  // Leaving this way passes no parameters and no forced refresh, since the deck has not changed.
  void Hide() { PageManager::Back(); }

  Wired<SceneObject> frontTabs{this, "skillFrontTabsUI"};
  Wired<SceneObject> backTabs{this, "skillBackTabsUI"};
  WiredList<SkillKindTabCtrl> skillCategoryTabCtrls{this, "kindTab"};
  Wired<SceneObject> noSkillLabel{this, "noSkillLabel"};
  Wired<SceneObject> addSkillUI{this, "addSkillUI"};
  Wired<SceneObject> changeSkillUI{this, "changeSkillUI"};
  Wired<Label> SkillCostLabel{this, "SkillCostLabel"};
  Wired<Label> buttonCostLabel{this, "buttonCostLabel"};
  Wired<Label> buttonCountLabel{this, "buttonCountLabel"};
  Wired<Sprite> sortButtonLabel{this, "sortButtonLabel"};
  // By `SELECT_SKILL_KIND`.
  WiredList<Table> tables{this, "table"};
  WiredList<ScrollView> scrollViews{this, "scrollView"};

  Ref<Table> skillItemTable;
  Ref<ScrollView> skillItemUIScrollView;
  // The rows in their sorted order, including those that the current tab hides.
  SkillRows ListItemSkills;
  AtlasPtr skillAtlas;
  SortOption sortOption;

  Rec<UserDeck> userDeck;
  LINE line = LINE::Front;
  // Null when adding.
  Rec<Skill> changeSkill;
  // The deck page's own table, which is only handed back.
  Params back;
};

DEFINE_COMPONENT(SelectSkillPage, ACTIONS(OnClickDecide, OnClickSort, Hide));

Routine SelectSkillPage::Init(Params param) {
  co_await Base::Init(param);
  ScreenOf<SelectSkillPage>::Args args = ArgsOf<SelectSkillPage>(param);
  userDeck = args.userDeck;
  line = args.line;
  changeSkill = args.changeSkill;
  back = std::move(args.back);
  const UserDeck::SkillGroups& selectableSkills = args.selectableSkills;
  // The atlas is awaited before any row is made, because each row is handed it in its Init.
  skillAtlas = co_await ImageDownloadManager::CreateAtlas(selectableSkills.Keys(), ICON_PING_TYPE::Small);

  for (const auto& kindTab : skillCategoryTabCtrls) kindTab->OnClickAction = Bind(this, &SelectSkillPage::changeTab);
  // Must run before AddRows, which puts its rows in the table chosen here.
  ShowMode();
  // Sorting, totals and tabs work on ListItemSkills, so they wait until the whole feed has ended.
  co_await Ended(AddRows(selectableSkills));
  sortItemSkills(SortPopup::CreateSortOptionInstance(SORT_TYPE::DeckSkill));
  selectSkill();
  // Applied last because it hides rows by kind and shows the empty label when none is left, which
  // would be wrong over a partly filled list.
  changeTab(line == LINE::Back ? TAB_KIND::BackAll : TAB_KIND::FrontAll);
}

void SelectSkillPage::ShowMode() {
  const SELECT_SKILL_KIND mode = changeSkill ? SELECT_SKILL_KIND::Change : SELECT_SKILL_KIND::Add;
  changeSkillUI->SetActive(mode == SELECT_SKILL_KIND::Change);
  addSkillUI->SetActive(mode == SELECT_SKILL_KIND::Add);
  skillItemTable = tables[static_cast<std::size_t>(mode)];
  skillItemUIScrollView = scrollViews[static_cast<std::size_t>(mode)];
  // In change mode the cost shown already leaves out the skill being replaced: a line of 50 that
  // gives up a skill of 8 shows 42.
  SkillCostLabel->SetText(Format("{0,4:#,0}/{1,4:#,0}", KeptCost(), User::Me()->MaxSkillCost));
  frontTabs->SetActive(line == LINE::Front);
  backTabs->SetActive(line == LINE::Back);
}

Routine SelectSkillPage::AddRows(UserDeck::SkillGroups selectableSkills) {
  using enum ListItemSkillCtrl::BUTTON_TYPE;
  const Template rowTemplate = Template::Load(ListItemSkillCtrl::TEMPLATE);
  // Copied out of the groups for access by index, and then captured by value, because the feed
  // calls makeRow after this method has returned.
  const std::vector entries(selectableSkills.begin(), selectableSkills.end());
  const auto makeRow = [this, rowTemplate, entries](std::size_t index) {
    const auto& [skill, holders] = entries[index];
    const auto row = rowTemplate.Instantiate<ListItemSkillCtrl>(skillItemTable->Object());
    // The same handler serves both modes; ChangeSkill tells them apart by changeSkill.
    row->Init(skill, holders, changeSkill ? Change : Select, Bind(this, &SelectSkillPage::ChangeSkill), skillAtlas);
    ListItemSkills.push_back(row);
  };
  return RowFeed::Fill(this, entries.size(), ListItemSkillCtrl::MAX_ROWS, "The skills to choose", makeRow);
}

RecList<Skill> SelectSkillPage::MarkedSkills() const {
  // Rows hidden by the current tab are included, so a mark made under one tab still counts after
  // switching to another.
  return Seq::Select(Seq::Where(ListItemSkills, &ListItemSkillCtrl::IsSelect), &ListItemSkillCtrl::Skill);
}

void SelectSkillPage::selectSkill() {
  const int total = TotalCost();
  const int limit = User::Me()->MaxSkillCost;
  // A total equal to the limit keeps the normal colour; with a limit of 60, the warning colour
  // starts at 61.
  buttonCostLabel->SetText(Format("{0}{1,4:#,0}[-]/{2,4:#,0}", limit < total ? "[FFAAAA]" : "[FFFFFF]", total, limit));
  buttonCountLabel->SetText(ToText(MarkedSkills().size()));
}

void SelectSkillPage::sortItemSkills(const SortOption& option) {
  sortOption = option;
  sortButtonLabel->SetSprite(SkillSortSpriteName(option.skillSortRule));
  // The sorted list replaces the old one, so rows and children of the table stay in the same
  // order. Marks and visibility belong to the rows and are not touched.
  ListItemSkills = SortedSkillRows(ListItemSkills, option);
  PlaceSkillRows(ListItemSkills);
  skillItemTable->Reposition();
}

void SelectSkillPage::changeTab(TAB_KIND kind) {
  for (const auto& kindTab : skillCategoryTabCtrls) kindTab->UpdateSelected(kind);
  for (const auto& row : ListItemSkills) row->SetActive(row->CheckSkillKind(kind));
  // Depends on the visibility set just above, so it must follow that loop.
  noSkillLabel->SetActive(!Seq::Any(ListItemSkills, [](const auto& row) { return row->ActiveSelf(); }));
  skillItemTable->Reposition();
  // Any scrolling left over from the previous tab is stopped before the position is reset, so that
  // it cannot carry the new list away from its start.
  skillItemUIScrollView->StopMoving();
  skillItemUIScrollView->ResetPosition();
}

void SelectSkillPage::ChangeSkill(Rec<Skill> skill) {
  // In add mode nothing is sent yet; the tap just brings the cost and count labels up to date.
  if (!changeSkill) return selectSkill();
  // The room left includes what the replaced skill gives back. With a limit of 60 and 42 kept, a
  // skill of 18 fits and one of 19 is refused.
  if (User::Me()->MaxSkillCost - KeptCost() < skill->Cost) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_COST);
    return;
  }
  DeckSkillsApi::Replace(userDeck->No, changeSkill->Id, skill->Id, line,
                         Bind(this, &SelectSkillPage::decideGoBeforePage));
}

void SelectSkillPage::OnClickDecide() {
  const DeckSkillsApi::Ids ids = Seq::Select(MarkedSkills(), &Skill::Id);
  if (ids.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_ONE_SELECT);
  } else if (User::Me()->MaxSkillCost < TotalCost()) {
    // Marking is allowed to go over the limit, with the colour as a warning, so the limit is
    // enforced here before anything is sent.
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_COST);
  } else {
    DeckSkillsApi::MultiAdd(userDeck->No, ids, line, Bind(this, &SelectSkillPage::decideGoBeforePage));
  }
}

void SelectSkillPage::decideGoBeforePage() {
  // Runs when the API reports back, by which time the player may have left the page. The forced
  // refresh makes the deck page show the changed deck.
  if (Alive()) PageManager::Back(back, REFRESH_TYPE::Force);
}

}  // namespace olvane
