#include "model/store/sell_term.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(SellTerm, "sell_terms", COLUMNS(Id, OpenAt, StartAt, EndAt, CloseAt));

bool SellTerm::IsSell() {
  return Seq::Any(All(), [now = Times::Now()](const auto& sale) {
    return sale->StartAt && sale->EndAt && *sale->StartAt < now && now < *sale->EndAt;
  });
}

}  // namespace olvane
