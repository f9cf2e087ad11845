/*
 * Reads the guild ranks from the `grades` table.
 */
#include "model/masters/grade.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Grade, "grades", COLUMNS(Id, Name, Label));

}  // namespace olvane
