/*
 * Maps the darts board's effects to the columns of their table.
 */
#include "model/gacha/gacha_group_dart_effect.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GachaGroupDartEffect, "gacha_group_dart_effects", COLUMNS(Id, Label, FlavorText, ImageVersionNumber));

}  // namespace olvane
