/*
 * Maps the owned dragon breaks to their table and tells whether one came from a limit break, by
 * looking for its `HeartId` among those that the dragon's present form gains that way.
 */
#include "model/owned/user_beast_heart.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/owned/user_beast.h"
#include "model/units/beast_limitbreak_heart.h"

namespace olvane {

TABLE(UserBeastHeart, "user_beast_hearts",
      COLUMNS(Id, Level, MaxLevel, UserId, UserBeastId, HeartId, ActualLatencySecs, ActualReactionSecs),
      LINK(UserBeast, UserBeastId), LINK(Heart, HeartId));

bool UserBeastHeart::IsLimitbreakHeart() const {
  // A missing dragon or master gives false.
  const Rec<Beast> form = UserBeast() ? UserBeast()->Beast() : nullptr;
  return form &&
         Seq::Any(form->BeastLimitbreakHearts(), [&](const auto& gained) { return gained->HeartId == HeartId; });
}

}  // namespace olvane
