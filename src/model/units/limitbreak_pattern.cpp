/*
 * Lists the limit-break columns once on the shared base, so the orb and dragon tables keep the
 * same layout.
 */
#include "model/units/limitbreak_pattern.h"

#include "model/core/table.h"

namespace olvane {

RECORD(LimitbreakPattern, COLUMNS(Id, LimitbreakPatternId, Step, EffectKind, Value));
TABLE(CardLimitbreakPattern, "card_limitbreak_patterns");
TABLE(BeastLimitbreakPattern, "beast_limitbreak_patterns");

}  // namespace olvane
