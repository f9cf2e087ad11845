/*
 * Binds the battle texts of a dragon break to `atlas_heart_texts`.
 */
#include "model/units/atlas_heart_text.h"

#include "model/core/table.h"

namespace olvane {

TABLE(AtlasHeartText, "atlas_heart_texts", COLUMNS(Id, AtlasTextPopup, Phase1TextFire, Phase2TextFire, Phase3TextFire));

}  // namespace olvane
