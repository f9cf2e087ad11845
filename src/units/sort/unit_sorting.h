#pragma once

#include "model/owned/iuser_unit.h"
#include "units/sort/sort_option.h"

namespace olvane {

// The units that pass the option's filters, in its order.
RecList<IUserUnit> FilterAndSort(const RecList<IUserUnit>& units, const SortOption& option, SORT_TYPE type);

// The units that the saved settings allow to be sold unseen, cheapest first.
RecList<IUserUnit> AutoSellCandidates(const RecList<IUserUnit>& units);

}  // namespace olvane
