#pragma once

#include <vector>

#include "server/world.h"

namespace olvane::server {

// "front", "back" or "reactive", for a row with a "skill_id".
std::string GroupOf(World& world, const Row& ownedSkill);

// The owner's other units of that kind which are neither locked nor in a deck.
Rows SpareUnits(World& world, const Row& base);

// Refuses the request unless the ids name one or more spare units, each once.
Rows FeedsOf(World& world, const Row& base, const std::vector<Id>& ids);

// Removes them with their skills, and gives medals for those whose line starts above N.
void ConsumeFeeds(World& world, const Rows& feeds);

// Takes gold and items together, or refuses the request and takes neither.
void PayWithItems(World& world, Id userId, std::int64_t gold, Id itemId, std::int64_t amount);

}  // namespace olvane::server
