#pragma once

#include <array>
#include <string_view>

#include "server/request.h"

namespace olvane::server {

// The raid event: bosses that the four orbs summon, their battles, calls for help and the rewards of a defeat.
//
// A battle is a row of "user_raid_boss_battles" owned by its summoner; "raid_battle_members" and "raid_battle_logs"
// stay on the server and go out nested in the answers. Every attack is published on the battle's channel.

// The player's stock of the four orbs, in "user_raids", red, yellow, green and blue.
inline constexpr std::array<std::string_view, 4> kRaidOrbColumns{"raid_orb_red", "raid_orb_yellow", "raid_orb_green",
                                                                 "raid_orb_blue"};

// Neither end of the term counts.
Row* RunningRaidEvent(World& world);
// Refuses with "gohome" when the event is over.
Row& RequireRaidEvent(World& world);

// RP as of now, regained one each interval up to the most.
std::int64_t RaidRpNow(const World& world, const Row& userRaid, const Row& event);
Row& UserRaidOf(World& world, Id userId, const Row& event);

Row* MemberOf(World& world, const Row& battle, const Value& userId);
Row& JoinBattle(World& world, Row& battle, Id userId);
// The battle, its members ranked by damage, the latest logs and the asker's own share.
Row BattleAnswer(World& world, const Row& battle, Id userId);
Row DescribeRaidBattle(World& world, const Row& battle);
// How many take part in the battle.
std::int64_t AttendCount(World& world, const Row& battle);

enum class RaidAttack { Normal = 1, Full = 2 };
// What one attack costs the member now.
std::int64_t RaidAttackRp(World& world, const Row& event, const Row& battle, const Row& member, RaidAttack kind);
// Deals the attack, publishes it and settles a defeat. The caller has checked and paid its price.
Row& DealRaidAttack(World& world, Row& battle, Row& member, RaidAttack kind, std::int64_t usedRp);

// The raid orbs that a sending of the home field's gains carries.
void SettleRaid(World& world, const Request& request, Row& answer);

}  // namespace olvane::server
