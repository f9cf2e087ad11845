/*
 * True when at least one feed's master passes `IsGERare`; feeds without a master are passed over.
 */
#include "model/owned/powerup.h"

#include "base/sequences.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"

namespace olvane {

bool Powerup::IsMedal() const {
  return Seq::Any(Feeds, [](const Rec<UserCard>& feed) { return feed->Card() && feed->Card()->IsGERare(); });
}

}  // namespace olvane
