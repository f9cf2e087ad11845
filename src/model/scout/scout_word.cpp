/*
 * Binds the negotiation phrases to the "scout_words" table.
 */
#include "model/scout/scout_word.h"

#include "model/core/table.h"

namespace olvane {

TABLE(ScoutWord, "scout_words", COLUMNS(Id, Sex, Kind, TextureName));

}  // namespace olvane
