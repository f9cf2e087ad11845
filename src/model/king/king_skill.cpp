/*
 * Joins kings to skills: each row links to one of both.
 */
#include "model/king/king_skill.h"

#include "model/core/table.h"

namespace olvane {

TABLE(KingSkill, "king_skills", COLUMNS(Id, KingId, SkillId, CommandKind), LINK(King, KingId), LINK(Skill, SkillId));

}  // namespace olvane
