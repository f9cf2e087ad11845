/*
 * Lists the columns from which a news notice is read.
 */
#include "model/home/information_object.h"

#include "model/core/table.h"

namespace olvane {

RECORD(InformationObject, COLUMNS(Id, CreatedAt, UpdatedAt, Title, PublishFrom, PublishTo));

}  // namespace olvane
