/*
 * Maps the player's points per term to their table, with links to user and term.
 */
#include "model/dragon/user_dragon_battle.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserDragonBattle, "user_dragon_battles",
      COLUMNS(Id, UserId, DragonBattleTermId, DragonMissionP, AchievedStep, DeletedAt, ExpiredAt), LINK(User, UserId),
      LINK(DragonBattleTerm, DragonBattleTermId));

}  // namespace olvane
