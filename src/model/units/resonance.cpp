/*
 * Maps a resonance kind to an icon sprite name, in one set for skills and a parallel one for
 * hearts.
 */
#include "model/units/resonance.h"

namespace olvane {

std::string Resonance::SkillResonanceIconSpriteName(RESONANCE_KIND kind) {
  switch (kind) {
    case RESONANCE_KIND::All: return "icon_skill_reso_all";
    case RESONANCE_KIND::Ground: return "icon_skill_reso_ground";
    case RESONANCE_KIND::Angel: return "icon_skill_reso_angel";
    case RESONANCE_KIND::Darkness: return "icon_skill_reso_darkness";
    default: return {};
  }
}

// Covers the same kinds as the skill version. A new kind needs a case in both, or it falls to the
// default and gets no icon name.
std::string Resonance::HeartResonanceIconSpriteName(RESONANCE_KIND kind) {
  switch (kind) {
    case RESONANCE_KIND::All: return "icon_dora_reso_all";
    case RESONANCE_KIND::Ground: return "icon_dora_reso_ground";
    case RESONANCE_KIND::Angel: return "icon_dora_reso_angel";
    case RESONANCE_KIND::Darkness: return "icon_dora_reso_darkness";
    default: return {};
  }
}

}  // namespace olvane
