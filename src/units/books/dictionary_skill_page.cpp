/*
 * Runs the skill dictionary: tabs, keyword search, sorting and paging over one shared table. Init
 * loads three full lists once, and each view is filtered from them into _skills or breaks, after
 * which the page count is reset and page 1 drawn. The pager then calls UpdateTableSkills or
 * UpdateTableHearts back with the page to show. The keyword, the sort option and the tabs are kept
 * as fields, so that a new sort or kind tab still respects the search.
 */
#include "units/books/dictionary_skill_page.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/collections.h"
#include "framework/ks_log_manager.h"
#include "framework/ks_strings.h"
#include "model/units/subbreak.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/sort/sort_popup.h"

namespace olvane {
namespace {

// Used both to cut out a page and to count the pages; the two must agree, or the last rows could
// not be reached.
constexpr int PAGE_MAX_ITEM = 10;
constexpr char SKILL_NUMBER[] = "skill_{0:000}";

// Release has no case of its own and takes the default.
const char* SortSpriteName(DICTIONARY_SKILL_SORT_RULE rule) {
  switch (rule) {
    case DICTIONARY_SKILL_SORT_RULE::Cost: return "label_sort_cost";
    case DICTIONARY_SKILL_SORT_RULE::Ap: return "label_sort_AP";
    case DICTIONARY_SKILL_SORT_RULE::Count: return "label_sort_count";
    default: return "label_sort_release";
  }
}

}  // namespace

DEFINE_COMPONENT(DictionarySkillPage, FIELDS(ListItemSkillCtrlTemplate, ListItemHeartCtrlTemplate),
                 ACTIONS(ShowFrontSkills, ShowBackSkills, ShowHearts, ShowSubBreaks, OnClickSort, OnClickKeyWordSearch,
                         OnSubmitKeyWordSearchValue));

// The order matters: ShowTab draws the first view at once, so the lists, the dragon tab and the
// sort option have to be in place before it.
Routine DictionarySkillPage::Init(Params param) {
  const ScreenOf<DictionarySkillPage>::Args args = ArgsOf<DictionarySkillPage>(param);
  currentBeastTab = args.initialBeastTab;
  _allSkills = SkillCatalog::AllSkills();
  _allBeastHearts = SkillCatalog::AllHearts();
  _allBeastSubbreaks = SkillCatalog::AllSubbreaks();
  for (const auto& kindTab : skillKindTabCtrls) kindTab->OnClickAction = Bind(this, &DictionarySkillPage::ShowSkillTab);
  sortOption = SortPopup::CreateSortOptionInstance(SORT_TYPE::SkillDictionary);
  ShowTab(args.initialTab);
  co_await Base::Init(param);
}

// The keyword is a parameter, not read from searchKeyWord, so that a search can be tried before it
// is adopted.
RecList<Skill> DictionarySkillPage::MatchingSkills(const std::string& keyword) const {
  return SkillCatalog::FilterViewingSkill(SkillCatalog::searchKeyWordMatchSkills(keyword, _allSkills), tabKind);
}

SkillCatalog::BreakEntries DictionarySkillPage::MatchingBreaks(const std::string& keyword) const {
  return SkillCatalog::searchKeyWordMatchBeastHearts(keyword, isBeastMainTab() ? _allBeastHearts : _allBeastSubbreaks);
}

// Both the stored keyword and the input are cleared before a view is drawn, since the views filter
// by the stored one. The skill tabs also go back to their widest kind, all front or all back
// skills.
void DictionarySkillPage::ShowTab(TAB newTab) {
  tab = newTab;
  tabCtrl->setSelectTabChangeLayout(static_cast<int>(tab));
  heartTabCtrl->setSelectTab(static_cast<int>(currentBeastTab));
  searchKeyWord.clear();
  SearchKeyWordInput->SetValue("");
  if (tab == TAB::Hearts) return ShowHeartTab();
  ShowSkillTab(tab == TAB::FrontSkills ? TAB_KIND::FrontAll : TAB_KIND::BackAll);
}

void DictionarySkillPage::ShowBeastTab(TAB_BEAST beastTab) {
  // Has to be set first: ShowTab uses it to mark the dragon tab and to choose between breaks and
  // sub breaks.
  currentBeastTab = beastTab;
  ShowTab(TAB::Hearts);
}

// Rebuilds the list from the full one under the current keyword and sort option, and starts again
// at page 1. Search and sort also come through here to redraw without losing the keyword.
void DictionarySkillPage::ShowSkillTab(TAB_KIND kind) {
  tabKind = kind;
  SortButton->SetActive(true);
  SortNameSprite->SetSprite(SortSpriteName(sortOption.dictionarySkillSortRule));
  for (const auto& kindTab : skillKindTabCtrls) kindTab->UpdateSelected(kind);
  _skills = SkillCatalog::Ordered(MatchingSkills(searchKeyWord), sortOption);
  ResetPager(Seq::Count(_skills));
  UpdateTableSkills(1);
}

void DictionarySkillPage::ShowHeartTab() {
  // Breaks have no sort choice; they stay in the order in which the catalog built them.
  SortButton->SetActive(false);
  breaks = MatchingBreaks(searchKeyWord);
  ResetPager(Seq::Count(breaks));
  UpdateTableHearts(1);
}

void DictionarySkillPage::ResetPager(int rowCount) {
  // Rounds up: 20 rows give 29 / 10 = 2 pages, 21 give 30 / 10 = 3, and none gives 0.
  totalPageNum = (rowCount + PAGE_MAX_ITEM - 1) / PAGE_MAX_ITEM;
  KsLogManager::Instance()->Log("SkillDictionary", Format("totalPageNum{0}", totalPageNum));
}

void DictionarySkillPage::RemoveItems() {
  for (const auto& row : table->Object()->Children()) row->SetActive(false);
  table->Object()->DestroyChildren();
}

void DictionarySkillPage::UpdateTableSkills(int page) {
  RemoveItems();
  // Only names the rows, and starts at 10 on page 1 and at 20 on page 2. The padding in
  // SKILL_NUMBER keeps the names in order as text.
  int number = page * PAGE_MAX_ITEM;
  for (const Rec<Skill>& skill : Extentions::Pagenation(_skills, page, PAGE_MAX_ITEM)) {
    const auto row = ListItemSkillCtrlTemplate.Instantiate<ListItemSkillCtrl>(table->Object());
    row->Object()->SetName(Format(SKILL_NUMBER, number++));
    row->Init(skill, {}, ListItemSkillCtrl::BUTTON_TYPE::SkillDictionary);
  }
  table->Reposition();
  scrollView->ResetPosition();
  pager->Show(page, totalPageNum, Bind(this, &DictionarySkillPage::UpdateTableSkills));
}

void DictionarySkillPage::UpdateTableHearts(int page) {
  RemoveItems();
  int number = page * PAGE_MAX_ITEM;
  for (const SkillCatalog::BreakEntry& entry : Extentions::Pagenation(breaks, page, PAGE_MAX_ITEM)) {
    const auto row = AddBreakRow(number, entry.beast, entry.skill);
    if (!entry.limitbreakSkills.empty()) AddLimitbreakRows(row, number + 1, entry);
    // Moves past the entry's limit break rows too. An entry at 10 with two of them takes 10, 11
    // and 12, and the next starts at 13. Numbers may recur on the next page, but RemoveItems has
    // emptied the table by then.
    number += 1 + Seq::Count(entry.limitbreakSkills);
  }
  table->Reposition();
  scrollView->ResetPosition();
  pager->Show(page, totalPageNum, Bind(this, &DictionarySkillPage::UpdateTableHearts));
}

Ref<ListItemHeartCtrl> DictionarySkillPage::AddBreakRow(int number, const Rec<Beast>& beast,
                                                        const Rec<IBeastSkill>& skill) {
  constexpr auto kind = ListItemHeartCtrl::BUTTON_TYPE::HeartDictionary;
  const auto row = ListItemHeartCtrlTemplate.Instantiate<ListItemHeartCtrl>(table->Object());
  row->Object()->SetName(Format(SKILL_NUMBER, number));
  // The casts rely on breaks having been filled for the same dragon tab: it holds hearts on the
  // main tab and sub breaks on the other.
  if (isBeastMainTab()) {
    row->Init(beast, skill.As<Heart>(), kind);
  } else {
    row->Init(beast, skill.As<Subbreak>(), kind);
  }
  return row;
}

// They show the line's rarest form, which is the one that can reach them.
void DictionarySkillPage::AddLimitbreakRows(const Ref<ListItemHeartCtrl>& firstRow, int number,
                                            const SkillCatalog::BreakEntry& entry) {
  const Rec<Beast> rarest = Seq::MaxBy(entry.beast->EvolBeasts(), &Beast::Rarity);
  std::vector<Ref<SceneObject>> folded;
  for (int i = 0; i < std::ssize(entry.limitbreakSkills); ++i) {
    const auto row = AddBreakRow(number + i, rarest, entry.limitbreakSkills[i]);
    row->SetActive(false);
    row->SetLimitHeartLayout(firstRow, i, isBeastMainTab());
    folded.push_back(row->Object());
  }
  firstRow->SetNormalHeartLayout(std::move(folded), table, isBeastMainTab());
}

void DictionarySkillPage::OnSubmitKeyWordSearchValue() {
  // Writes the trimmed text back, so the player sees the keyword that is really searched for.
  SearchKeyWordInput->SetValue(Trim(SearchKeyWordInput->Value().Typed()));
}

void DictionarySkillPage::OnClickKeyWordSearch() {
  OnSubmitKeyWordSearchValue();
  // Only matched against the skills' texts.
  const std::string keyword = SearchKeyWordInput->Value().Typed();
  // Tries the keyword before adopting it. Without a match the list, the page and searchKeyWord
  // stay as they were, and only the input still shows the failed text.
  if (tab == TAB::Hearts ? MatchingBreaks(keyword).empty() : MatchingSkills(keyword).empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::DICTIONARY_SEARCH_NO_MATCH_SKILL);
    return;
  }
  searchKeyWord = keyword;
  // Passes the current kind, so a search made under one kind tab stays within it.
  tab == TAB::Hearts ? ShowHeartTab() : ShowSkillTab(tabKind);
}

void DictionarySkillPage::OnClickSort() {
  SortPopup::Open(SORT_TYPE::SkillDictionary, sortOption, Bind(this, &DictionarySkillPage::OnSortDecided));
}

void DictionarySkillPage::OnSortDecided(const SortOption& option) {
  sortOption = option;
  // Goes straight to the skill view, past ShowTab, which would drop the keyword. It doesn't look
  // at the tab, as the sort button is hidden on the breaks' tab.
  ShowSkillTab(tabKind);
}

}  // namespace olvane
