/*
 * Shows one of two filter panels, for orbs or for dragons, and saves it when the player decides. A
 * table per panel ties each control to its stored setting and its group, and loading, tapping,
 * resetting and saving all walk that table. In between, the marks and the two cost labels are the
 * only state, so a cancel has nothing to undo. On decide the settings are stored first, and the
 * opener is told after that.
 */
#include "units/growth/auto_select_setting_popup.h"

#include <span>

#include "base/sequences.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/preferences/setting_growth.h"
#include "model/user/user.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using Orb = Setting::PowerupFeedAuto;
using Dragon = Setting::PowerupFeedAutoBeast;

// Stands in a cost label for no limit. Saving compares the label's text with it, so what is shown
// and what is tested must stay the same.
constexpr char NO_LIMIT[] = "-";

// A tick stands alone and starts off. The options of any other group start on, and one of them always stays on.
enum class Group { Tick, Kind, Resonance, Rarity };

// A row needs a control of this id in its panel, with a child named "on" as its mark.
struct Filter {
  std::string_view id;  // of its control
  Group group;
  bool (*load)();
  void (*store)(const bool&);
};

constexpr Filter ORB_FILTERS[] = {
    {"SkillFront", Group::Kind, Orb::SkillFront, Orb::SetSkillFront},
    {"SkillBack", Group::Kind, Orb::SkillBack, Orb::SetSkillBack},
    {"SkillReactive", Group::Kind, Orb::SkillReactive, Orb::SetSkillReactive},
    {"CheckLv1", Group::Tick, Orb::CheckLv1, Orb::SetCheckLv1},
    {"CheckEvoled", Group::Tick, Orb::CheckEvoled, Orb::SetCheckEvoled},
    {"CheckNoSkill", Group::Tick, Orb::CheckNoSkill, Orb::SetCheckNoSkill},
    {"RareN", Group::Rarity, Orb::RareN, Orb::SetRareN},
    {"RareR", Group::Rarity, Orb::RareR, Orb::SetRareR},
    {"RareSR", Group::Rarity, Orb::RareSR, Orb::SetRareSR},
    {"RareUR", Group::Rarity, Orb::RareUR, Orb::SetRareUR},
    {"RareLG", Group::Rarity, Orb::RareLG, Orb::SetRareLG},
};

constexpr Filter DRAGON_FILTERS[] = {
    {"KindMain", Group::Kind, Dragon::KindMain, Dragon::SetKindMain},
    {"KindSub", Group::Kind, Dragon::KindSub, Dragon::SetKindSub},
    {"ResonanceAll", Group::Resonance, Dragon::ResonanceAll, Dragon::SetResonanceAll},
    {"ResonanceAngel", Group::Resonance, Dragon::ResonanceAngel, Dragon::SetResonanceAngel},
    {"ResonanceGround", Group::Resonance, Dragon::ResonanceGround, Dragon::SetResonanceGround},
    {"ResonanceDarkness", Group::Resonance, Dragon::ResonanceDarkness, Dragon::SetResonanceDarkness},
    {"ResonanceNo", Group::Resonance, Dragon::ResonanceNo, Dragon::SetResonanceNo},
    {"CheckLv1", Group::Tick, Dragon::CheckLv1, Dragon::SetCheckLv1},
    {"CheckEvoled", Group::Tick, Dragon::CheckEvoled, Dragon::SetCheckEvoled},
    {"CheckSame", Group::Tick, Dragon::CheckSame, Dragon::SetCheckSame},
    {"RareR", Group::Rarity, Dragon::RareR, Dragon::SetRareR},
    {"RareSR", Group::Rarity, Dragon::RareSR, Dragon::SetRareSR},
    {"RareUR", Group::Rarity, Dragon::RareUR, Dragon::SetRareUR},
    {"RareLG", Group::Rarity, Dragon::RareLG, Dragon::SetRareLG},
};

std::span<const Filter> FiltersOf(bool isOrb) { return isOrb ? std::span<const Filter>(ORB_FILTERS) : DRAGON_FILTERS; }

template <class Stored>
void StoreCostLabels(const std::string& lowest, const std::string& highest) {
  // The labels hold either NO_LIMIT or a whole number written by to_string, which is what lets
  // stoi read them.
  lowest == NO_LIMIT ? Stored::ResetCostMin() : Stored::SetCostMin(std::stoi(lowest));
  highest == NO_LIMIT ? Stored::ResetCostMax() : Stored::SetCostMax(std::stoi(highest));
}

}  // namespace

DEFINE_COMPONENT(AutoSelectSettingPopup,
                 ACTIONS(OnClickFilter, OnClickMinCost, OnClickMaxCost, OnClickReset, OnClickDecide, OnClickCancel));

void AutoSelectSettingPopup::Init(Params param) {
  auto args = ArgsOf<AutoSelectSettingPopup>(param);
  isOrbSetting = args.isOrb;
  actionDecide = std::move(args.onDecide);
  orbUI->SetActive(isOrbSetting);
  beastUI->SetActive(!isOrbSetting);
  // Mark looks in the panel that isOrbSetting picks, so the flag has to be set before this loop.
  for (const Filter& filter : FiltersOf(isOrbSetting)) Mark(filter.id)->SetActive(filter.load());
  ShowCosts(isOrbSetting ? Orb::CostMin() : Dragon::CostMin(), isOrbSetting ? Orb::CostMax() : Dragon::CostMax());
}

void AutoSelectSettingPopup::ShowCosts(int lowest, int highest) {
  // Any cost below 1 means no limit, which is why the reset passes 0 for both ends.
  const auto text = [](int cost) { return cost < 1 ? NO_LIMIT : std::to_string(cost); };
  costMinLabel->SetText(text(lowest));
  costMaxLabel->SetText(text(highest));
}

void AutoSelectSettingPopup::OnClickFilter() {
  const auto filters = FiltersOf(isOrbSetting);
  // All filters share this action, so the control being touched tells which one is meant.
  const std::string& id = TouchArea::Current()->Object()->Id();
  const Filter tapped = Seq::First(filters, [&](const Filter& filter) { return filter.id == id; });
  // Looks for a lit mark in the same group, leaving out the tapped one.
  const bool isAnotherOn = Seq::Any(filters, [&](const Filter& other) {
    return other.id != id && other.group == tapped.group && Mark(other.id)->ActiveSelf();
  });
  const bool canBeOff = tapped.group == Group::Tick || isAnotherOn;
  // An unlit mark always turns on; a lit one turns off only if it may. With SkillFront and
  // SkillBack lit, a tap on SkillFront turns it off, and a following tap on SkillBack changes
  // nothing while SkillReactive is unlit too.
  Mark(id)->SetActive(!Mark(id)->ActiveSelf() || !canBeOff);
}

std::vector<std::string> AutoSelectSettingPopup::CostChoices() const {
  const Rec<User> me = User::Me();
  std::vector<std::string> choices{KsStrings::UNIT_SORT_COST_NOT_SELECT_BUTTON_LABEL};
  // With no units owned there is no cost range to offer, so only the entry for no limit remains.
  if (!(isOrbSetting ? me->UserCards.Any() : me->UserBeasts.Any())) return choices;
  const int lowest = isOrbSetting ? me->UserCardsMinCost() : me->UserBeastsMinCost();
  const int highest = isOrbSetting ? me->UserCardsMaxCost() : me->UserBeastsMaxCost();
  // Lists every cost in the range, owned or not. From 3 to 5 the picker has four entries: no limit
  // at index 0, then 3, 4 and 5.
  for (int cost = lowest; cost <= highest; ++cost) choices.push_back(std::to_string(cost));
  return choices;
}

void AutoSelectSettingPopup::PickCost(std::string title, Ref<Label> label) {
  const std::vector<std::string> choices = CostChoices();
  // The pick comes later, so the choices are captured by value and the label is tested before use.
  // Index 0 writes NO_LIMIT instead of the longer text that the picker shows.
  const auto onPick = [choices, label](std::int64_t index) {
    if (label) label->SetText(index == 0 ? NO_LIMIT : choices.at(index));
  };
  Picker::show(choices, onPick, title);
}

void AutoSelectSettingPopup::OnClickReset() {
  // Changes the shown marks only; the stored filters stay as they were until the player decides.
  for (const Filter& filter : FiltersOf(isOrbSetting)) Mark(filter.id)->SetActive(filter.group != Group::Tick);
  ShowCosts(0, 0);
}

void AutoSelectSettingPopup::OnClickDecide() {
  for (const Filter& filter : FiltersOf(isOrbSetting)) filter.store(Mark(filter.id)->ActiveSelf());
  (isOrbSetting ? StoreCostLabels<Orb> : StoreCostLabels<Dragon>)(costMinLabel->Text(), costMaxLabel->Text());
  actionDecide();
  Close();
}

}  // namespace olvane
