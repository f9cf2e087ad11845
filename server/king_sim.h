#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "server/world.h"

namespace olvane::server {
struct Request;
}

namespace olvane::server::king {

// A guild's battle against a king dragon. The guild's match has no enemy match; its opponent is one row of
// "guild_battle_kings" for the match. The first king has a barrier over its HP; the second goes round three
// phases: shield meteors that default attacks knock out without AP, a barrier to break before the finisher
// comes, and the king itself. Each kill brings the king back one level higher.

inline constexpr int kVuvevu = 1;
inline constexpr int kAtlas = 2;

inline constexpr int kPhaseDefault = 0;
inline constexpr int kPhaseMeteor = 1;
inline constexpr int kPhaseDefend = 2;
inline constexpr int kPhaseDefeat = 3;

inline constexpr int kStatusNormal = 1;
inline constexpr int kStatusBroken = 3;
inline constexpr int kStatusWeak = 4;

inline constexpr int kShields = 5;
inline constexpr int kBarrierRestoreSeconds = 60;
inline constexpr int kSpecialCoolSeconds = 10 * 60;
inline constexpr int kHeroFreeSkills = 3;

// The king of the match; null in a battle against a guild.
Row* KingOf(World& world, const Row& match);
// The match of the guild's battle against a king that runs now; null when there is none.
Row* KingMatchOf(World& world, const Value& guildId);

// The matches against a king that are fought now, each moved on to `at` first.
std::vector<std::reference_wrapper<Row>> FightingMatches(World& world, Time at);

// A log row of the match made to tell of the king: its level, and no damage yet.
Row AgainstKing(Row log, const Row& king);
// What "enemy_king" carries.
Row DescribeKing(World& world, const Row& king);
// The status of the guild's side, as answers and pushes carry it.
Row DescribeKingStatus(World& world, Row& match);
// What "guild_battle" carries in the init answer of a king battle.
Row DescribeKingBattle(World& world, Row& match);

// The answer of "guild_battles/init" in a battle against a king.
void AnswerInit(Request& request, Row& match, bool isFirst);

// Whether a term of battles against the kings runs now.
bool InKingTerm(World& world);
// The guild's last battle against a king as its result tells it, with the player's share: the king's label, the
// levels felled and reached, the guild's damage, and the player's damage, meteors and scales. Empty when the guild
// has fought none.
Row LastResultOf(World& world, const Value& guildId, std::int64_t userId);

// The phase name that an action names, or -1.
int PhaseNamed(std::string_view name);
// The AP ceiling of the player in the king term that runs now, else the player's own.
std::int64_t ApCeiling(World& world, const Row& user);
// Gives the seat's member the AP that the king has given back since the last time, up to the ceiling; gives the
// log rows of the recoveries.
List RecoverAp(World& world, Row& match, Row& seat, Row& user);
// True when the skill costs nothing now: a default attack against the second king among its meteors.
bool IsFree(World& world, const Row& match, const Row& skill);
// What the skill costs a member without the hero's gift: nothing when it is free, magic ten less, none below 0.
std::int64_t PlainCostOf(World& world, const Row& match, const Row& skill);
// What it costs the seat's member now: nothing while the hero's gift lasts.
std::int64_t CostOf(World& world, const Row& match, const Row& seat, const Row& skill);

// Whether an action sent for `phase` comes after that phase of the second king has ended. Heals reach the members
// whatever the king does, and an action that names no phase (a limit break) is not one chosen against a phase.
bool IsPhaseOver(const Row& king, const Row& skill, int phase);

// One skill of a seated member against the king. `phase` is the phase that the member saw; an action sent for a
// phase that is over does nothing to the king. Returns the log row.
Row& Strike(World& world, Row& match, Row& seat, const Row& skill, int phase);
// A dragon break against the king: it waits the king's own time for it and strikes once, with no time of effect
// after, as the battle shows it; until it has struck no other break can be set off.
Row& InvokeHeart(World& world, Row& match, Row& seat, const Value& heartId);
// The hero's special attack, once every ten minutes for the whole guild; each member then has a few skills free.
Row& CallHero(World& world, Row& match, Row& seat);
// Moves the king on to `at`: the first king's barrier comes back, the second king's finisher falls.
void Advance(World& world, Row& match, Time at);
// The guild hears of the new log rows and the king's state.
void Publish(World& world, Row& match, const List& logs);

}  // namespace olvane::server::king
