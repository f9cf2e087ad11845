/*
 * Binds NeededAtkDfnSum to its table; the lower bound may be absent.
 */
#include "model/search/needed_atk_dfn_sum.h"

#include "model/core/table.h"

namespace olvane {

TABLE(NeededAtkDfnSum, "needed_atk_dfn_sums", COLUMNS(Id, Label, AtkDfnSumFrom));

}  // namespace olvane
