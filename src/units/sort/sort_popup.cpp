/*
 * Runs the popup that edits a list's option. Opening it leads to `Init`, which lays out the
 * sections of the list's profile and then sets the controls from the last option. From there the
 * controls and the two cost labels hold the state, and nothing is stored until the player decides.
 * Deciding gathers a new option from them, saves it under the list's own key, passes it to the
 * caller and closes or hides the popup. Lists can also load their stored option through the static
 * functions without opening it.
 */
#include "units/sort/sort_popup.h"

#include "engine/controls/input.h"
#include "engine/controls/table.h"
#include "framework/ks_strings.h"
#include "model/preferences/save_store.h"
#include "model/user/user.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "units/sort/screens.h"
#include "units/sort/sort_boost_pick_select.h"
#include "units/sort/sort_item_ctrl.h"
#include "units/sort/sort_option_dto.h"
#include "units/sort/sort_profile.h"

namespace olvane {
namespace {

using enum SortProfile::Section;

// The sections that belong to the boost tab. `Shows` keeps just these on that tab and removes them
// on the base tab.
constexpr unsigned BOOST_TAB_SECTIONS = BoostRule | BoostMark | BeastBoost;
constexpr unsigned RULE_SECTIONS = UnitRule | BoostRule | SkillRule | DictionarySkillRule;

// The frame's room for the title above the sections, and for the buttons below them.
constexpr float TITLE_ROOM = 96;
constexpr float BUTTON_ROOM = 140;
// A popup with tabs keeps one size, so that the tabs stay under the finger.
constexpr float TABBED_HEIGHT = 1154;
constexpr float TABBED_Y = 50;

// No bound, and then every cost within the range of the player's units.
std::vector<std::string> CostChoices(SORT_TYPE type) {
  const Rec<User> me = User::Me();
  std::pair<int, int> range;
  // Has to be tested first: the profile of `DeckSubBeast` also has `DetailBeastRarity`, so the
  // next branch would give it the range of the other beasts.
  if (type == SORT_TYPE::DeckSubBeast) {
    range = {me->UserSubBeastsMinCost(), me->UserSubBeastsMaxCost()};
  } else if (SortProfile::Of(type).Has(DetailBeastRarity)) {
    range = {me->UserBeastsMinCost(), me->UserBeastsMaxCost()};
  } else {
    range = {me->UserCardsMinCost(), me->UserCardsMaxCost()};
  }

  // `PickCost` parses the chosen text, so this label must not start with a number, or it would be
  // taken for a bound.
  std::vector<std::string> choices{KsStrings::UNIT_SORT_COST_NOT_SELECT_BUTTON_LABEL};
  const bool ownsNone = range.second == 0;
  // A highest cost of 0 is taken to mean that no such unit is owned, and then the no-bound choice
  // stands alone. A range of 3 to 5 gives four choices: the label, 3, 4 and 5.
  for (int cost = range.first; !ownsNone && cost <= range.second; ++cost) choices.push_back(std::to_string(cost));
  return choices;
}

}  // namespace

DEFINE_COMPONENT(SortPopup, ACTIONS(OnClickDecide, OnClickResetButton, OnClickChangeTabBase, OnClickChangeTabBoost,
                                    OnClickMinCost, OnClickMaxCost));

SortPopup::SortPopup() = default;
SortPopup::~SortPopup() = default;

Ref<SceneObject> SortPopup::Open(SORT_TYPE type, const SortOption& lastOption, OnDecide onDecide,
                                 std::optional<float> localY) {
  return PopupManager::CreatePopup<SortPopup>(
      {.sortType = type, .onClickDecide = std::move(onDecide), .lastOption = lastOption, .localY = localY});
}

// The key contains the enumerator's name, so renaming a `SORT_TYPE` value leaves its saved options
// behind.
std::string SortPopup::CreateStoreName(SORT_TYPE type) { return "sort_" + EnumName(type); }

std::optional<SortOption> SortPopup::LoadStoredInstance(SORT_TYPE type) {
  const std::string key = CreateStoreName(type);
  if (!SaveStore::Exists(key)) return std::nullopt;
  // `Read` throws on malformed JSON, missing required members and overlong text. Catching that
  // here makes a damaged save count as none, so the list opens with its defaults.
  try {
    return SortOptionDTO::Read(SaveStore::Load(key, std::string()), type);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

SortOption SortPopup::CreateSortOptionInstance(SORT_TYPE type) {
  return LoadStoredInstance(type).value_or(SortOption::Defaults(type));
}

void SortPopup::Init(Params param) {
  SortPopupArgs args = ArgsOf<SortPopup>(param);
  // Set before anything else, since `Profile` looks the list up by it and the layout below depends
  // on the profile.
  sortType = args.sortType;
  onClickDecide = std::move(args.onClickDecide);
  contentsRoot->SetLocalY(Profile().HasTabs() ? TABBED_Y : args.localY.value_or(0.0f));
  SetLayout();
  RepairSortButtons(args.lastOption.value_or(SortOption::Defaults(sortType)));
}

const SortProfile& SortPopup::Profile() const { return SortProfile::Of(sortType); }

// On a list with tabs, the sections of the closed tab are masked out before the profile is asked.
// On the boost tab `UnitRule` is masked to 0 and is not found, though the profile has it.
bool SortPopup::Shows(unsigned sections) const {
  if (Profile().HasTabs()) sections &= IsBoostTab() ? BOOST_TAB_SECTIONS : ~BOOST_TAB_SECTIONS;
  return Profile().Has(sections);
}

void SortPopup::SetLayout() {
  const SortProfile& profile = Profile();
  titleSort1->SetActive(!profile.Has(NameSearch));
  titleSort2->SetActive(profile.Has(NameSearch));
  resetButton->SetActive(profile.HasDetail());
  boostSortTab->SetActive(profile.HasTabs());
  // No orb of these rarities can be such a base.
  if (sortType == SORT_TYPE::EvolBase) detailSortRarityCtrls->ItemOf(IUnit::RARITY::LG)->SetActive(false);
  if (sortType == SORT_TYPE::LimitBreakBase) detailSortRarityCtrls->ItemOf(IUnit::RARITY::N)->SetActive(false);
  // The layout has an item for more boxes than a given list uses; those outside the profile are
  // hidden.
  for (const Ref<BaseSortItemCtrl>& box : checkBoxCtrls->Items()) {
    box->SetActive(Seq::Contains(profile.checkBoxes, box->Value<CHECK_BOX>()));
  }
  // Comes last because it also positions the table and sizes the frame, which should happen after
  // the items above are hidden.
  tabChange(TAB_STATE::Base);
}

void SortPopup::tabChange(TAB_STATE tab) {
  // Must be set first, as `IsBoostTab` and through it `ShowSections` read it. Further down, the
  // table is repositioned before `FitFrame`, which reads the table's height.
  tabState = tab;
  baseSelectedButton->SetActive(!IsBoostTab());
  boostSelectedButton->SetActive(IsBoostTab());
  ShowSections();
  table->Reposition();
  FitFrame();
}

void SortPopup::ShowSections() {
  ruleHeading->SetActive(Shows(RULE_SECTIONS));
  sortRuleCtrls->SetActive(Shows(UnitRule));
  boostSortRuleCtrls->SetActive(Shows(BoostRule));
  skillSortRuleCtrls->SetActive(Shows(SkillRule));
  dictionarySkillSortRuleCtrls->SetActive(Shows(DictionarySkillRule));
  // Each tab has its own direction control. This one serves the base tab, and also lists without
  // tabs whatever their rule is.
  sortOrderCtrls->SetActive(Shows(RULE_SECTIONS) && !IsBoostTab());
  boostTabOrderCtrls->SetActive(IsBoostTab());

  // Any section that isn't a rule calls for the filter heading. `DeckSkill` has `SkillRule` alone,
  // so it goes without one.
  filterHeading->SetActive(Shows(~RULE_SECTIONS));
  sortCardKindCtrls->SetActive(Shows(CardKind));
  sortBeastKindCtrls->SetActive(Shows(BeastKind));
  sortCardBoostKindCtrls->SetActive(Shows(BoostMark));
  beastBoostKindLayout->SetActive(Shows(BeastBoost));
  sortSkillKindCtrls->SetActive(Shows(InheritSkillKind | ReInheritSkillKind));
  sortBurstCardCtrls->SetActive(Shows(BurstItems));
  sortCardRarityCtrls->SetActive(Shows(CardRarity));
  sortBeastRarityCtrls->SetActive(Shows(BeastRarity));
  nameSearchLayout->SetActive(Shows(NameSearch));

  detailSortSkillKindCtrls->SetActive(Shows(DetailSkillKind));
  detailSortRarityCtrls->SetActive(Shows(DetailRarity));
  detailSortBeastRarityCtrls->SetActive(Shows(DetailBeastRarity));
  detailSortResonanceCtrls->SetActive(Shows(DetailResonance));
  // The cost bounds and check boxes have no section bit that `Shows` could mask, so the boost tab
  // is excluded by hand.
  costLayout->SetActive(Profile().HasDetail() && !IsBoostTab());
  checkBoxCtrls->SetActive(Profile().HasDetail() && !IsBoostTab());
}

void SortPopup::FitFrame() {
  // The parts are placed from the frame's centre. A table 500 high gives 96 + 500 + 140 = 736: the
  // title bar stands at 368, the table at 272 and the buttons at -368. With tabs the height is
  // fixed, and the table's size plays no part.
  const float height = Profile().HasTabs() ? TABBED_HEIGHT : TITLE_ROOM + table->Object()->Size().y + BUTTON_ROOM;
  bgSprite->SetHeight(height);
  titleBar->SetLocalY(height / 2);
  table->Object()->SetLocalY(height / 2 - TITLE_ROOM);
  buttons->SetLocalY(-height / 2);
}

// Sets every control, hidden ones included. That does no harm to the result, because
// `CreateOption` reads a filter only where the profile has its section.
void SortPopup::RepairSortButtons(const SortOption& option) {
  sortRuleCtrls->Select(option.sortRule);
  boostSortRuleCtrls->Select(option.boostSortRule);
  skillSortRuleCtrls->Select(option.skillSortRule);
  dictionarySkillSortRuleCtrls->Select(option.dictionarySkillSortRule);
  // One control stands for two fields, chosen by whether the list has tabs. `CreateOption` must
  // make the same choice when it reads the control back.
  sortOrderCtrls->Select(Profile().HasTabs() ? option.sortOrderBaseTab : option.sortOrder);
  boostTabOrderCtrls->Select(option.sortOrderBoostTab);

  sortCardKindCtrls->Select(option.cardKinds);
  sortBeastKindCtrls->Select(option.beastKinds);
  sortCardBoostKindCtrls->Select(option.boostMarks);
  for (const Boost::TYPE type : EnumValues<Boost::TYPE>()) {
    const int position = static_cast<int>(type);
    // `boostKinds` is empty for lists without the section and for saves that lack it, so the
    // position may not exist.
    sortBeastBoostKindSelectCtrls[position]->SetSelected(type, Seq::AtOrNull(option.boostKinds, position));
  }
  // Both inherit lists use the same group of buttons. No profile has both sections, so one field
  // is enough to fill it.
  sortSkillKindCtrls->Select(Profile().Has(InheritSkillKind) ? option.inheritableSkillKinds
                                                             : option.reInheritableSkillKinds);
  sortBurstCardCtrls->Select(option.burstItemCardRarities);
  sortCardRarityCtrls->Select(option.cardRarities);
  sortBeastRarityCtrls->Select(option.beastRarities);
  searchWordInput->SetValue(option.searchWord);

  detailSortSkillKindCtrls->Select(option.detail.skillKinds);
  detailSortRarityCtrls->Select(option.detail.rarities);
  detailSortBeastRarityCtrls->Select(option.detail.rarities);
  detailSortResonanceCtrls->Select(option.detail.resonanceKinds);
  // The label's text is the only place where the popup keeps the bound; `CreateDetail` parses it
  // back from there.
  minCostLabel->SetText(CostBoundText(option.detail.minCost));
  maxCostLabel->SetText(CostBoundText(option.detail.maxCost));
  RepairCheckBoxes(option);
}

// A box that the option lacks shows as it starts, which filters nothing.
void SortPopup::RepairCheckBoxes(const SortOption& option) {
  const SortOption defaults = SortOption::Defaults(sortType);
  // The defaults decide which boxes are set, so a saved box that the profile doesn't list is
  // ignored.
  for (const auto& [box, startsTicked] : defaults.sortCheckBoxes) {
    checkBoxCtrls->ItemOf(box)->SetSelected(option.sortCheckBoxes.ValueOr(box, startsTicked));
  }
}

// Begins with an empty option and fills in the filters of the profile's sections, on both tabs and
// not just the open one. Filters of other sections stay empty, even if their hidden controls have
// something selected.
SortOption SortPopup::CreateOption() const {
  using RARITY = IUnit::RARITY;
  const SortProfile& profile = Profile();
  SortOption option;
  option.sortRule = sortRuleCtrls->SelectedOr(option.sortRule);
  option.boostSortRule = boostSortRuleCtrls->SelectedOr(option.boostSortRule);
  option.skillSortRule = skillSortRuleCtrls->SelectedOr(option.skillSortRule);
  option.dictionarySkillSortRule = dictionarySkillSortRuleCtrls->SelectedOr(option.dictionarySkillSortRule);
  (profile.HasTabs() ? option.sortOrderBaseTab : option.sortOrder) = sortOrderCtrls->SelectedOr(SORT_ORDER::Desc);
  option.sortOrderBoostTab = boostTabOrderCtrls->SelectedOr(SORT_ORDER::Desc);
  // Records which tab was open when the player decided, so that `Rule` and `Order` use that tab's
  // values. The flag of the other list stays false.
  option.IsBoostTabInPowerupBeastBase = sortType == SORT_TYPE::PowerupBeastBase && IsBoostTab();
  option.IsBoostTabInLimitBreakBeastBase = sortType == SORT_TYPE::LimitBreakBeastBase && IsBoostTab();

  if (profile.Has(CardKind)) option.cardKinds = sortCardKindCtrls->Selected<Card::KIND>();
  if (profile.Has(BeastKind)) option.beastKinds = sortBeastKindCtrls->Selected<BeastSkill::KIND>();
  if (profile.Has(BoostMark)) option.boostMarks = sortCardBoostKindCtrls->Selected<Card::MARK_KIND>();
  if (profile.Has(BeastBoost)) {
    // One number for each pick, in the order of `Boost::TYPE`, which is the order that
    // `RepairSortButtons` reads by position.
    option.boostKinds = Seq::Select(sortBeastBoostKindSelectCtrls, &SortBoostPickSelect::BoostPickNum);
  }
  if (profile.Has(InheritSkillKind)) option.inheritableSkillKinds = sortSkillKindCtrls->Selected<Skill::DISPLAY_KIND>();
  if (profile.Has(ReInheritSkillKind)) {
    option.reInheritableSkillKinds = sortSkillKindCtrls->Selected<Skill::DISPLAY_KIND>();
  }
  if (profile.Has(BurstItems)) option.burstItemCardRarities = sortBurstCardCtrls->Selected<RARITY>();
  if (profile.Has(CardRarity)) option.cardRarities = sortCardRarityCtrls->Selected<RARITY>();
  if (profile.Has(BeastRarity)) option.beastRarities = sortBeastRarityCtrls->Selected<RARITY>();
  if (profile.HasDetail()) option.detail = CreateDetail();
  for (const CHECK_BOX box : profile.checkBoxes) {
    option.sortCheckBoxes.Set(box, checkBoxCtrls->ItemOf(box)->IsSelected());
  }
  option.searchWord = searchWordInput->Value().Typed();  // matched against names and kept, never shown
  return option;
}

SortOption::Detail SortPopup::CreateDetail() const {
  const SortProfile& profile = Profile();
  SortOption::Detail detail;
  if (profile.Has(DetailSkillKind)) detail.skillKinds = detailSortSkillKindCtrls->Selected<Skill::DISPLAY_KIND>();
  if (profile.Has(DetailRarity)) detail.rarities = detailSortRarityCtrls->Selected<IUnit::RARITY>();
  if (profile.Has(DetailBeastRarity)) detail.rarities = detailSortBeastRarityCtrls->Selected<IUnit::RARITY>();
  if (profile.Has(DetailResonance)) detail.resonanceKinds = detailSortResonanceCtrls->Selected<Heart::RESONANCE_KIND>();
  detail.minCost = ParseCostBound(minCostLabel->Text());
  detail.maxCost = ParseCostBound(maxCostLabel->Text());
  return detail;
}

void SortPopup::PickCost(const Ref<Label>& label, std::string title) {
  const std::vector<std::string> choices = CostChoices(sortType);
  // The label and the choices are captured by value, because the pick may arrive after this method
  // has returned. The label is tested for the same reason.
  const auto showPick = [label, choices](std::int64_t position) {
    // Parsing and formatting again turns the no-bound choice into "-", while "12" stays "12".
    if (label) label->SetText(CostBoundText(ParseCostBound(choices.at(position))));
  };
  Picker::show(choices, showPick, std::move(title));
}

void SortPopup::OnClickDecide() {
  const SortOption option = CreateOption();
  // The caller gets the same option object that was saved, and with it the tab flags, which the
  // saved text leaves out.
  SaveStore::Save(SortOptionDTO::Write(option, sortType), CreateStoreName(sortType));
  onClickDecide(option);
  OnClickClose();
}

void SortPopup::OnClickClose() {
  if (Profile().HasTabs()) return SetActive(false);
  Close();
}

void SortPopup::OnClickResetButton() {
  // Resets the filters of the open tab and leaves the rules, directions and search word alone. The
  // stored option stays as it was until the player decides.
  if (IsBoostTab()) {
    sortCardBoostKindCtrls->Reset();
    for (const Ref<SortBoostPickSelect>& pick : sortBeastBoostKindSelectCtrls) pick->Reset();
  } else {
    // Card kinds are not in this group, as no profile combines them with a detailed filter.
    for (const Ref<SortItemGroup>& filter : std::initializer_list<Ref<SortItemGroup>>{
             sortBeastKindCtrls, sortSkillKindCtrls, sortBurstCardCtrls, detailSortSkillKindCtrls,
             detailSortRarityCtrls, detailSortBeastRarityCtrls, detailSortResonanceCtrls}) {
      filter->Reset();
    }
    minCostLabel->SetText(CostBoundText(std::nullopt));
    maxCostLabel->SetText(CostBoundText(std::nullopt));
  }
  RepairCheckBoxes(SortOption::Defaults(sortType));
}

}  // namespace olvane
