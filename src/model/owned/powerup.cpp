#include "model/owned/powerup.h"

#include "base/sequences.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"

namespace olvane {

bool Powerup::IsMedal() const {
  return Seq::Any(Feeds, [](const Rec<UserCard>& feed) { return feed->Card() && feed->Card()->IsGERare(); });
}

bool Powerup::IsLvMax() const { return Seq::Sum(Feeds, &UserCard::PowerupExp) >= Target->NeededMaxExp(); }

bool Powerup::IsSkillUp() const {
  const auto offered = Seq::SelectMany(Feeds, [](const Rec<UserCard>& feed) { return feed->UserCardSkills(); });
  return Seq::Any(Target->UserCardSkills(), [&](const Rec<UserCardSkill>& own) {
    const auto isSame = [&](const Rec<UserCardSkill>& row) { return !row->IsSecret() && row->SkillId == own->SkillId; };
    return !own->IsSecret() && !own->IsMaxLevel() && Seq::Any(offered, isSame);
  });
}

}  // namespace olvane
