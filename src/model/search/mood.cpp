/*
 * Binds Mood to the table "moods", with its label and sort order.
 */
#include "model/search/mood.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Mood, "moods", COLUMNS(Id, Label, SortOrder));

}  // namespace olvane
