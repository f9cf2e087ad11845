/*
 * Binds the battle texts of a sub break to `atlas_subbreak_texts`.
 */
#include "model/units/atlas_subbreak_text.h"

#include "model/core/table.h"

namespace olvane {

TABLE(AtlasSubbreakText, "atlas_subbreak_texts",
      COLUMNS(Id, AtlasTextPopup, Phase1TextFire, Phase2TextFire, Phase3TextFire));

}  // namespace olvane
