#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/core/record_enum.h"

namespace olvane {

// The resonance column of a skill, a dragon break or a sub break.
struct Resonance {
  NESTED_ENUM(RESONANCE_KIND, None = 0, All = 1, Ground = 2, Angel = 3, Darkness = 4);

  std::optional<int> ResonanceKind;

  ENUM_COLUMN(ResonanceKind, RESONANCE_KIND);
  // False for an unset column too, unlike `ResonanceKindEnum() == None`.
  bool IsResonanceNone() const { return Has(RESONANCE_KIND::None); }
  bool IsResonanceAll() const { return Has(RESONANCE_KIND::All); }
  bool IsResonanceGround() const { return Has(RESONANCE_KIND::Ground); }
  bool IsResonanceAngel() const { return Has(RESONANCE_KIND::Angel); }
  bool IsResonanceDarkness() const { return Has(RESONANCE_KIND::Darkness); }

  // Empty for `None`.
  static std::string SkillResonanceIconSpriteName(RESONANCE_KIND kind);
  static std::string HeartResonanceIconSpriteName(RESONANCE_KIND kind);

 private:
  bool Has(RESONANCE_KIND kind) const { return ResonanceKind == static_cast<int>(kind); }
};

}  // namespace olvane
