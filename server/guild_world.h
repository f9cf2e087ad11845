#pragma once

#include <string>

#include "server/world.h"

namespace olvane::server {

struct Request;

// The guilds as the guild screens are told about them, and the changes of membership that several paths make.

// A sender or applicant as a chat line or a request nests them: name, rookie flag, leader orb and membership.
Row DescribeSender(World& world, const Value& userId);
// A guild with its members, seats, summary and medals, and for its own members the newest lines of its chat.
Row DescribeGuildPage(World& world, const Value& guildId, bool withChat);
// The newest lines of a guild's chat, newest first.
List GuildMessages(World& world, const Value& guildId, std::int64_t offset, std::int64_t limit);
// The shop stamps that a guild has obtained.
List GuildStampIds(World& world, const Value& guildId);

// The asking player's row of "guild_users"; refuses a player outside any guild.
Row& MyMembership(Request& request);
// The same, of a master or sub-master only.
Row& MyMasterMembership(Request& request);

// A guild's master, or null.
Row* MasterOf(World& world, const Value& guildId);
// True for the master and the sub-masters.
bool HasMasterRole(World& world, const Row& member);
// A master must first hand over a guild that has other members.
bool MayLeave(World& world, const Row& member);
// Takes the member out of their guild, and out of their seat.
void RemoveMember(World& world, const Row& member);

// A guild's rating as the tournament's lists write it, "1880": its whole points, as every other screen shows them.
std::string DecimalRating(const Row& guild);
// Its rating before its latest battle, written as the rating is.
std::string DecimalBeforeRating(const Row& guild);
// Moves a guild's rating by `change`, its decimal text with it, and keeps the one before.
void MoveRating(Row& guild, std::int64_t change);

// Measured as the game does: a half-width character counts 1, anything else 2.
std::int64_t NameSize(const std::string& name);

}  // namespace olvane::server
