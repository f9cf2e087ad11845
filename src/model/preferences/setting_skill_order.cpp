/*
 * Keeps a list of skill ids for each deck and arranges the deck's skills by it. Saving and loading
 * both drop repeats, and loading also takes out the id that marks an empty list. The resets load
 * the list, filter it and save what is left, while the sorts only read it.
 */
#include "model/preferences/setting_skill_order.h"

#include "base/sequences.h"
#include "model/decks/user_deck_skill.h"
#include "model/preferences/preference.h"

namespace olvane::Setting {
namespace {

using SkillIds = GuildBattle::SkillIds;

// An empty list cannot be stored, so this id stands for one.
constexpr std::int64_t NO_SKILL = 0;

std::string KeyOf(int deckNo) { return "GuildBattle.SkillSort" + std::to_string(deckNo); }

bool IsOfKind(const Rec<Skill>& skill, Skill::KIND kind) { return skill && skill->KindEnum() == kind; }

RecList<UserDeckSkill> InOrder(const SkillIds& saved, const RecList<UserDeckSkill>& deckSkills) {
  RecList<UserDeckSkill> ordered;
  // Saved ids 7, 3, 9 with deck skills 3, 5, 7 give 7, 3, 5: id 9 finds no deck skill, and 5 has
  // no saved place.
  for (const std::int64_t id : saved) {
    const auto placed = Seq::FirstOrNull(deckSkills, [&](const auto& deckSkill) { return deckSkill->SkillId == id; });
    if (placed) ordered.push_back(placed);
  }
  for (const auto& deckSkill : deckSkills) {
    if (!Seq::Contains(saved, deckSkill->SkillId)) ordered.push_back(deckSkill);
  }
  return ordered;
}

}  // namespace

void GuildBattle::SaveSkillSort(int deckNo, const SkillIds& skillIds) {
  // Without the id for an empty list, the refused write would leave the old order stored, and a
  // reset of the last places would do nothing.
  Stored::LongList::Write(KeyOf(deckNo), skillIds.empty() ? SkillIds{NO_SKILL} : Seq::Distinct(skillIds));
}

SkillIds GuildBattle::LoadSkillSort(int deckNo) {
  SkillIds ids = Seq::Distinct(Stored::LongList::Read(KeyOf(deckNo), {}));
  std::erase(ids, NO_SKILL);
  return ids;
}

SkillIds GuildBattle::LoadSkillSortKind(int deckNo, Skill::KIND kind) {
  return Seq::Where(LoadSkillSort(deckNo), [&](std::int64_t id) { return IsOfKind(Skill::Find(id), kind); });
}

void GuildBattle::ResetSkillSortPlayerPosition(int deckNo, PLAYER_POSITION position, Skill::KIND kind) {
  // True keeps the place. A skill that both lines can use survives a reset of either, and `All`
  // falls through to the last return, which is then false for each id. A skill missing from the
  // master table keeps its place under `Kind` but loses it under `Front` or `Back`.
  const auto keepsItsPlace = [&](std::int64_t id) {
    const auto skill = Skill::Find(id);
    if (position == PLAYER_POSITION::Kind) return !IsOfKind(skill, kind);
    if (position == PLAYER_POSITION::Front) return skill && skill->IsBack();
    return position == PLAYER_POSITION::Back && skill && skill->IsFront();
  };
  SaveSkillSort(deckNo, Seq::Where(LoadSkillSort(deckNo), keepsItsPlace));
}

void GuildBattle::ResetNoSkillSort(int deckNo, const RecList<UserDeckSkill>& deckSkills) {
  const auto isInDeck = [&](std::int64_t id) {
    return Seq::Any(deckSkills, [&](const auto& deckSkill) { return deckSkill->SkillId == id; });
  };
  SaveSkillSort(deckNo, Seq::Where(LoadSkillSort(deckNo), isInDeck));
}

RecList<UserDeckSkill> GuildBattle::SortSwapDeckSkills(int deckNo, const RecList<UserDeckSkill>& deckSkills) {
  return InOrder(LoadSkillSort(deckNo), deckSkills);
}

RecList<UserDeckSkill> GuildBattle::SortSwapSkillsKind(int deckNo, const RecList<UserDeckSkill>& deckSkills,
                                                       Skill::KIND kind) {
  // Skills of other kinds are absent from the filtered ids, so they follow in the order of
  // `deckSkills`.
  return InOrder(LoadSkillSortKind(deckNo, kind), deckSkills);
}

}  // namespace olvane::Setting
