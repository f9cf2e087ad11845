/*
 * Builds the list of limit-break steps by adding one row object after another to a table. Both
 * Init overloads meet in Fill, which adds the rows, lays out the table and then fits the
 * background. Cards go through AddCardRows, where two effects of one step can share a row.
 */
#include "units/display/limit_break_info_list_ctrl.h"

#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/sprite.h"
#include "model/owned/iuser_unit.h"
#include "units/display/limit_break_info_ctrl.h"

namespace olvane {
namespace {

constexpr float BG_HEIGHT_FOR_LIMITBREAK_10 = 720;
constexpr float LIBRARY_DETAIL_POSITION_FOR_LIMITBREAK_10 = 340;
constexpr float DECREASE_BG_WIDTH_INPOPUP = 50;

bool RaisesSkillCap(const LimitbreakStepEffect& effect) {
  return effect.EffectKind() == LimitbreakPattern::EFFECT_KIND::MaxSkillup;
}

}  // namespace

DEFINE_COMPONENT(LimitBreakInfoListCtrl);

bool LimitBreakInfoListCtrl::IsLongList(const Rec<IUnit>& unit) {
  const std::size_t count = unit->IsBeast() ? unit.As<Beast>()->LimitbreakInfo().Effects.size()
                                            : unit.As<Card>()->LimitbreakInfo().Effects.size();
  return count > CardLimitbreakPattern::DEFAULT_STEP5;
}

void LimitBreakInfoListCtrl::Init(const Rec<IUserUnit>& userUnit, bool inPopup) {
  Fill(userUnit->Unit(), userUnit->LimitbreakStep, inPopup);
}

// Step 0 leaves the rows grey, as reachedStep >= Step() fails for steps from 1 on.
void LimitBreakInfoListCtrl::Init(const Rec<IUnit>& unit, bool inPopup) { Fill(unit, 0, inPopup); }

void LimitBreakInfoListCtrl::Fill(const Rec<IUnit>& unit, int reachedStep, bool inPopup) {
  // The cast gives null for a unit that is no dragon, which is then taken as a card.
  if (const Rec<Beast> beast = unit.As<Beast>()) {
    for (const auto& effect : beast->LimitbreakInfo().Effects) {
      AddRow(effect.Step())->Init(effect, reachedStep >= effect.Step(), inPopup, beast->IsSubBeast());
    }
  } else {
    AddCardRows(unit.As<Card>(), reachedStep, inPopup);
  }
  // The layout runs after the last row is in, so that it covers all of them.
  table->Reposition();
  table->SetEnabled(false);

  if (inPopup) bgSprite->SetWidth(bgSprite->Width() - DECREASE_BG_WIDTH_INPOPUP);
  if (!IsLongList(unit)) return;
  bgSprite->SetHeight(BG_HEIGHT_FOR_LIMITBREAK_10);
  if (!inPopup) Object()->SetLocalY(LIBRARY_DETAIL_POSITION_FOR_LIMITBREAK_10);
}

void LimitBreakInfoListCtrl::AddCardRows(const Rec<Card>& card, int reachedStep, bool inPopup) {
  const auto effects = card->LimitbreakInfo().Effects;
  const bool isLong = IsLongList(card);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // A long list has one row for each step: a raise of the skill cap becomes a mark on the step's other effect.
    const bool paired = isLong && i + 1 < effects.size() && effects[i].Step() == effects[i + 1].Step() &&
                        (RaisesSkillCap(effects[i]) || RaisesSkillCap(effects[i + 1]));
    // If step 6 of a long list holds MaxSkillup and then All, the All effect is shown with the
    // mark and the loop skips its partner. In a short list each effect keeps its own row.
    const auto& shown = paired && RaisesSkillCap(effects[i]) ? effects[i + 1] : effects[i];
    AddRow(shown.Step())->Init(shown, reachedStep >= shown.Step(), inPopup, paired);
    if (paired) ++i;
  }
}

Ref<LimitBreakInfoCtrl> LimitBreakInfoListCtrl::AddRow(int step) {
  const auto row = Template::Load(LimitBreakInfoCtrl::TEMPLATE).Instantiate<LimitBreakInfoCtrl>(table->Object());
  // Padding to five digits makes the names sort like numbers: step 3 becomes item_00003 and step
  // 10 item_00010.
  row->Object()->SetName(Format("item_{0:00000}", step));
  return row;
}

}  // namespace olvane
