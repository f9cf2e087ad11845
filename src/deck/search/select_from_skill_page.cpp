/*
 * Lists the skills found on orbs outside a deck and leads from a chosen skill to the orb picker,
 * offering just the orbs that hold it. `Init` loads the icons, builds the rows and orders them;
 * the search popup reports back through `OnSearchSkill`, which orders them again. The orb picker
 * is given this page's own arguments with `deckChanged` set, so after an addition the page opens
 * anew and knows, on cancelling, that the deck page must be rebuilt.
 */
#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "deck/pickers/screens.h"
#include "deck/search/screens.h"
#include "deck/search/search_skill_popup.h"
#include "deck/skills/skill_rows.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "framework/debug.h"
#include "model/decks/user_deck.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using SKILL_ORDER = SearchSkillPopup::SKILL_ORDER;

// Pairs the two directions of one order with the skill's field that they compare. A new sortable
// field needs one more entry in the table below.
struct OrderRule {
  SKILL_ORDER high;
  SKILL_ORDER low;
  int Skill::* key;
};

constexpr OrderRule ORDER_RULES[] = {
    {SKILL_ORDER::HIGH_SKILL_COST, SKILL_ORDER::LOW_SKILL_COST, &Skill::Cost},
    {SKILL_ORDER::HIGH_AP, SKILL_ORDER::LOW_AP, &Skill::Ap},
    {SKILL_ORDER::HIGH_USE_COUNT, SKILL_ORDER::LOW_USE_COUNT, &Skill::AvailableNum},
    {SKILL_ORDER::HIGH_MAX_USE_COUNT, SKILL_ORDER::LOW_MAX_USE_COUNT, &Skill::MaxAvailableNum},
};

SkillRows Ordered(const SkillRows& rows, SKILL_ORDER order) {
  for (const OrderRule& rule : ORDER_RULES) {
    if (order != rule.high && order != rule.low) continue;
    // The last argument is true for the `LOW` orders, which put the smallest value first: costs 8,
    // 5 and 12 become 5, 8, 12, and under `HIGH_SKILL_COST` 12, 8, 5.
    return Seq::OrderBy(rows, [&](const auto& row) { return (*row->Skill()).*rule.key; }, order == rule.low);
  }
  // `NONE` matches no rule, so the rows keep the order in which they were passed.
  return rows;
}

// A secret skill counts, even while it is locked.
bool Holds(const UserCard& orb, const Rec<Skill>& skill) {
  return Seq::Any(orb.UserCardSkills(), [&](const auto& owned) { return owned->Skill() == skill; });
}

}  // namespace

// Finds orbs for a deck by their skills: it lists the skills of the orbs outside the deck, and each leads to the deck's
// orb picker with the orbs that hold it.
class SelectFromSkillPage : public BasePage, public SearchSkillPopup::ISearchSkillPopup {
  COMPONENT(SelectFromSkillPage, BasePage);

 public:
  Routine Init(Params param) override;
  void OnSearchSkill(std::optional<Skill::KIND> category, int cost, SKILL_ORDER order) override;

 private:
  void UpdateTable();
  void ShowSearchSkillPopup();
  // With all the orbs for no skill.
  void GoSelectCard(const Rec<Skill>& skill);

  void OnSelectSkill(Rec<Skill> skill) { GoSelectCard(skill); }
  void OnCancelButtonClicked();
  void OnGoSelectCardButtonClicked();
  void OnSearchSkillButtonClicked();

  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Template ListItemSkillTemplate;
  // The rows in the order shown; each sort replaces the list.
  SkillRows ListItemSkills;
  AtlasPtr skillAtlas;

  // Kept whole, because both the way back to the deck page and the orb picker's return to this one
  // are made from it.
  ScreenOf<SelectFromSkillPage>::Args args;
  // Null until `Init` has been given arguments.
  Rec<UserDeck> userDeck;
  // Only the order acts on the list; the other two are shown again when the popup reopens.
  std::optional<Skill::KIND> selectedSkillCategory;
  int selectedSkillCost = 0;
  SKILL_ORDER selectedSkillOrder = SKILL_ORDER::NONE;
};

DEFINE_COMPONENT(SelectFromSkillPage, FIELDS(ListItemSkillTemplate),
                 ACTIONS(OnCancelButtonClicked, OnGoSelectCardButtonClicked, OnSearchSkillButtonClicked));

Routine SelectFromSkillPage::Init(Params param) {
  // Without arguments there is no deck to list skills for, so the page stays empty.
  if (param.Empty()) co_return;
  co_await Base::Init(param);
  args = ArgsOf<SelectFromSkillPage>(param);
  userDeck = args.userDeck;

  const UserDeck::SkillGroups selectableSkills = userDeck->NotAsignCardSkills();
  // Awaited before any row is built, as each row is handed the atlas when it is set up.
  skillAtlas = co_await ImageDownloadManager::CreateAtlas(selectableSkills.Keys(), ICON_PING_TYPE::Small);
  // Copied into a vector because the feed asks for rows by index; the row maker holds its own
  // copy.
  const std::vector entries(selectableSkills.begin(), selectableSkills.end());
  const auto makeRow = [this, entries](std::size_t index) {
    const auto& [skill, holders] = entries[index];
    const auto row = ListItemSkillTemplate.Instantiate<ListItemSkillCtrl>(table->Object());
    row->Init(skill, holders, ListItemSkillCtrl::BUTTON_TYPE::SelectFromSkill,
              Bind(this, &SelectFromSkillPage::OnSelectSkill), skillAtlas);
    ListItemSkills.push_back(row);
  };
  // Ordering waits until the feed has ended, so that it does not work on a half-filled list.
  co_await Ended(RowFeed::Fill(this, entries.size(), ListItemSkillCtrl::MAX_ROWS, "The skills to search by", makeRow));
  UpdateTable();
}

void SelectFromSkillPage::UpdateTable() {
  ListItemSkills = Ordered(ListItemSkills, selectedSkillOrder);
  for (int i = 0; i < std::ssize(ListItemSkills); ++i) {
    // Names count from 1 and places from 0: the third row is named "3" and stands at index 2.
    ListItemSkills[i]->Object()->SetName(ToText(i + 1));
    ListItemSkills[i]->Object()->SetSiblingIndex(i);
  }
  // Only after the renumbering, so that the table is laid out in the new order; the view then
  // returns to its start.
  table->Reposition();
  scrollView->ResetPosition();
}

void SelectFromSkillPage::OnSearchSkillButtonClicked() {
  Debug::Log("searchSkill");
  ShowSearchSkillPopup();
}

void SelectFromSkillPage::ShowSearchSkillPopup() {
  // The popup can be asked for before a deck is set, and then offers no costs of its own.
  const RecList<Skill> skills = userDeck ? userDeck->NotAsignCardSkills().Keys() : RecList<Skill>();
  // Skills costing 8, 5 and 8 give the choices 5 and 8.
  const std::vector<int> costs = Seq::OrderBy(Seq::Distinct(Seq::Select(skills, &Skill::Cost)));
  PopupManager::CreatePopup<SearchSkillPopup>({.iSearchSkillPopup = Ref<Component>(this),
                                               .selectedSkillCategory = selectedSkillCategory,
                                               .selectedSkillCost = selectedSkillCost,
                                               .selectedSkillOrder = selectedSkillOrder,
                                               .skillCosts = costs});
}

void SelectFromSkillPage::OnSearchSkill(std::optional<Skill::KIND> category, int cost, SKILL_ORDER order) {
  selectedSkillCategory = category;
  selectedSkillCost = cost;
  // Stored before the table is updated, which reads the order from here.
  selectedSkillOrder = order;
  UpdateTable();
}

void SelectFromSkillPage::OnGoSelectCardButtonClicked() {
  Debug::Log("selectCard");
  GoSelectCard(nullptr);
}

void SelectFromSkillPage::GoSelectCard(const Rec<Skill>& skill) {
  // Searches the orbs outside the deck, so none that is already a member is offered again.
  const RecList<UserCard> candidates =
      Seq::Where(userDeck->RemainUserCards(), [&](const auto& orb) { return !skill || Holds(*orb, skill); });
  if (candidates.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_SELECTABLE_CARDS);
    return;
  }
  // Changed on a copy, so this page's own arguments still say whether the deck had changed when it
  // was opened.
  ScreenOf<SelectFromSkillPage>::Args afterPick = args;
  afterPick.deckChanged = true;
  // No slot to replace is named, which makes the picker add what is chosen, and several orbs may
  // be picked at once.
  PageManager::Go<GridDeckCardPage>({.userDeck = userDeck,
                                     .selectable = ListOf<IUserUnit>(candidates),
                                     .back = ScreenParams<SelectFromSkillPage>(afterPick)},
                                    {.refreshType = REFRESH_TYPE::Force});
}

void SelectFromSkillPage::OnCancelButtonClicked() {
  Debug::Log("canceled");
  // The deck page is still hidden as it was left, unless an orb has been added since.
  PageManager::Go(ScreenOf<DeckPage>::PATH, args.back,
                  {.refreshType = args.deckChanged ? REFRESH_TYPE::Force : REFRESH_TYPE::None});
}

}  // namespace olvane
