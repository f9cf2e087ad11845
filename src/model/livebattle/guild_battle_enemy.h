#pragma once

#include "model/core/imodel.h"

namespace olvane {

struct GuildBattleKing;
struct GuildBattleMatch;

// What a guild fights: another guild's side, or a king dragon.
struct GuildBattleEnemy : IModel {};

// Each gives null for an opponent of the other kind.
namespace EnemyExt {
Rec<GuildBattleMatch> AsMatch(const Rec<GuildBattleEnemy>& enemy);
Rec<GuildBattleKing> AsKing(const Rec<GuildBattleEnemy>& enemy);
}  // namespace EnemyExt

}  // namespace olvane
