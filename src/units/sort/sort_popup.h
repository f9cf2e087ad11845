#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/ks_strings.h"
#include "shell/popups/base_popup.h"
#include "units/sort/screens.h"
#include "units/sort/sort_option.h"

namespace olvane {

class Input;
class Label;
class SortBoostPickSelect;
class SortItemGroup;
class Table;
struct SortProfile;

// What the sort popup is opened with.
struct SortPopupArgs {
  // The list's kind, which decides the sections shown and where the option is saved.
  SORT_TYPE sortType = SORT_TYPE::PowerupCardBase;
  // Told the option decided, once it is saved.
  std::function<void(const SortOption&)> onClickDecide;
  // What the list shows now; none shows the kind's defaults.
  std::optional<SortOption> lastOption;
  // Where the popup's contents stand, unless the list's profile has tabs.
  std::optional<float> localY;
};

// The one popup in which any list of units or skills is filtered and ordered. It shows the sections of the list's
// `SortProfile`, and on decide saves the option and hands it to the list, which applies it.
class SortPopup : public BasePopup {
  COMPONENT(SortPopup, BasePopup);

 public:
  using SORT_TYPE = olvane::SORT_TYPE;
  using SORT_RULE = olvane::SORT_RULE;
  using SKILL_SORT_RULE = olvane::SKILL_SORT_RULE;
  using DICTIONARY_SKILL_SORT_RULE = olvane::DICTIONARY_SKILL_SORT_RULE;
  using SORT_ORDER = olvane::SORT_ORDER;
  using SortOption = olvane::SortOption;
  using OnDecide = std::function<void(const SortOption&)>;
  NESTED_ENUM(TAB_STATE, Base, Boost);

  static constexpr float LOCAL_POSITION_Y = 60;

  SortPopup();
  ~SortPopup() override;

  static Ref<SceneObject> Open(SORT_TYPE type, const SortOption& lastOption, OnDecide onDecide,
                               std::optional<float> localY = {});

  static std::string CreateStoreName(SORT_TYPE type);
  // None when nothing readable is stored.
  static std::optional<SortOption> LoadStoredInstance(SORT_TYPE type);
  // The stored option, or else the defaults.
  static SortOption CreateSortOptionInstance(SORT_TYPE type);

  void Init(Params param) override;
  // One with tabs only hides, so that its list can show it again as it was left.
  void OnClickClose() override;

 private:
  const SortProfile& Profile() const;
  bool IsBoostTab() const { return tabState == TAB_STATE::Boost; }
  // Of the open tab, where there are tabs.
  bool Shows(unsigned sections) const;

  void SetLayout();
  void ShowSections();
  void FitFrame();
  void tabChange(TAB_STATE tab);
  void RepairSortButtons(const SortOption& option);
  void RepairCheckBoxes(const SortOption& option);
  SortOption CreateOption() const;
  SortOption::Detail CreateDetail() const;
  void PickCost(const Ref<Label>& label, std::string title);

  void OnClickDecide();
  void OnClickResetButton();
  void OnClickChangeTabBase() { tabChange(TAB_STATE::Base); }
  void OnClickChangeTabBoost() { tabChange(TAB_STATE::Boost); }
  void OnClickMinCost() { PickCost(minCostLabel, KsStrings::UNIT_SORT_COST_MIN); }
  void OnClickMaxCost() { PickCost(maxCostLabel, KsStrings::UNIT_SORT_COST_MAX); }

  Wired<SceneObject> contentsRoot{this, "contentsRoot"};
  Wired<SceneObject> bgSprite{this, "bgSprite"};
  Wired<Table> table{this, "table"};
  Wired<SceneObject> titleBar{this, "titleBar"};
  Wired<SceneObject> titleSort1{this, "titleSort1"};
  Wired<SceneObject> titleSort2{this, "titleSort2"};
  Wired<SceneObject> resetButton{this, "resetButton"};
  Wired<SceneObject> buttons{this, "buttons"};
  Wired<SceneObject> boostSortTab{this, "boostSortTab"};
  Wired<SceneObject> baseSelectedButton{this, "baseSelectedButton"};
  Wired<SceneObject> boostSelectedButton{this, "boostSelectedButton"};
  Wired<SceneObject> ruleHeading{this, "ruleHeading"};
  Wired<SceneObject> filterHeading{this, "filterHeading"};

  Wired<SortItemGroup> sortRuleCtrls{this, "sortLayout"};
  Wired<SortItemGroup> boostSortRuleCtrls{this, "boostSortLayout"};
  Wired<SortItemGroup> skillSortRuleCtrls{this, "skillSortLayout"};
  Wired<SortItemGroup> dictionarySkillSortRuleCtrls{this, "dictionarySkillSortLayout"};
  Wired<SortItemGroup> sortOrderCtrls{this, "orderLayout"};
  Wired<SortItemGroup> boostTabOrderCtrls{this, "boostTabOrderLayout"};

  Wired<SortItemGroup> sortCardKindCtrls{this, "cardKindLayout"};
  Wired<SortItemGroup> sortBeastKindCtrls{this, "beastKindLayout"};
  Wired<SortItemGroup> sortCardBoostKindCtrls{this, "cardBoostMarkLayout"};
  Wired<SortItemGroup> sortSkillKindCtrls{this, "inheritSkillKindLayout"};
  Wired<SortItemGroup> sortBurstCardCtrls{this, "burstItemLayout"};
  Wired<SortItemGroup> sortCardRarityCtrls{this, "cardRarityLayout"};
  Wired<SortItemGroup> sortBeastRarityCtrls{this, "beastRarityLayout"};
  Wired<SortItemGroup> detailSortSkillKindCtrls{this, "detailSortSkillKind"};
  Wired<SortItemGroup> detailSortRarityCtrls{this, "detailSortRarity"};
  Wired<SortItemGroup> detailSortBeastRarityCtrls{this, "detailSortBeastRarity"};
  Wired<SortItemGroup> detailSortResonanceCtrls{this, "detailSortResonance"};
  Wired<SortItemGroup> checkBoxCtrls{this, "checkBoxLayout"};

  Wired<SceneObject> beastBoostKindLayout{this, "beastBoostKindLayout"};
  // By `Boost::TYPE`.
  WiredList<SortBoostPickSelect> sortBeastBoostKindSelectCtrls{this, "boostPick"};
  Wired<SceneObject> costLayout{this, "costLayout"};
  Wired<Label> minCostLabel{this, "minCostLabel"};
  Wired<Label> maxCostLabel{this, "maxCostLabel"};
  Wired<SceneObject> nameSearchLayout{this, "nameSearchLayout"};
  Wired<Input> searchWordInput{this, "searchWordInput"};

  Callback<void(const SortOption&)> onClickDecide{this};
  SORT_TYPE sortType = SORT_TYPE::PowerupCardBase;
  TAB_STATE tabState = TAB_STATE::Base;
};

}  // namespace olvane
