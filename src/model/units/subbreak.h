#pragma once

#include "model/core/record.h"
#include "model/units/ibeast_skill.h"

namespace olvane {

// A sub break: the move that a sub dragon brings into a guild battle.
struct Subbreak : Record<Subbreak, IBeastSkill> {
  NESTED_ENUM(EFFECTIV_KIND, NONE = 0, HAVE = 1, UNKNOW = 2);

  std::int64_t AtlasSubbreakTextId = 0;
  std::string SubbreakActionName;
  bool EffectiveWaiting = false;
  bool EffectiveTerm = false;

  ENUM_COLUMN(ResonanceKind, RESONANCE_KIND, None, All, Ground, Angel, Darkness);
};

}  // namespace olvane
