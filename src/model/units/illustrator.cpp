/*
 * Binds Illustrator to the illustrators table, which holds an id and a name.
 */
#include "model/units/illustrator.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Illustrator, "illustrators", COLUMNS(Id, Name));

}  // namespace olvane
