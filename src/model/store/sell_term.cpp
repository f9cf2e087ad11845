/*
 * Maps sell_terms and tells whether some sale is running.
 */
#include "model/store/sell_term.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(SellTerm, "sell_terms", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt));

bool SellTerm::IsSell() {
  // The time is captured once, so the rows are all tested against the same moment. An empty table
  // gives false.
  return Seq::Any(All(), [now = Times::Now()](const auto& sale) {
    return Term::Holds(sale->StartAt, sale->EndAt, now, Term::BOTH_ENDS_EXCLUDED);
  });
}

}  // namespace olvane
