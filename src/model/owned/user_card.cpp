/*
 * Maps owned orbs to their table and answers which of an orb's skills can still grow. The skill
 * questions start from UsableSkills, which leaves out empty inherit slots and skills that are
 * still locked. A level test or a cap test then runs over that list, and a feed item or feed orb
 * is accepted when the matching level test finds something left to raise.
 */
#include "model/owned/user_card.h"

#include <set>

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/items/item.h"

namespace olvane {

TABLE(UserCard, "user_cards",
      COLUMNS(ReInheritPenny, Id, Level, AddonLevel, Exp, AssaultAtk, AssaultDfn, MagicAtk, MagicDfn, Rarity, EvolStep,
              PrevLevelExp, NextLevelExp, MaxLevelExp, PowerupExp, PowerupPenny, EvolPenny, InheritPenny, BurstPenny,
              BurstPotential, SellPenny, LimitbreakStep, Locked, UserId, CardId, HasBurstBonus, Deleted, DeletedReason),
      LINK(Card, CardId), LINK(User, UserId), LINK_BY(UserCardSkills, UserCardId));

RecList<UserCard> UserCard::FindByIds(const std::vector<std::int64_t>& ids) {
  const std::set<std::int64_t> wanted(ids.begin(), ids.end());  // an answer's list, which may be long
  return Where([&](const UserCard& orb) { return wanted.contains(orb.Id); });
}

// A rarity other than UR and LG costs the SR price, so a new rarity needs its own case to be
// priced differently.
int UserCard::LimitBreakPenny() const {
  switch (MemberOrZero<IUnit::RARITY>(Rarity)) {
    case IUnit::RARITY::UR: return LIMITBREAK_PENNY_ORB_UR;
    case IUnit::RARITY::LG: return LIMITBREAK_PENNY_ORB_LG;
    default: return LIMITBREAK_PENNY_ORB_SR;
  }
}

UserCard::Skills UserCard::UsableSkills(std::optional<SkillKind> kind) const {
  return Seq::Where(UserCardSkills(),
                    [&](const auto& row) { return (!kind || row->DisplayKind() == kind) && row->IsUseable(); });
}

UserCard::Skills UserCard::CapRaisableSkills(std::optional<SkillKind> kind) const {
  return Seq::Where(UsableSkills(kind), [](const auto& row) { return row->RemainSkillupCount > 0; });
}

bool UserCard::IsSkillMax(std::optional<SkillKind> kind) const {
  // An empty list passes, so CanSkillup refuses an item for a kind of which the orb has no usable
  // skill.
  return Seq::All(UsableSkills(kind), &UserCardSkill::IsMaxLevel);
}

bool UserCard::IsMaxAllSkillLevel() const { return IsSkillMax(std::nullopt); }

bool UserCard::CanSkillup(const Rec<Item>& item) const {
  // The first flag that matches decides alone: a front item is refused once the front skills are
  // maxed, even if back skills could still grow.
  if (item->IsSkillupFront()) return !IsSetFrontSkillMax();
  if (item->IsSkillupBack()) return !IsSetBackSkillMax();
  if (item->IsSkillupReactive()) return !IsSetReactiveSkillMax();
  return item->IsSkillupAll() && !IsMaxAllSkillLevel();
}

bool UserCard::CanSkillup(const Rec<UserCard>& feed) const {
  return Seq::Any(feed->UsableSkills(std::nullopt),
                  [&](const auto& row) { return row->DisplayKind() && !IsSkillMax(row->DisplayKind()); });
}

}  // namespace olvane
