/*
 * Lists the columns that carry a quest step's outcome.
 */
#include "model/home/quest_step.h"

#include "model/core/table.h"

namespace olvane {

RECORD(QuestStep, COLUMNS(Progress, Penny, Ap, Stamina, Gachap, CardId));

}  // namespace olvane
