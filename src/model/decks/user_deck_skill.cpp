/*
 * Finds which of the deck's orbs carry a set skill and ranks them by level, then rarity, so that
 * the first holder is the strongest.
 */
#include "model/decks/user_deck_skill.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/decks/user_deck.h"

namespace olvane {

TABLE(UserDeckSkill, "user_deck_skills", COLUMNS(UsableNum, AvailableNum, Id, UserId, UserDeckId, SkillId, Line),
      LINK(UserDeck, UserDeckId), LINK(Skill, SkillId));

RecList<UserCardSkill> UserDeckSkill::SkillHolders() const {
  if (!UserDeck()) return {};
  const auto isHolder = [&](const auto& row) { return row->SkillId == SkillId && !row->IsSecret(); };
  RecList<UserCardSkill> holders;
  for (const Rec<UserCard>& orb : UserDeck()->UserCards()) {
    // Takes at most one row from each orb, so an orb is not listed twice. Secret rows do not
    // count, even when the skill matches.
    if (const auto row = Seq::FirstOrNull(orb->UserCardSkills(), isHolder)) holders.push_back(row);
  }
  return Seq::OrderByDescending(holders, [](const auto& row) {
    const Rec<Card> master = row->UserCard()->Card();
    return std::pair(row->Level, master ? master->Rarity : 0);
  });
}

Rec<UserCardSkill> UserDeckSkill::MaxUserCardSkill() const { return Seq::FirstOrNull(SkillHolders()); }

}  // namespace olvane
