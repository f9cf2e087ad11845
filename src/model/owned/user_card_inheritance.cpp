/*
 * Works out which skills a feed can pass to this orb and which slot would take them.
 * SkillsWithRoomHere does the filtering that both ways of inheriting share; the inherit and
 * re-inherit lists narrow its result, and the two feed lists keep the owned orbs for which
 * something remains. The methods are called on the receiving orb, with the feed as argument.
 */
#include "base/sequences.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"

namespace olvane {

RecList<UserCard> UserCard::InheritableUserCards() {
  return Seq::Where(User::Me()->UserCards(),
                    [](const auto& orb) { return Seq::Any(orb->UserCardSkills(), &UserCardSkill::IsInherits); });
}

RecList<CardLimitbreakSkill> UserCard::notGetlimitBreakSkillList() const {
  if (!Card()) return {};
  const auto learned = Seq::Select(UserCardSkills(), &UserCardSkill::SkillId);
  return Seq::Where(Card()->CardLimitbreakSkills(),
                    [&](const auto& gained) { return !Seq::Contains(learned, gained->SkillId); });
}

// The feed's skills for which this orb has a slot, and which it neither has nor will gain by limit break.
UserCard::Skills UserCard::SkillsWithRoomHere(const UserCard& feed) const {
  // ReInheritFeeds also passes this orb itself, which has nothing to teach itself.
  if (feed.Id == Id) return {};
  // Skills still to come by limit break count as taken, so that no slot is spent on them. With
  // skills 10 and 11 learned and 12 to come, a feed with 11, 12 and 13 offers only 13.
  const auto taken = Seq::Concat(Seq::Select(UserCardSkills(), &UserCardSkill::SkillId),
                                 Seq::Select(notGetlimitBreakSkillList(), &CardLimitbreakSkill::SkillId));
  return Seq::Where(feed.UserCardSkills(), [&](const Rec<UserCardSkill>& row) {
    const std::optional<SkillKind> kind = row->DisplayKind();
    // The kind is tested first because the slot lookup dereferences it. A filled slot counts as
    // room too, since it can be overwritten.
    return kind && !Seq::Contains(taken, row->SkillId) && !OverridableUserCardSkills(*kind).empty();
  });
}

UserCard::Skills UserCard::InheritableSkillsByFeedUserCard(const Rec<UserCard>& feed) const {
  // Skills that the feed has itself inherited may pass, but its empty slots and locked skills may
  // not.
  return Seq::Where(SkillsWithRoomHere(*feed), [](const auto& row) {
    return !row->IsPlaceholder() && !row->IsSecret() && !row->IsLimitbreakSecret();
  });
}

UserCard::Skills UserCard::ReInheritableSkillsByFeedUserCard(const Rec<UserCard>& feed) const {
  return Seq::Where(SkillsWithRoomHere(*feed), &UserCardSkill::Inherited);
}

RecList<UserCard> UserCard::InheritFeeds() const {
  return Seq::Where(User::Me()->UserCardsNotInDeck(),
                    [&](const auto& feed) { return !InheritableSkillsByFeedUserCard(feed).empty(); });
}

RecList<UserCard> UserCard::ReInheritFeeds() const {
  return Seq::Where(User::Me()->UserCards(),
                    [&](const auto& feed) { return !ReInheritableSkillsByFeedUserCard(feed).empty(); });
}

UserCard::Skills UserCard::OverridableUserCardSkills(SkillKind kind) const {
  return Seq::Where(UserCardSkills(), [&](const auto& row) { return row->IsInherits() && row->DisplayKind() == kind; });
}

Rec<UserCardSkill> UserCard::OverridablePriorUserCardSkill(const Rec<UserCardSkill>& inheriting) const {
  const std::optional<SkillKind> kind = inheriting->DisplayKind();
  if (!kind) return nullptr;
  return Seq::MaxBy(OverridableUserCardSkills(*kind),
                    [](const auto& slot) { return std::pair(slot->IsPlaceholder(), slot->Inherited); });
}

bool UserCard::IsAllInherited(SkillKind kind) const {
  const Skills slots = OverridableUserCardSkills(kind);
  // A single filled slot gives false, because there is nothing to choose between.
  return slots.size() > 1 && Seq::All(slots, &UserCardSkill::Inherited);
}

}  // namespace olvane
