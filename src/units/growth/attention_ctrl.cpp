/*
 * Lights three lamps from a base unit and its chosen feeds. Either setter stores its part and
 * works out all three lamps again, so the two may be called in any order. Until there are both a
 * base and a feed, the lamps stay dark.
 */
#include "units/growth/attention_ctrl.h"

#include "base/sequences.h"
#include "model/owned/user_card.h"

namespace olvane {

DEFINE_COMPONENT(AttentionCtrl);

void AttentionCtrl::SetBaseUserCard(Rec<IUserUnit> unit) {
  baseUserCard = std::move(unit);
  UpdateAttentions();
}

void AttentionCtrl::SetFeedUserCardList(RecList<IUserUnit> feeds) {
  feedUserCardList = std::move(feeds);
  UpdateAttentions();
}

void AttentionCtrl::UpdateAttentions() {
  const bool hasPlan = baseUserCard && !feedUserCardList.empty();
  const auto earnsMedal = [](const Rec<IUserUnit>& feed) { return feed->Unit() && feed->Unit()->IsGetableMedal(); };
  const int exp = Seq::Sum(feedUserCardList, &IUserUnit::PowerupExp);
  medalOn->SetActive(hasPlan && Seq::Any(feedUserCardList, earnsMedal));
  skillupOn->SetActive(hasPlan && MaySkillUp());
  // With NeededMaxExp at 500, feeds worth 300 and 200 light it.
  levelMaxOn->SetActive(hasPlan && (exp >= baseUserCard->NeededMaxExp() || baseUserCard->IsMaxLevel()));
}

bool AttentionCtrl::MaySkillUp() const {
  const Rec<UserCard> orb = baseUserCard.As<UserCard>();
  // A base that is not an orb is judged by its own skill levels alone, whatever the feeds are.
  if (!orb) return !baseUserCard->IsMaxAllSkillLevel();
  return Seq::Any(feedUserCardList, [&](const Rec<IUserUnit>& feed) { return orb->CanSkillup(feed.As<UserCard>()); });
}

}  // namespace olvane
