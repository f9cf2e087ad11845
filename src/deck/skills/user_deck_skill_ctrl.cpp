/*
 * Runs the deck page's panel of skills, dragon breaks and sub breaks. Init stores the deck and the
 * view to restore, starts four routines that build the rows over several frames, and opens the
 * first tab without waiting for them. Rows are therefore created hidden, and both the builders and
 * the tab methods set visibility from the same tab and filter fields, whichever comes last. Each
 * change of tab, filter or sort order ends in Relayout. The routines run on the page manager and
 * use this panel, so OnDestroy has to stop them.
 */
#include "deck/skills/user_deck_skill_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "common/hints/hint_ctrl.h"
#include "deck/deck_page.h"
#include "deck/skills/screens.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pages/page_manager.h"
#include "units/books/dictionary_skill_page.h"
#include "units/books/screens.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/sort/sort_popup.h"

namespace olvane {
namespace {

// Padded to five digits, so heart 12 becomes 05_heart_00012 and the names sort in id order.
std::string RowName(const UserBeastHeart& heart) { return Format("05_heart_{0:00000}", heart.HeartId); }
std::string RowName(const UserBeastSubbreak& subbreak) { return Format("05_subbreak_{0:00000}", subbreak.SubbreakId); }

}  // namespace

DEFINE_COMPONENT(UserDeckSkillCtrl, FIELDS(listItemSkillCtrlTemplate, listItemHeartTemplate),
                 ACTIONS(OnClickSkillFront, OnClickSkillBack, OnClickHeart, OnClickSubBreak, AddSkill, AddHeart,
                         RemoveAllSkillConfirm, AutoEdit, AutoEditHeart, OnClickSort, OnClickSkillFormation,
                         OnClickSkillDictionary));

// The members listed here are wired in this file because the header merely declares types such as
// TabCtrl, HintCtrl and Table, whose full definitions are included above.
UserDeckSkillCtrl::UserDeckSkillCtrl()
    : tabCtrl(this, "skillTabCtrl"),
      skillTable(this, "skillTable"),
      heartTable(this, "heartTable"),
      skillHint(this, "skillHint"),
      skillCostLabel(this, "lineCostLabel"),
      sortButtonLabelSprite(this, "sortButtonLabel"),
      beastHint(this, "beastHint"),
      heartNumLabel(this, "heartNumLabel"),
      heartNumChildLabel(this, "heartNumChildLabel") {}

// Defined here for the same reason as the constructor: destroying the members may need the
// complete types.
UserDeckSkillCtrl::~UserDeckSkillCtrl() = default;

void UserDeckSkillCtrl::Init(const Rec<UserDeck>& deck, const std::shared_ptr<Atlas>& atlas,
                             const ScreenOf<DeckPage>::Args& shown, bool locked) {
  userDeck = deck;
  skillAtlas = atlas;
  // The order of these two lists is the order in which the break rows are built.
  selectedHearts = Seq::OrderBy(deck->SelectedUserBeastHearts(), &UserBeastHeart::HeartId);
  selectedSubBreaks = Seq::OrderBy(deck->SelectedUserBeastSubbreaks(), &UserBeastSubbreak::SubbreakId);

  isEditLock = locked;
  // The tab and filters are copied out because they change as the player moves about; the rest of
  // the view is kept as given for ThisView.
  view = shown;
  tab = view.skillTab;
  skillTabFrontKind = view.skillFrontKind;
  skillTabBackKind = view.skillBackKind;
  for (const auto& kindTab : skillCategoryTabCtrls) {
    kindTab->OnClickAction = Bind(this, &UserDeckSkillCtrl::OnClickTabButton);
  }
  sortOption = SortPopup::CreateSortOptionInstance(SORT_TYPE::DeckSkillEdit);

  SetActive(true);
  ChangeButtonState();
  // On the page manager, because the building must go on while this panel is hidden.
  rowTasks = {BuildSkillRows(LINE::Front), BuildSkillRows(LINE::Back), BuildHeartRows(), BuildSubbreakRows()};
  for (const Routine& task : rowTasks) task.HostOn(PageManager::Instance());
  // The row lists may still be empty now. Each builder shows its own rows when they are ready,
  // according to the tab open at that time.
  ChangeTab(tab);
}

void UserDeckSkillCtrl::OnDestroy() {
  // The page manager outlives this panel, and a routine left running there would go on using a
  // destroyed object. Exchanging with an empty list makes a second call harmless.
  for (const Routine& task : std::exchange(rowTasks, {})) task.Stop();
  // The feeds are hosted separately from the builders that wait on them, so they need a stop of
  // their own.
  for (const Routine& feed : std::exchange(skillRowFeeds, {})) feed.Stop();
}

void UserDeckSkillCtrl::Show() {
  SetActive(true);
  skillLayout->SetActive(IsSkillTab());
  heartLayout->SetActive(!IsSkillTab());
  // Follows the layout switches so that the tables are arranged with the list that is now showing.
  Relayout();
}

UserDeckSkillCtrl::LINE UserDeckSkillCtrl::selectedLine() const {
  if (!IsSkillTab()) return LINE::All;
  return tab == TAB::SkillFront ? LINE::Front : LINE::Back;
}

Params UserDeckSkillCtrl::ThisView() const {
  // Starting from a copy of the view given to Init carries over the fields that this panel does
  // not manage.
  ScreenOf<DeckPage>::Args shown = view;
  shown.deckNo = userDeck->No;
  shown.state = ScreenOf<DeckPage>::DECK_STATE::Skill;
  shown.skillTab = tab;
  shown.skillFrontKind = skillTabFrontKind;
  shown.skillBackKind = skillTabBackKind;
  return ScreenParams<DeckPage>(shown);
}

void UserDeckSkillCtrl::ChangeButtonState() {
  for (const auto& button : editButtons) button->SetActive(!isEditLock);
  const bool canSort = GlobalSetting::IsSkillSortStart();
  // The sort button has two conditions, so it is handled apart from the other edit buttons.
  skillSortButton->SetActive(!isEditLock && canSort);
  if (canSort) return;
  skillRecommentButtonFront->SetLocalX(0);
  skillRecommentButtonBack->SetLocalX(0);
}

Routine UserDeckSkillCtrl::BuildSkillRows(LINE line) {
  using enum ListItemSkillCtrl::BUTTON_TYPE;
  const auto skills =
      Seq::OrderBy(userDeck->SelectedSkillsByLine(line), [](const auto& entry) { return entry.first->Id; });
  const auto makeRow = [this, skills, line](std::size_t index) {
    // The list is captured by value because the feed calls makeRow over later frames.
    const auto& [skill, holders] = skills[index];
    const auto row = listItemSkillCtrlTemplate.Instantiate<ListItemSkillCtrl>(skillTable->Object());
    // A temporary name; sortItemSkills gives the rows new ones, by place, once their line is
    // sorted.
    row->Object()->SetName(Format("06_skill_{0:00000}_{1}", skill->Id, static_cast<int>(line)));
    row->InitFromUserDeck(skill, holders, isEditLock ? None : Deck, Bind(this, &UserDeckSkillCtrl::RemoveSkill),
                          skillAtlas, Bind(this, &UserDeckSkillCtrl::ChangeSkill));
    // Front and back rows share one table, so a row stays hidden until setActiveSkillTable has
    // checked its line and kind.
    row->SetActive(false);
    (line == LINE::Front ? frontSkillListCtrls : backSkillListCtrls).push_back(row);
  };
  // Hosted as the building is: made by this panel, the rows would stop at the first frame's while it is hidden.
  const Routine rows =
      RowFeed::Fill(PageManager::Instance(), skills.size(), ListItemSkillCtrl::MAX_ROWS, "The deck's skills", makeRow);
  // Recorded before the wait so that OnDestroy can stop the feed halfway through.
  skillRowFeeds.push_back(rows);
  co_await Ended(rows);
  co_await NextFrame();
  // This sorts the line that is showing, which may not be the one just built; the other is sorted
  // when its tab is opened.
  sortItemSkills();
  setActiveSkillTable();
  Relayout();
}

template <class OwnedBreak>
Routine UserDeckSkillCtrl::BuildBreakRows(TAB rowsTab, RecList<OwnedBreak> breaks, bool canRemove,
                                          ListItemHeartOptions actions) {
  using enum ListItemHeartCtrl::BUTTON_TYPE;
  const auto editButtonType = canRemove ? Deck_ChangeRemove : Deck_Change;
  // The list is a by-value parameter, so it lives in the routine's own frame across the waits
  // below.
  for (const Rec<OwnedBreak>& owned : breaks) {
    const auto row = listItemHeartTemplate.Instantiate<ListItemHeartCtrl>(heartTable->Object());
    row->Object()->SetName(RowName(*owned));
    row->Init(owned, isEditLock ? None : editButtonType, actions);
    row->SetActive(false);
    (rowsTab == TAB::Heart ? heartList : subbreakList).push_back(row->Object());
    co_await NextFrame();
    // The tab is read again after the wait, since the player may have switched meanwhile.
    row->SetActive(tab == rowsTab);
    Relayout();
  }
}

// A deck keeps at least one dragon break.
Routine UserDeckSkillCtrl::BuildHeartRows() {
  // With one heart the row offers only a change, with two or more also removal. The count cannot
  // go stale, because an edit rebuilds the page.
  return BuildBreakRows(TAB::Heart, selectedHearts, selectedHearts.size() > 1,
                        {.removeHeart = Bind(this, &UserDeckSkillCtrl::RemoveHeart),
                         .changeHeart = Bind(this, &UserDeckSkillCtrl::ChangeHeart)});
}

Routine UserDeckSkillCtrl::BuildSubbreakRows() {
  return BuildBreakRows(TAB::SubBreak, selectedSubBreaks, true,
                        {.removeSubbreak = Bind(this, &UserDeckSkillCtrl::RemoveSubbreak),
                         .changeSubbreak = Bind(this, &UserDeckSkillCtrl::ChangeSubbreak)});
}

void UserDeckSkillCtrl::ChangeTab(TAB newTab) {
  tab = newTab;
  if (IsSkillTab()) {
    ShowSkillTab();
  } else if (tab == TAB::Heart || tab == TAB::SubBreak) {
    ShowBreakTab();
  }
  // The TAB value itself is the index passed to the tab control, so the enum's order has to match
  // the order of the tabs.
  tabCtrl->setSelectTab(static_cast<int>(tab));
}

void UserDeckSkillCtrl::ShowSkillTab() {
  const bool isFront = tab == TAB::SkillFront;
  // The sum covers the shown line alone, since the limit applies to front and back separately.
  skillCostLabel->SetText(Format("{0}/{1}", Extentions::ToCommaString(userDeck->SkillCostSum(selectedLine())),
                                 Extentions::ToCommaString(User::Me()->MaxSkillCost)));
  skillFrontTabsUI->SetActive(isFront);
  skillBackTabsUI->SetActive(!isFront);
  // These two follow both the lock and the tab, so they are set on each switch and not in
  // ChangeButtonState.
  skillRecommentButtonFront->SetActive(!isEditLock && isFront);
  skillRecommentButtonBack->SetActive(!isEditLock && !isFront);
  skillHint->Show(isFront ? Hint::PAGE::SkillFront : Hint::PAGE::SkillBack);
  // Both lines share one sort option but are sorted when shown, so an order chosen on the front
  // tab reaches the back rows here.
  sortItemSkills();
  changeSkillKindTab(isFront ? skillTabFrontKind : skillTabBackKind);
  Show();
}

void UserDeckSkillCtrl::ShowBreakTab() {
  const bool isHeart = tab == TAB::Heart;
  heartNumLabel->SetText(ToText(GlobalSetting::instance()->MaxHeartCount));
  // Counts the deck's breaks and not the rows, so the number is right while rows are still being
  // built.
  heartNumChildLabel->SetText(ToText(isHeart ? selectedHearts.size() : selectedSubBreaks.size()));
  heartAotoButton->SetActive(isHeart);
  dozuzuHintpRoot->SetActive(isHeart);
  subbreakAotoButton->SetActive(!isHeart);
  subbreakHelpButton->SetActive(!isHeart);
  if (isHeart) beastHint->Show(Hint::PAGE::SkillDragon);
  for (const auto& row : heartList) row->SetActive(isHeart);
  for (const auto& row : subbreakList) row->SetActive(!isHeart);
  Show();
}

void UserDeckSkillCtrl::changeSkillKindTab(TAB_KIND kind) {
  // The argument moves the highlight; the rows are filtered by the stored kind, so a caller with a
  // new kind must store it first.
  for (const auto& kindTab : skillCategoryTabCtrls) kindTab->UpdateSelected(kind);
  setActiveSkillTable();
}

void UserDeckSkillCtrl::setActiveSkillTable() {
  const bool isFront = tab == TAB::SkillFront;
  // Each line has its own filter, and the rows of the line that is not showing are all switched
  // off.
  for (const auto& row : frontSkillListCtrls) row->SetActive(isFront && row->CheckSkillKind(skillTabFrontKind));
  for (const auto& row : backSkillListCtrls) row->SetActive(!isFront && row->CheckSkillKind(skillTabBackKind));
}

void UserDeckSkillCtrl::sortItemSkills() {
  sortButtonLabelSprite->SetSprite(SkillSortSpriteName(sortOption.skillSortRule));
  // The sorted copy is used for placing and then dropped, so the member lists keep the order in
  // which the rows were built.
  PlaceSkillRows(SortedSkillRows(tab == TAB::SkillFront ? frontSkillListCtrls : backSkillListCtrls, sortOption), "06_");
}

// From the list outward, since each table's height moves what follows it in the next.
void UserDeckSkillCtrl::Relayout() {
  const Ref<Table> list = IsSkillTab() ? skillTable : heartTable;
  // Climbs from the list through its parents to the root, repositioning each object that has a
  // Table and passing over the others.
  for (Ref<SceneObject> object = list->Object(); object; object = object->Parent()) {
    if (const Ref<Table> table = object->Get<Table>()) table->Reposition();
  }
}

void UserDeckSkillCtrl::OnClickTabButton(TAB_KIND kind) {
  TAB_KIND& filter = tab == TAB::SkillFront ? skillTabFrontKind : skillTabBackKind;
  // On a break tab the reference above points to the back filter, but this returns before anything
  // is written to it. A tap on the current kind does nothing either.
  if (!IsSkillTab() || kind == filter) return;
  filter = kind;
  changeSkillKindTab(kind);
  Relayout();
}

void UserDeckSkillCtrl::OnClickSort() {
  SortPopup::Open(SORT_TYPE::DeckSkillEdit, sortOption, Bind(this, &UserDeckSkillCtrl::OnSortDecided));
}

void UserDeckSkillCtrl::OnSortDecided(const SortOption& option) {
  sortOption = option;
  sortItemSkills();
  Relayout();
}

void UserDeckSkillCtrl::OnClickSkillFormation() {
  // The formation page opens on the back line when a break tab is showing, as the test is for the
  // front tab alone.
  PageManager::Go<DeckSkillChangeFormationPage>({.userDeck = userDeck, .isFront = tab == TAB::SkillFront},
                                                {.refreshType = REFRESH_TYPE::Force});
}

void UserDeckSkillCtrl::OnClickSkillDictionary() {
  using Book = DictionarySkillPage;
  const Book::TAB skillsTab = tab == TAB::SkillFront ? Book::TAB::FrontSkills : Book::TAB::BackSkills;
  const ScreenOf<Book>::Args opened{
      .initialTab = IsSkillTab() ? skillsTab : Book::TAB::Hearts,
      .initialBeastTab = tab == TAB::SubBreak ? Book::TAB_BEAST::Sub : Book::TAB_BEAST::Main};
  PageManager::Go<DictionarySkillPage>(opened, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
