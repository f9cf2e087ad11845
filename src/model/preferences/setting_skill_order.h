#pragma once

#include <cstdint>
#include <vector>

#include "model/units/skill.h"

namespace olvane {
struct UserDeckSkill;
}

namespace olvane::Setting {

// The order in which the player has arranged each deck's skills. The server knows nothing of it. A skill that is
// missing from the master table is of no kind and no line.
struct GuildBattle {
  enum class PLAYER_POSITION { Kind, Front, Back, All };
  using SkillIds = std::vector<std::int64_t>;

  // Only the first of repeated ids is kept.
  static void SaveSkillSort(int deckNo, const SkillIds& skillIds);
  static SkillIds LoadSkillSort(int deckNo);
  static SkillIds LoadSkillSortKind(int deckNo, Skill::KIND kind);

  // Forgets the places of the skills of that kind, of those that only that line can use, or of all.
  static void ResetSkillSortPlayerPosition(int deckNo, PLAYER_POSITION position, Skill::KIND kind = {});
  // Forgets the places of the skills that have left the deck.
  static void ResetNoSkillSort(int deckNo, const RecList<UserDeckSkill>& deckSkills);

  // Those with a saved place in that order, then the others as they were.
  static RecList<UserDeckSkill> SortSwapDeckSkills(int deckNo, const RecList<UserDeckSkill>& deckSkills);
  static RecList<UserDeckSkill> SortSwapSkillsKind(int deckNo, const RecList<UserDeckSkill>& deckSkills,
                                                   Skill::KIND kind);
};

}  // namespace olvane::Setting
