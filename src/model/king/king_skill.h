#pragma once

#include "model/core/record.h"

namespace olvane {

// The skill that a king uses for a command.
struct KingSkill : Record<KingSkill> {
  std::int64_t KingId = 0;
  std::int64_t SkillId = 0;
  int CommandKind = 0;  // GuildBattleLog::KING_COMMANDS

  One<struct King> King;
  One<struct Skill> Skill;
};

}  // namespace olvane
