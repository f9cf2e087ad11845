/*
 * Derives the skills and breaks that a deck has set, could still set, or could gain from new
 * members. For skills, the set rows are resolved to their masters, and the orbs' own rows are then
 * filtered against them and grouped. A set skill that no orb of the deck carries therefore appears
 * in no group. Breaks follow the same idea with flat lists, where the set ones are subtracted from
 * those the dragons have.
 */
#include "framework/collections.h"
#include "model/decks/user_deck.h"

namespace olvane {

namespace {

RecList<Skill> MastersOf(const RecList<UserDeckSkill>& deckSkills) {
  return Extentions::Compact(Seq::Select(deckSkills, [](const auto& row) { return row->Skill(); }));
}

// Files each orb's rows under their master, so two orbs with the same skill give one group of two
// rows. The null and secret tests run before keep, which may therefore read the skill freely.
UserDeck::SkillGroups GroupSkills(const RecList<UserCard>& orbs, const std::function<bool(const Rec<Skill>&)>& keep) {
  UserDeck::SkillGroups groups;
  for (const Rec<UserCard>& orb : orbs) {
    for (const Rec<UserCardSkill>& row : orb->UserCardSkills()) {
      const Rec<Skill> skill = row->Skill();
      if (skill && !row->IsSecret() && keep(skill)) groups[skill].push_back(row);
    }
  }
  return groups;
}

RecList<UserBeastHeart> HeartsOf(const RecList<UserBeast>& dragons) {
  return Extentions::Compact(Seq::Select(dragons, [](const auto& dragon) { return dragon->UserBeastHeart(); }));
}

RecList<UserBeastSubbreak> SubbreaksOf(const RecList<UserBeast>& dragons) {
  return Extentions::Compact(Seq::Select(dragons, [](const auto& dragon) { return dragon->UserBeastSubbreak(); }));
}

}  // namespace

RecList<UserDeckSkill> UserDeck::UserDeckSkillsByLine(LINE line) const {
  return Seq::Where(UserDeckSkills(), [&](const auto& row) { return row->LineEnum() == line; });
}

RecList<UserDeckSkill> UserDeck::UserDeckSkillsByKind(Skill::KIND kind) const {
  // Looks the rows up by this deck's Id. A row without its master has no kind and is left out.
  return Seq::Where(UserDeckSkill::AllBy("UserDeckId", Id),
                    [&](const auto& row) { return row->Skill() && row->Skill()->KindEnum() == kind; });
}

RecList<UserDeckSkill> UserDeck::ActiveSkillsKind(Skill::KIND kind) const {
  const auto active = Seq::Where(UserDeckSkills(), [&](const auto& row) {
    const Rec<Skill> skill = row->Skill();
    return skill && skill->KindEnum() == kind && !skill->IsDisplayReactive() && !skill->IsDefault();
  });
  // The row's Id breaks ties, so skills of equal AP keep a stable order. The filter above has
  // already ruled out a null skill.
  return Seq::OrderBy(active, [](const auto& row) { return std::pair(row->Skill()->Ap, row->Id); });
}

// Adds up rows, not different skills: a skill of cost 5 set in two rows counts 10 here. The
// overload for one line counts it as 5 if both rows are on that line.
int UserDeck::SkillCostSum() const { return Seq::Sum(MastersOf(UserDeckSkills()), &Skill::Cost); }

int UserDeck::SkillCostSum(LINE line) const {
  return Seq::Sum(Seq::Distinct(MastersOf(UserDeckSkillsByLine(line))), &Skill::Cost);
}

UserDeck::SkillGroups UserDeck::SelectedSkills() const {
  const RecList<Skill> set = MastersOf(UserDeckSkills());
  return GroupSkills(UserCards(), [&](const Rec<Skill>& skill) { return Seq::Contains(set, skill); });
}

UserDeck::SkillGroups UserDeck::SelectedSkillsByLine(LINE line) const {
  const RecList<Skill> set = MastersOf(UserDeckSkillsByLine(line));
  return GroupSkills(UserCards(), [&](const Rec<Skill>& skill) { return Seq::Contains(set, skill); });
}

UserDeck::SkillGroups UserDeck::SelectableSkills() const {
  // A skill set on any line is excluded here. The overload below checks only its own line, so a
  // skill set on the front can still be offered for the back.
  const RecList<Skill> set = MastersOf(UserDeckSkills());
  return GroupSkills(UserCards(),
                     [&](const Rec<Skill>& skill) { return !skill->IsInherit() && !Seq::Contains(set, skill); });
}

UserDeck::SkillGroups UserDeck::SelectableSkills(LINE line) const {
  const RecList<Skill> set = MastersOf(UserDeckSkillsByLine(line));
  return GroupSkills(UserCards(), [&](const Rec<Skill>& skill) {
    // LINE::All meets neither condition, so asking for it gives no groups.
    const bool suitsLine = (line == LINE::Front && skill->IsFront()) || (line == LINE::Back && skill->IsBack());
    return suitsLine && !skill->IsInherit() && !Seq::Contains(set, skill);
  });
}

UserDeck::SkillGroups UserDeck::NotAsignCardSkills() const {
  // Accepts every skill, but GroupSkills still drops secret rows and those without a master.
  return GroupSkills(RemainUserCards(), [](const Rec<Skill>&) { return true; });
}

RecList<UserBeastHeart> UserDeck::SelectedUserBeastHearts() const {
  const auto set = Seq::Select(UserDeckHearts(), &UserDeckHeart::HeartId);
  return Seq::Where(HeartsOf(UserBeasts()), [&](const auto& row) { return Seq::Contains(set, row->HeartId); });
}

RecList<UserBeastSubbreak> UserDeck::SelectedUserBeastSubbreaks() const {
  const auto set = Seq::Select(UserDeckSubbreaks(), &UserDeckSubbreak::SubbreakId);
  return Seq::Where(SubbreaksOf(UserBeasts()), [&](const auto& row) { return Seq::Contains(set, row->SubbreakId); });
}

RecList<UserBeastHeart> UserDeck::SelectableHearts() const {
  // The candidates come from main dragons only, while the set breaks also cover sub dragons. Those
  // extra rows have nothing to remove.
  return Seq::Except(HeartsOf(DragonsIn(UserMainBeasts())), SelectedUserBeastHearts());
}

RecList<UserBeastSubbreak> UserDeck::SelectableSubbreaks() const {
  // Sub breaks are offered from the sub dragons only.
  return Seq::Except(SubbreaksOf(DragonsIn(UserSubBeasts())), SelectedUserBeastSubbreaks());
}

UserDeck::HeartGroups UserDeck::NotAsignCardHearts() const {
  HeartGroups groups;
  for (const Rec<UserBeastHeart>& row : HeartsOf(RemainUserBeasts())) {
    // Without this test, rows lacking their master would gather under a null key.
    if (row->Heart()) groups[row->Heart()].push_back(row);
  }
  return groups;
}

}  // namespace olvane
