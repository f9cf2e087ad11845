/*
 * Binds StayTerm to the table "stay_terms", with a label for each choice.
 */
#include "model/search/stay_term.h"

#include "model/core/table.h"

namespace olvane {

TABLE(StayTerm, "stay_terms", COLUMNS(Id, Label));

}  // namespace olvane
