/*
 * Looks up the collaboration and anniversary gachas that are open now. Both lookups share one term
 * test, which reads the clock anew for each gacha it is given.
 */
#include "model/gacha/gacha.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Gacha, "gachas",
      COLUMNS(HasCollabo, HasAnniversary, Id, Label, Func, EventNumber, PayItemId, PayAmount, LotCount, Rarity,
              MaxCount, InitialPayAmount, Description, SortOrder),
      MOMENTS(StartAt, EndAt), COLUMNS(ExtendAt));

bool Gacha::IsGachaTerm(const Gacha& gacha) {
  const DateTime now = Times::Now();
  // At the very moment of `StartAt` or `EndAt` the gacha is not in its term.
  return Term::Holds(gacha.StartAt, gacha.EndAt, now, Term::BOTH_ENDS_EXCLUDED);
}

Rec<Gacha> Gacha::GetCollaboGacha() {
  return First([](const Gacha& gacha) { return gacha.HasCollabo && IsGachaTerm(gacha); });
}

Rec<Gacha> Gacha::GetAnniversaryGacha() {
  return First([](const Gacha& gacha) { return gacha.HasAnniversary && IsGachaTerm(gacha); });
}

}  // namespace olvane
