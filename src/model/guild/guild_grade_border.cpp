/*
 * Ties the border record to the table "guild_grade_borders" and links each row to its grade.
 */
#include "model/guild/guild_grade_border.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildGradeBorder, "guild_grade_borders", COLUMNS(Id, GradeId, DemotionBorder, PromotionBorder, MaxCapacity, Open),
      LINK(Grade, GradeId));

}  // namespace olvane
