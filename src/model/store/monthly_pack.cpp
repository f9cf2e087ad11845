/*
 * Maps the monthly_packs table to the fields of MonthlyPack.
 */
#include "model/store/monthly_pack.h"

#include "model/core/table.h"

namespace olvane {

TABLE(MonthlyPack, "monthly_packs", COLUMNS(Id, JewelShopId, Label, Category, ValidDays));

}  // namespace olvane
