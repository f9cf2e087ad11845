/*
 * Maps the owned sub breaks to their table and tells whether one came from a limit break, by
 * looking for its `SubbreakId` among those that the dragon's present form gains that way.
 */
#include "model/owned/user_beast_subbreak.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/owned/user_beast.h"
#include "model/units/beast_limitbreak_subbreak.h"

namespace olvane {

TABLE(UserBeastSubbreak, "user_beast_subbreaks", COLUMNS(Id, UserId, UserBeastId, SubbreakId, Level, MaxLevel),
      LINK(User, UserId), LINK(UserBeast, UserBeastId), LINK(Subbreak, SubbreakId));

bool UserBeastSubbreak::IsLimitbreakSubbreak() const {
  // A missing dragon or master gives false.
  const Rec<Beast> form = UserBeast() ? UserBeast()->Beast() : nullptr;
  return form && Seq::Any(form->BeastLimitbreakSubbreaks(),
                          [&](const auto& gained) { return gained->SubbreakId == SubbreakId; });
}

}  // namespace olvane
