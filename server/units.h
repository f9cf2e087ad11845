#pragma once

#include "server/world.h"

namespace olvane::server {

// Both give the new row of "user_cards" or "user_beasts", at level 1 and with its skills or its break.
Row& GrantCard(World& world, Id userId, Id cardId);
Row& GrantBeast(World& world, Id userId, Id beastId);

// "card" or "beast": their tables and columns are named alike.
std::string KindOf(const Row& unit);

// The row of "cards" or "beasts" for an owned orb or dragon.
const Row& MasterOf(World& world, const Row& unit);

bool IsInDeck(World& world, const Row& unit);

// The rare medals that its owner gets for selling or feeding it.
std::int64_t MedalsFor(World& world, const Row& unit);

// Erases the unit with its skills or its break.
void RemoveUnit(World& world, const Row& unit);

// Works out level, stats, gauges and prices again after a change of the unit's form, "exp", "addon_level",
// "limitbreak_step", "evol_step_exp" or "boost_exp". Experience beyond a cap is lost. It does not evolve a dragon:
// that is due once "evol_step_exp" reaches "next_evol_step_exp".
void RefreshUnit(World& world, Row& unit);

// Turns the unit into the next form of its line, which it must have.
void EvolveUnit(World& world, Row& unit);

}  // namespace olvane::server
