#pragma once

#include <string_view>
#include <vector>

#include "units/display/list_item_skill_ctrl.h"
#include "units/sort/sort_option.h"

namespace olvane {

using SkillRows = std::vector<Ref<ListItemSkillCtrl>>;

// The caption of a skill list's sort button.
const char* SkillSortSpriteName(SKILL_SORT_RULE rule);

// In the option's order; equal rows stand by skill id in either direction.
SkillRows SortedSkillRows(const SkillRows& rows, const SortOption& option);

// Makes the rows the first children of their table, in this order, and names them after their places.
void PlaceSkillRows(const SkillRows& rows, std::string_view namePrefix = {});

}  // namespace olvane
