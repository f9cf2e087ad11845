#pragma once

#include "server/world.h"

namespace olvane::server {

// What a mission counts.
enum class MissionKind {
  Slime = 10,
  DeckChange = 70,
  DeckChangeCardManually = 71,
  DeckChangeDragonManually = 72,
  DeckChangeSkillManually = 73,
  CostUp = 90,
  SlimePowder = 100,
  Gachap = 200,
  Powerup = 203,
  Evolution = 204,
  Hello = 205,
  CardBurst = 221,
  PowerupDragon = 230,
};

// Counts something that the player did towards every mission that counts it: daily, weekly, season, rookie and
// bingo missions. A term or season that has begun since the player last looked is joined first, so that nothing done
// before the mission list is opened is lost.
void AdvanceMissions(World& world, Id userId, MissionKind kind, std::int64_t amount = 1);

}  // namespace olvane::server
