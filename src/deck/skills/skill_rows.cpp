/*
 * Orders skill rows for the lists that show them and applies that order to the scene.
 * SortedSkillRows returns a new list and moves nothing; PlaceSkillRows then renames the rows and
 * sets their places among their siblings.
 */
#include "deck/skills/skill_rows.h"

#include "base/sequences.h"

namespace olvane {
namespace {

constexpr char SORT_COST_SPRITE_NAME[] = "label_sort_cost";
constexpr char SORT_AP_SPRITE_NAME[] = "label_sort_AP";
constexpr char SORT_LV_SPRITE_NAME[] = "label_sort_lv";
constexpr char SORT_USECOUNT_SPRITE_NAME[] = "label_sort_useCount";

std::int64_t SortKey(const ListItemSkillCtrl& row, SKILL_SORT_RULE rule) {
  switch (rule) {
    case SKILL_SORT_RULE::Ap: return row.Skill()->Ap;
    case SKILL_SORT_RULE::Lv: return row.MaxLevel();
    case SKILL_SORT_RULE::Count: return row.Skill()->UsesOf(Seq::Count(row.UserCardSkills()));
    // Any rule without a case of its own sorts by cost, matching the default caption in
    // SkillSortSpriteName.
    default: return row.Skill()->Cost;
  }
}

}  // namespace

const char* SkillSortSpriteName(SKILL_SORT_RULE rule) {
  switch (rule) {
    case SKILL_SORT_RULE::Ap: return SORT_AP_SPRITE_NAME;
    case SKILL_SORT_RULE::Lv: return SORT_LV_SPRITE_NAME;
    case SKILL_SORT_RULE::Count: return SORT_USECOUNT_SPRITE_NAME;
    default: return SORT_COST_SPRITE_NAME;
  }
}

SkillRows SortedSkillRows(const SkillRows& rows, const SortOption& option) {
  // A value outside the enum leaves the rows in the order they came in.
  if (!Seq::Contains(EnumValues<SKILL_SORT_RULE>(), option.skillSortRule)) return rows;
  const SkillRows byId = Seq::OrderBy(rows, [](const auto& row) { return row->Skill()->Id; });
  const auto key = [&](const auto& row) { return SortKey(*row, option.skillSortRule); };
  // Ties keep the id order from the first pass. Ids 1, 2, 3 with costs 5, 9, 5 come out as 1, 3, 2
  // ascending and 2, 1, 3 descending.
  return Seq::OrderBy(byId, key, option.sortOrder == SORT_ORDER::Asc);
}

void PlaceSkillRows(const SkillRows& rows, std::string_view namePrefix) {
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i]->NameChange(i, namePrefix);
    // Going upward from 0 matters: each row is put directly behind those already placed, which
    // pushes the unplaced ones back.
    rows[i]->Object()->SetSiblingIndex(i);
  }
}

}  // namespace olvane
