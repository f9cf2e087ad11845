/*
 * Picks one of four bars for a unit and lights the stars that its limit-break step has earned. A
 * bare unit gets a bar alone. An owned unit goes on to showUnitLimitBreakStepStar, which shares
 * IsPastFirstRow with Init so that the chosen bar and the lit stars agree.
 */
#include "units/display/limit_break_bar.h"

#include "base/format.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/iuser_unit.h"
#include "model/units/iunit.h"
#include "model/units/limitbreak_pattern.h"

namespace olvane {
namespace {

constexpr int ROW_LENGTH = CardLimitbreakPattern::DEFAULT_STEP5;
constexpr char LIMITBREAK_STAR[] = "elm_limitbreak_star";
constexpr char LIMITBREAK_RAINBOW_STAR[] = "star_on10";

// A unit whose maximum is a single row gives false even when it is full. With a maximum of 10,
// step 4 gives false and step 5 true.
bool IsPastFirstRow(const IUserUnit& userUnit) {
  return userUnit.MaxLimitBreakCount() > ROW_LENGTH && userUnit.LimitbreakStep >= ROW_LENGTH;
}

void Light(const WiredList<Sprite>& stars, int count, const char* sprite) {
  for (int i = 0; i < std::min(count, ROW_LENGTH); ++i) stars[i]->SetSprite(sprite);
}

}  // namespace

DEFINE_COMPONENT(LimitBreakBar);

void LimitBreakBar::Init(const IUnit& unit) {
  if (!unit.CanLimitbreak()) return ShowOnly(limitBreakBarNone);
  ShowOnly(unit.CanEvolution() ? limitBreakBarYet : limitBreakBarOn);
}

void LimitBreakBar::Init(const IUserUnit& userUnit, bool showDetailButton) {
  if (!userUnit.CanLimitbreak() && !userUnit.IsMaxLimitbreak()) return ShowOnly(limitBreakBarNone);
  limitBreakDetailButton->SetActive(showDetailButton);
  if (userUnit.CanLimitbreak() && !userUnit.IsMaxEvol()) return ShowOnly(limitBreakBarYet);
  ShowOnly(IsPastFirstRow(userUnit) ? limitBreakBarRainbow : limitBreakBarOn);
  showUnitLimitBreakStepStar(userUnit);
}

void LimitBreakBar::showUnitLimitBreakStepStar(const IUserUnit& userUnit) {
  const int step = userUnit.LimitbreakStep;
  if (!IsPastFirstRow(userUnit)) return Light(limitBreakSprite, step, LIMITBREAK_STAR);

  // The last row stays on show when it is full.
  const bool isMax = userUnit.IsMaxLimitbreak();
  // With rows of five and a maximum of 10, step 7 lights 2 stars beside the label 5. Step 10 would
  // give 10 % 5 = 0, so a full unit takes the whole row: 5 stars and the label 5.
  const int inRow = isMax ? ROW_LENGTH : step % ROW_LENGTH;
  Light(limitBreakRainbowSprite, inRow, LIMITBREAK_RAINBOW_STAR);
  limitBreakEveryFiveStepLabel->SetText(ToText((isMax ? userUnit.MaxLimitBreakCount() : step) - inRow));
}

// Bars are compared by object, so bar must be one of the four, or all of them are switched off.
void LimitBreakBar::ShowOnly(const Ref<SceneObject>& bar) {
  for (const auto* other : {&limitBreakBarOn, &limitBreakBarRainbow, &limitBreakBarNone, &limitBreakBarYet}) {
    (*other)->SetActive(other->Get() == bar.Get());
  }
}

}  // namespace olvane
