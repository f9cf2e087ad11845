#pragma once

#include "model/core/record.h"

namespace olvane {

// The small picture of an item, a skill, a guild position, a title or a trophy.
struct Icon : Record<Icon> {
  int ImageNumber = 0;
  int VersionNumber = 0;

  // That icon, or the default one when the id is unset or names no row.
  static Rec<Icon> FindOrDefault(OptionalId id);
  static Rec<Icon> GetItemIcon(const auto& item) { return FindOrDefault(item->IconId); }
  static Rec<Icon> GetSkillIcon(const auto& skill) { return FindOrDefault(skill->IconId); }
  static Rec<Icon> GetHeartIcon(const auto& position) { return FindOrDefault(position->IconId); }
};

}  // namespace olvane
