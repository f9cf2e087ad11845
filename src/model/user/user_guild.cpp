/*
 * Follows the playing user's record through guild membership and seat to a position, and turns
 * that position's rates into multipliers for slime gains. Every public rate method differs only in
 * the pair of fields it hands to the shared helper.
 */
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/position.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// The position of the one who plays, if it applies at their level.
Rec<Position> ValidPosition() {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me ? me->GuildUser() : nullptr;
  const Rec<GuildPosition> seat = member ? member->GuildPosition() : nullptr;
  const Rec<Position> position = seat ? seat->Position() : nullptr;
  // Both bounds are inclusive: a range of 10 to 20 accepts levels 10 and 20. Testing the position
  // first also guards `me`, since a position is found only through a player.
  return position && position->LevelFrom <= me->Level && me->Level <= position->LevelTo ? position : nullptr;
}

float PositionRate(float Position::* rate, float Position::* coopRate) {
  const Rec<Position> position = ValidPosition();
  if (!position) return 1;
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  // Adds the flat rate and a share for each guild member to 1. Rates of 0.1 and 0.01 with 30
  // members give 1.1 + 0.3 = 1.4.
  return ((*position).*rate + 1) + (*position).*coopRate * static_cast<float>(guild ? guild->UsersCount : 0);
}

}  // namespace

Rec<Guild> User::JoinedGuild() const {
  const auto member = GuildUser();
  return member ? member->Guild() : nullptr;
}

bool User::IsValidPosition() { return ValidPosition() != nullptr; }

float User::PositionSlimeExpRate() { return PositionRate(&Position::SlimeExpRate, &Position::SlimeExpCoopRate); }

float User::PositionSlimePennyRate() { return PositionRate(&Position::SlimePennyRate, &Position::SlimePennyCoopRate); }

float User::PositionSlimeGachapRate() {
  return PositionRate(&Position::SlimeGachapRate, &Position::SlimeGachapCoopRate);
}

float User::PositionSlimeHomePointRate() {
  return PositionRate(&Position::SlimeHomePointRate, &Position::SlimeHomePointCoopRate);
}

}  // namespace olvane
