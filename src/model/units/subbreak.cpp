/*
 * Binds Subbreak to the subbreaks table; most columns listed are fields inherited from IBeastSkill
 * and Resonance, not its own.
 */
#include "model/units/subbreak.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Subbreak, "subbreaks",
      COLUMNS(TextForKing, AtlasSubbreakTextId, Id, Label, Text, FlavorTextPopup, FlavorTextBoot, FlavorTextFire, Tag,
              MaxLevel, SubbreakActionName, EffectiveWaiting, EffectiveTerm, LabelTextureVersionNumber, PublishAt,
              ResonanceKind));

}  // namespace olvane
