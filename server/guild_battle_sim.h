#pragma once

#include <string>
#include <string_view>

#include "server/world.h"

namespace olvane::server::battle {

// A running guild battle: a row of "guild_battles" (its times), two rows of "guild_battle_matches", one for each guild,
// and their seats in "guild_battle_members" (made from the guilds' members, strongest first, when a side has none).
// The match rows carry the live status of their side: points, combos, the dragon break and its sub break. Every action
// becomes a row of "guild_battle_logs" and goes out to both guilds' channels.

inline constexpr int kFrontCount = 5;
inline constexpr int kSeats = 10;
inline constexpr int kMaxAp = 100;
inline constexpr int kCheersPerBattle = 5;
inline constexpr int kCheerAp = 5;
inline constexpr int kComboSeconds = 300;
// How long a stunned member lies before he stands up, unless the game's settings say otherwise.
inline constexpr int kReviveSeconds = 60;
inline constexpr int kSubbreakLeadSeconds = 30;
// How long a dragon break's effect lasts, told while the server does not know it yet. A match whose
// "_heart_reaction_told_at" is set learns it at that moment, and both guilds are told.
inline constexpr int kUnknownReactionSecs = 1;

// Skills, as the tables number them and the actions name them.
inline constexpr int kKindAssault = 1;
inline constexpr int kKindMagic = 2;
inline constexpr int kKindHeal = 3;
inline constexpr int kKindBackup = 4;
inline constexpr int kKindShoot = 5;
inline constexpr int kKindYell = 6;
inline constexpr int kKindHeart = 100;
inline constexpr int kKindLimit = 200;
inline constexpr int kKindSubbreak = 600;
// A row that no action makes: a member getting up from a faint by himself.
inline constexpr int kKindOther = 999;
inline constexpr int kMarkerDefault = 1;
inline constexpr int kTimingBoot = 1;
inline constexpr int kTimingFire = 2;
inline constexpr int kTimingFinish = 3;
// Special rules that make skills cheaper: every skill, magic, shoot.
inline constexpr int kApRule = 1;
inline constexpr int kMagicApRule = 12;
inline constexpr int kShootApRule = 18;
// The special rule that puts every member of both sides in front.
inline constexpr int kAllFrontRule = 4;

// The kind that an action names; refuses any other name.
int KindNamed(const std::string& name);
// A default skill, other than a backup one, is used without count.
bool IsUnlimited(const Row& skill);
// The player's slot of the skill in the used deck, for the seat's line; refuses a skill not there or used up.
Row& UsableDeckSkill(World& world, const Value& userId, const Row& skill, const Row& seat);

// Sets the match's AP reductions from the special rules of its battle's day and slot.
void ApplyApRules(World& world, Row& match);
// The match of the guild that is under way now, loss time included; null when there is none.
Row* CurrentMatch(World& world, const Value& guildId);
// The other guild's side of the same battle.
Row* EnemyMatchOf(World& world, const Row& match);
// How many of the side's first seats stand in front: all of them under the rule that puts everyone in front, else the
// battle's own count. The answers tell the game the same count.
std::int64_t FrontCountOf(World& world, const Row& match);
// Whether the seat stands in its side's front row.
bool IsFrontSeat(World& world, const Row& seat);
// Seats of a match by position; made at the first call.
Rows SeatsOf(World& world, Row& match);
// The member in the seat. One who has left the guild keeps the seats of its battles, shown as they were when they left.
Row& MemberOf(World& world, const Row& seat);
// The dragon (a `beasts` id) that leads the player's decks, none for a player without one.
Value MainDragonOf(World& world, const Value& userId);
// The line that a blow's log text gives for each member it knocked out, ending in a newline.
std::string FaintedLine(World& world, const Row& seat);
// The level of a dragon break or sub break (`id` in column `idColumn` of the owned `table`), 1 when they own none.
std::int64_t LevelOf(World& world, std::string_view table, std::string_view idColumn, const Value& userId,
                     const Value& id);
// The dragon of a dragon break or sub break: the one the member owns, else the first whose line can take it, else
// the last form of the line whose limit break gives it.
Value BeastOf(World& world, std::string_view ownedTable, std::string_view linkTable, std::string_view idColumn,
              const Value& userId, const Value& id);
// Nobody acts for a member who has left the guild.
bool HasLeft(World& world, const Row& seat);
// Whether the population may act for the seat: a member still in the guild whom no client plays, which the world's
// own player never is, even before entering the battle.
bool IsPlayedByWorld(World& world, const Row& seat);
// Called as a member leaves their guild, before their row goes.
void KeepLeaver(World& world, const Row& member);
Row* SeatOf(World& world, Row& match, const Value& userId);
Row& BattleOf(World& world, const Row& match);
// From the start to the end of the loss time, unless called off.
bool IsRunning(World& world, const Row& match);
// Before the end: the members still act.
bool IsFighting(World& world, const Row& match);

// What "guild_battles/init" and a match answer nest under "guild_battle", seen from `match`'s guild.
Row DescribeBattle(World& world, Row& match);
// The live status of a side, with one slot of each kind for every position.
Row DescribeStatus(World& world, Row& match);
// How long the running dragon break lasts, as the guilds are told it: `kUnknownReactionSecs` until it is known.
std::int64_t ToldReactionSecs(const Row& match);
// The enemy guild's members as a table, the first row naming the columns.
List EnemyGuildUsersGrid(World& world, const Row& enemyMatch);
Row DescribeLog(const Row& log);
// A log row of the match before anything has come of the action: who acted, with which card, and no combo or record.
Row NewLog(const Row& match, const Value& userId, const Value& cardId, int kind, Time at);
// The same for the member in the seat, with their leader's card, at this moment.
Row NewLog(World& world, const Row& match, const Row& seat, int kind);
// The member lists of both sides, as the player sees them.
Row DescribeMemberLists(World& world, Row& match, Id userId);

// The level at which the member fires a skill: the highest among the cards of the used deck that hold it. A skill
// whose holders the world does not keep (the other players' decks are only sketched) stands at a level of its own.
std::int64_t SkillLevelOf(World& world, const Value& userId, const Row& skill);
// One skill of a seated member, of either guild. Refuses what the rules forbid; returns the log row.
Row& FireSkill(World& world, Row& match, Row& seat, const Row& skill);
Row& InvokeHeart(World& world, Row& match, Row& seat, const Value& heartId);
Row& InvokeSubbreak(World& world, Row& match, Row& seat, const Value& subbreakId);
// How long a stunned member lies before he stands up, as the game's settings tell the game.
std::int64_t ReviveSeconds(World& world);
// Moves the battle on to `at`: stunned members stand up again, dragon breaks take effect and end.
void Advance(World& world, Row& match, Time at);
// Both guilds hear of what happened: their statuses and the new log rows, or a chat message.
void PublishLogs(World& world, Row& match, const List& logs);
void PublishMessage(World& world, const Value& guildId, const Row& message);

}  // namespace olvane::server::battle
