/*
 * Shows a deck's skills of one kind as buttons on sheets of six and lets the player swap two at a
 * time. The buttons themselves hold the working order: ShownSkills reads it back from them, and a
 * difference from beforeSkills means unsaved swaps. A tapped tab goes through changeTabCheck,
 * which asks first if there are such swaps, and then changeTab, which has Rebuild make new sheets
 * from the stored order. Saving stores the shown order for this kind, while resetting forgets it
 * and rebuilds.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "deck/skills/deck_skill_position_change_button.h"
#include "deck/skills/screens.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "framework/collections.h"
#include "framework/ks_strings.h"
#include "model/preferences/setting_skill_order.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pages/base_page.h"
#include "shell/pickers/skill_explain_dialog_box.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using SkillOrder = Setting::GuildBattle;
using Action = std::function<void()>;

// A sheet's SkillRoot needs at least this many places, since AddSheets indexes it by slot.
constexpr int SKILL_MAX_PAGE_NUM = 6;
constexpr int SKILL_KIND_IN_LINE = 3;
constexpr char SKILL_SHEET_NAME[] = "01_SkillSheet";
constexpr char SPRITE_NAME_FIX_ON[] = "Skill_Btn_Fix_On";
constexpr char SPRITE_NAME_FIX_OFF[] = "Skill_Btn_Fix_Off";
constexpr char SPRITE_NAME_RESET_ON[] = "Skill_Btn_Reset";
constexpr char SPRITE_NAME_RESET_OFF[] = "Skill_Btn_Reset_off";
constexpr float explainDialogGoOffset = 4;

// By the page's `TAB_KIND`.
constexpr std::array TAB_SKILL_KINDS{Skill::KIND::Magic,  Skill::KIND::Assault, Skill::KIND::Heal,
                                     Skill::KIND::Backup, Skill::KIND::Yell,    Skill::KIND::Shoot};

// Sprite and touch area change together, so a button that looks off also ignores taps.
void SetButtonEnabled(const Ref<Sprite>& button, bool enabled, const char* onSprite, const char* offSprite) {
  button->SetSprite(enabled ? onSprite : offSprite);
  button->Get<TouchArea>()->SetEnabled(enabled);
}

}  // namespace

// Six places for skills: as many as one page of a guild battle's skill list has.
class DeckSkillChangeFormationSheet : public Component {
  COMPONENT(DeckSkillChangeFormationSheet, Component);

 public:
  // Pages count from 1 here, and the long-tap hint appears on the first sheet only.
  void Init(int page, int pages, bool canSwap) {
    pageLabel->SetText(Format(KsStrings::UNIT_DIVIDE_COUNT_AND_MAX, page, pages));
    noSwapSkillText->SetActive(!canSwap);
    longTapExplainRoot->SetActive(page == 1);
  }

  WiredList<SceneObject> SkillRoot{this, "SkillRoot"};

 private:
  Wired<Label> pageLabel{this, "pageLabel"};
  Wired<SceneObject> noSwapSkillText{this, "noSwapSkillText"};
  Wired<SceneObject> longTapExplainRoot{this, "longTapExplainRoot"};
};

DEFINE_COMPONENT(DeckSkillChangeFormationSheet);

// Asks whether unsaved swaps are to be kept before another tab opens.
class DeckSkillPositionChangeTagPopup : public BasePopup {
  COMPONENT(DeckSkillPositionChangeTagPopup, BasePopup);

 public:
  void Init(Params param) override {
    const ScreenArgs<DeckSkillPositionChangeTagPopup> args = ArgsOf<DeckSkillPositionChangeTagPopup>(param);
    onDecide = args.onDecide;
    onCancel = args.onCancel;
  }

 private:
  void OnClickDecide() {
    onDecide();
    Close();
  }

  void OnClickCancel() {
    onCancel();
    Close();
  }

  Callback<void()> onDecide{this};
  Callback<void()> onCancel{this};
};

DEFINE_COMPONENT(DeckSkillPositionChangeTagPopup, ACTIONS(OnClickDecide, OnClickCancel));

// Where the player orders a deck's skills, one kind at a time, by swapping two. The order stays on the device.
class DeckSkillChangeFormationPage : public BasePage {
  COMPONENT(DeckSkillChangeFormationPage, BasePage);

 public:
  // The order matters: a value is used as an index into TAB_SKILL_KINDS and the kind tabs, and the
  // first three form the front row. None has no entry there and must not be passed to changeTab.
  NESTED_ENUM(TAB_KIND, FrontMagic, FrontAssault, FrontHeal, Backup, BackYell, BackShoot, None);

  Routine Init(Params param) override;

 private:
  using SkillButton = DeckSkillPositionChangeButton;

  // The deck's own order, without the stored one; the reset button is judged against it.
  RecList<UserDeckSkill> DefaultSkills() const { return userDeck->ActiveSkillsKind(userDeckSkillKind); }
  RecList<UserDeckSkill> ShownSkills() const { return Seq::Select(skillButtonCtrl, &SkillButton::ViewUserDeckSkill); }
  // Compares orders and does not count taps, so swapping the same two skills back leaves nothing
  // to save.
  bool HasUnsavedSwaps() const { return ShownSkills() != beforeSkills; }

  void changeTabCheck(TAB_KIND tab);
  void SaveAndChangeTab(TAB_KIND tab);
  void changeTab(TAB_KIND tab);
  void Rebuild();
  void AddSheets();
  void UpdateButtons();
  void OnSelectSkill(Rec<UserDeckSkill> tapped);
  void ShowExplanation(Ref<SkillButton> button);
  void HideExplanation() { pooledDialogBox->SetActive(false); }
  void seveSkills();
  void ForgetOrder() const;
  void ResetOrder();

  void OnClickTabButtonFrontMagic() { changeTabCheck(TAB_KIND::FrontMagic); }
  void OnClickTabButtonFrontAssault() { changeTabCheck(TAB_KIND::FrontAssault); }
  void OnClickTabButtonFrontHeal() { changeTabCheck(TAB_KIND::FrontHeal); }
  void OnClickTabButtonBackup() { changeTabCheck(TAB_KIND::Backup); }
  void OnClickTabButtonBackYell() { changeTabCheck(TAB_KIND::BackYell); }
  void OnClickTabButtonBackShoot() { changeTabCheck(TAB_KIND::BackShoot); }
  void OnClickSaveButton();
  void OnClickResetButton();

  Wired<TabCtrl> battlePositionTabCtrl{this, "battlePositionTabCtrl"};
  Wired<TabCtrl> skillKindTabCtrl{this, "skillKindTabCtrl"};
  Wired<SceneObject> frontTabUI{this, "frontTabUI"};
  Wired<SceneObject> backTabUI{this, "backTabUI"};
  Wired<Label> skillCountLabel{this, "skillCountLabel"};
  Wired<Label> helpLabel{this, "helpLabel"};
  Wired<Sprite> resetButton{this, "resetButton"};
  Wired<Sprite> decideButtonTop{this, "decideButtonTop"};
  Wired<Sprite> decideButtonUnder{this, "decideButtonUnder"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Table> skillSheetTable{this, "skillSheetTable"};
  Wired<Table> skillsRoot{this, "skillsRoot"};
  Wired<SceneObject> noSkillUI{this, "noSkillUI"};
  // Outside the scroll view, which would cut it off above the first row.
  Wired<SkillExplainDialogBox> pooledDialogBox{this, "explainBox"};

  Rec<UserDeck> userDeck;
  // Starts as None so that the first changeTab, called from Init, doesn't take its early return.
  TAB_KIND currentTabKind = TAB_KIND::None;
  Skill::KIND userDeckSkillKind = Skill::KIND::Magic;
  // The order that was last shown or saved.
  RecList<UserDeckSkill> beforeSkills;
  // Runs through all sheets in reading order. A swap exchanges the skills inside two buttons and
  // leaves this list as it is.
  std::vector<Ref<SkillButton>> skillButtonCtrl;
  // The first of a swap.
  Rec<UserDeckSkill> selectedSkill;
};

DEFINE_COMPONENT(DeckSkillChangeFormationPage,
                 ACTIONS(OnClickTabButtonFrontMagic, OnClickTabButtonFrontAssault, OnClickTabButtonFrontHeal,
                         OnClickTabButtonBackup, OnClickTabButtonBackYell, OnClickTabButtonBackShoot, OnClickSaveButton,
                         OnClickResetButton));

Routine DeckSkillChangeFormationPage::Init(Params param) {
  const ScreenOf<DeckSkillChangeFormationPage>::Args args = ArgsOf<DeckSkillChangeFormationPage>(param);
  userDeck = args.userDeck;
  const bool isFront = args.isFront;
  // Has to come before the first tab is opened, because Rebuild reads the stored order.
  SkillOrder::ResetNoSkillSort(userDeck->No, userDeck->UserDeckSkills());
  helpLabel->SetText(KsStrings::DECK_SKILL_SORT_HELP);
  changeTab(isFront ? TAB_KIND::FrontMagic : TAB_KIND::Backup);
  co_await NextFrame();
}

void DeckSkillChangeFormationPage::changeTabCheck(TAB_KIND tab) {
  if (!HasUnsavedSwaps()) return changeTab(tab);
  // Both answers go on to the tapped tab. Deciding saves the swaps first; cancelling for a
  // different tab drops them, as Rebuild then replaces the buttons that held them.
  PopupManager::CreatePopup<DeckSkillPositionChangeTagPopup>(
      {.onDecide = Bind(this, &DeckSkillChangeFormationPage::SaveAndChangeTab, tab),
       .onCancel = Bind(this, &DeckSkillChangeFormationPage::changeTab, tab)});
}

void DeckSkillChangeFormationPage::SaveAndChangeTab(TAB_KIND tab) {
  seveSkills();
  changeTab(tab);
}

void DeckSkillChangeFormationPage::changeTab(TAB_KIND tab) {
  // The exchange stores the new tab and gives back the old one, so choosing the tab that is
  // already open rebuilds nothing.
  if (std::exchange(currentTabKind, tab) == tab) return;
  const int index = static_cast<int>(tab);
  // For BackYell the index is 4: not below 3, so the back row shows, 4 / 3 = 1 picks the position
  // tab, and entry 4 of the table gives the kind Yell.
  frontTabUI->SetActive(index < SKILL_KIND_IN_LINE);
  backTabUI->SetActive(index >= SKILL_KIND_IN_LINE);
  battlePositionTabCtrl->setSelectTab(index / SKILL_KIND_IN_LINE);
  skillKindTabCtrl->setSelectTab(index);
  userDeckSkillKind = TAB_SKILL_KINDS.at(index);
  Rebuild();
  // Only a tab change goes back to the top; a reset calls Rebuild directly and doesn't pass here.
  scrollView->ResetPosition();
}

void DeckSkillChangeFormationPage::Rebuild() {
  // A pick left from the former list would not be found among the new buttons when the next tap
  // tries to swap it.
  selectedSkill = nullptr;
  // AddSheets appends, so old buttons left here would turn up in ShownSkills and be saved with
  // this kind.
  skillButtonCtrl.clear();
  for (const auto& sheet : skillsRoot->Object()->Children()) sheet->SetActive(false);
  skillsRoot->Object()->DestroyChildren();

  beforeSkills = SkillOrder::SortSwapSkillsKind(userDeck->No, DefaultSkills(), userDeckSkillKind);
  skillCountLabel->SetText(ToText(beforeSkills.size()));
  noSkillUI->SetActive(beforeSkills.empty());
  skillsRoot->SetActive(!beforeSkills.empty());
  // A swap takes two skills, so with one or none there is nothing to save.
  decideButtonTop->SetActive(beforeSkills.size() > 1);
  decideButtonUnder->SetActive(beforeSkills.size() > 1);
  // The buttons must exist before the save below, which reads the order from them and would
  // otherwise store none for this kind.
  AddSheets();
  // Skills that were added since the last save now keep their places.
  if (beforeSkills != DefaultSkills()) seveSkills();
  UpdateButtons();
  // Laid out before the scroll range is read. Hiding the lower button changes the content again,
  // hence the second pass over the outer table.
  skillsRoot->Reposition();
  skillSheetTable->Reposition();
  // The lower button is for a list that has to be scrolled to its end; beside one that fits it would be a second
  // copy of the button above.
  if (decideButtonUnder->Object()->ActiveSelf() && scrollView->Range().y <= 0) {
    decideButtonUnder->SetActive(false);
    skillSheetTable->Reposition();
  }
}

void DeckSkillChangeFormationPage::AddSheets() {
  using Page = DeckSkillChangeFormationPage;
  const Template sheetTemplate = Template::Load("Deck/DeckSkillButtonPageSheet");
  const Template buttonTemplate = Template::Load("Deck/DeckSkillPositionChangeButton");
  const bool canSwap = beforeSkills.size() > 1;
  // 14 skills are cut into 6, 6 and 2, so the last sheet leaves four of its places empty.
  const auto pages = Extentions::BufferSlice(beforeSkills, SKILL_MAX_PAGE_NUM);
  for (int page = 0; page < std::ssize(pages); ++page) {
    const auto sheet = sheetTemplate.Instantiate<DeckSkillChangeFormationSheet>(skillsRoot->Object());
    // Names count from 0 and labels from 1: the first sheet is "01_SkillSheet_000" and shows page
    // 1.
    sheet->Object()->SetName(Format("{0}_{1:000}", SKILL_SHEET_NAME, page));
    sheet->Init(page + 1, Seq::Count(pages), canSwap);
    for (std::size_t slot = 0; slot < pages[page].size(); ++slot) {
      const auto button = buttonTemplate.Instantiate<SkillButton>(sheet->SkillRoot[slot]);
      button->Init(pages[page][slot], Bind(this, &Page::OnSelectSkill), Bind(this, &Page::ShowExplanation),
                   Bind(this, &Page::HideExplanation), canSwap);
      // Added in slot order, so the third slot of the second sheet is at 1 * 6 + 2 = 8, the same
      // position its skill has in beforeSkills.
      skillButtonCtrl.push_back(button);
    }
  }
}

void DeckSkillChangeFormationPage::UpdateButtons() {
  // Saving is judged against the last saved order and resetting against the deck's own. After a
  // swap is saved, the save buttons go off while reset stays on.
  SetButtonEnabled(decideButtonTop, HasUnsavedSwaps(), SPRITE_NAME_FIX_ON, SPRITE_NAME_FIX_OFF);
  SetButtonEnabled(decideButtonUnder, HasUnsavedSwaps(), SPRITE_NAME_FIX_ON, SPRITE_NAME_FIX_OFF);
  SetButtonEnabled(resetButton, ShownSkills() != DefaultSkills(), SPRITE_NAME_RESET_ON, SPRITE_NAME_RESET_OFF);
}

// The first tap only remembers a skill and the second swaps the two; tapping the same skill twice
// drops the choice.
void DeckSkillChangeFormationPage::OnSelectSkill(Rec<UserDeckSkill> tapped) {
  if (!selectedSkill) {
    selectedSkill = tapped;
    return;
  }
  // Cleared before the comparison, so whatever follows, the next tap starts a new pair.
  const Rec<UserDeckSkill> first = std::exchange(selectedSkill, nullptr);
  if (first == tapped) return;
  // Read once, before either button changes. With A, B shown, the first InitSkill makes it B, B,
  // and a new search for B would find the first button instead of the second.
  const RecList<UserDeckSkill> shown = ShownSkills();
  skillButtonCtrl.at(Seq::IndexOf(shown, first))->InitSkill(tapped);
  skillButtonCtrl.at(Seq::IndexOf(shown, tapped))->InitSkill(first);
  UpdateButtons();
}

void DeckSkillChangeFormationPage::ShowExplanation(Ref<SkillButton> button) {
  const Ref<SceneObject> place = button->Object();
  const Ref<SceneObject> bubble = pooledDialogBox->Object();
  // The button hangs under one of the sheet's places, so the side of the sheet it is on has to be
  // read from that parent's position.
  pooledDialogBox->Init(button->ViewUserDeckSkill()->Skill()->Text, place->Parent()->LocalPosition().x > 0);
  // Button and bubble have different parents, so the height goes through world space into that of
  // the bubble's parent.
  const float buttonY = bubble->Parent()->WorldToLocal(place->Position()).y;
  // Half of both heights separates the centres, plus the gap: a button 100 high and a bubble 60
  // high give 80 + 4 = 84 above the button's centre.
  bubble->SetLocalPosition(0, buttonY + (place->Size().y + bubble->Size().y) / 2 + explainDialogGoOffset);
  bubble->SetActive(true);
}

void DeckSkillChangeFormationPage::seveSkills() {
  // Forgets this kind's old entries before the stored list is loaded below, so that the shown ids
  // are not joined to their own former ones.
  ForgetOrder();
  // From here on HasUnsavedSwaps is false, until the next swap.
  beforeSkills = ShownSkills();
  const SkillOrder::SkillIds ids = Seq::Select(beforeSkills, [](const auto& shown) { return shown->Skill()->Id; });
  // The shown ids go in front of what is left: 7, 5 shown and 9, 3 stored become 7, 5, 9, 3, so
  // the order of the other kinds is kept.
  SkillOrder::SaveSkillSort(userDeck->No, Seq::Concat(ids, SkillOrder::LoadSkillSort(userDeck->No)));
}

void DeckSkillChangeFormationPage::ForgetOrder() const {
  SkillOrder::ResetSkillSortPlayerPosition(userDeck->No, SkillOrder::PLAYER_POSITION::Kind, userDeckSkillKind);
}

void DeckSkillChangeFormationPage::OnClickSaveButton() {
  seveSkills();
  // Has to follow the save, since it compares the buttons with the new beforeSkills.
  UpdateButtons();
  KsDialogManager::ShowDialog(KsStrings::DECK_SKILL_SORT_DECIDE);
}

void DeckSkillChangeFormationPage::OnClickResetButton() {
  // Nothing is forgotten until the player confirms.
  KsDialogManager::ShowDialog(KsStrings::DECK_SKILL_SORT_RESET, Bind(this, &DeckSkillChangeFormationPage::ResetOrder),
                              {});
}

void DeckSkillChangeFormationPage::ResetOrder() {
  ForgetOrder();
  // The dialog may be answered when the page is gone, and then there are no sheets to rebuild. On
  // a living page the rebuild also drops unsaved swaps.
  if (Alive()) Rebuild();
}

}  // namespace olvane
