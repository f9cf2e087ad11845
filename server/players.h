#pragma once

#include <string>

#include "server/world.h"

namespace olvane::server {

// Players and guilds as answers describe them to others. The client's tables hold only its own player and guild, so
// whatever a screen shows of another must come nested in the answer.

// For a row of a list: the player with their guild membership.
Row DescribePlayer(World& world, const Value& userId);
// The member with their seat and its position.
Row DescribeMember(World& world, const Row& member);
// Without the secret of its channel.
Row DescribeGuild(World& world, const Value& guildId);
// With everything in it, down to the skills of its orbs.
Row DescribeDeck(World& world, const Row& deck);
// Null for a player without a deck.
Row* UsedDeckOf(World& world, const Value& userId);

// Whether the player's guild fights now, by the times of his record that his screens read, loss time included.
bool IsInGuildBattle(World& world, const Value& userId);

// The player's row of "guild_users", or null.
Row* MembershipOf(World& world, const Value& userId);
// Makes a guild whose master is `user`, who must be in none.
Row& FoundGuild(World& world, const Row& user, const std::string& label);
Row& AddMember(World& world, Row& guild, const Row& user);
// The figures of a guild's registration in the search (its members, their average level) follow from the guild. A
// change of members refreshes them at once, so that the registration the player's own tables hold agrees too.
void FillGuildSearch(World& world, const Row& guild, Row& search);
void RefreshGuildSearch(World& world, const Value& guildId);

// A mate who has just done something in the game (posted, attacked) was last seen now, as their guild's member list
// and their profile say.
void Acted(World& world, const Value& userId);

bool Blocks(World& world, const Value& userId, const Value& targetId);
bool Follows(World& world, const Value& userId, const Value& targetId);
void Unfollow(World& world, Id userId, Id targetId);
// After a follow between the two has changed. A silent follow does not show as following back.
void UpdateMutual(World& world, Id a, Id b);

}  // namespace olvane::server
