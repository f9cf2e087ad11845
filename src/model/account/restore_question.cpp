/*
 * Ties `RestoreQuestion` to the `restore_questions` table and its two columns.
 */
#include "model/account/restore_question.h"

#include "model/core/table.h"

namespace olvane {

TABLE(RestoreQuestion, "restore_questions", COLUMNS(Id, Label));

}  // namespace olvane
