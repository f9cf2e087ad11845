/*
 * Maps deck skills to their table and links them to their skill rows.
 */
#include "model/dragon/dragon_battle_skill.h"

#include "model/core/table.h"

namespace olvane {

TABLE(DragonBattleSkill, "dragon_battle_skills", COLUMNS(Id, SkillId, Level, DeckId, Label), LINK(Skill, SkillId));

}  // namespace olvane
