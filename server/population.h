#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/world.h"

namespace olvane::server {

// The other players of the world: who belongs to which guild, and actors who act by themselves on the clock.
//
// An actor is a function that does what one kind of other player does (an enemy guild fires a skill, a guild mate
// posts in the chat, a raid supporter attacks). It acts about every `meanSeconds`, at moments drawn between half and
// one and a half of that from a generator of its own, which the world's seed and the actor's name seed: a journey
// meets the same population every time. Each act decides for itself whether there is anything to do (a battle that
// runs, an event in term) and says what it did through the world's tables and `world.Publish`.
struct Actor {
  std::string_view name;
  Time meanSeconds = kMinute;
  void (*act)(World& world, Time at) = nullptr;
};

class Population {
 public:
  static bool Add(Actor actor);

  // Acts every actor whose moment has come; after a jump of the clock each catches up on at most a hundred moments.
  // A throwing actor is reported and the others still act.
  static void Run(World& world, const std::function<void(const std::string&)>& report);
  // Acts every actor once, now, whatever its schedule: for tests that step the world by hand. An actor whose players
  // keep moments of their own lets the next of them act.
  // Given `only`, that actor alone acts.
  static void StepAll(World& world, const std::function<void(const std::string&)>& report, std::string_view only = {});
};

// The rows of "guild_users" of a guild, in id order.
Rows MembersOf(World& world, const Value& guildId);
// The rows of "users" of a guild's members.
Rows PlayersOf(World& world, const Value& guildId);
// A member of the guild other than `exceptUserId`, drawn from the named stream; null when there is none.
Row* PickMember(World& world, const Value& guildId, std::string_view stream, const Value& exceptUserId = nullptr);
// Between `low` and `high`, both included, from the named stream.
std::int64_t Draw(World& world, std::string_view stream, std::int64_t low, std::int64_t high);

}  // namespace olvane::server

// Followed by the body of the actor, which sees `world` and `at`, the moment it acts for (never later than now).
#define ACTOR(name, meanSeconds) SERVER_ACTOR(name, meanSeconds, __LINE__)

#define SERVER_ACTOR_NAME(word, line) word##line
#define SERVER_ACTOR(name, meanSeconds, line)                                                 \
  static void SERVER_ACTOR_NAME(Act, line)(::olvane::server::World&, ::olvane::server::Time); \
  [[maybe_unused]] static const bool SERVER_ACTOR_NAME(isActorRegistered, line) =             \
      ::olvane::server::Population::Add({name, meanSeconds, SERVER_ACTOR_NAME(Act, line)});   \
  static void SERVER_ACTOR_NAME(Act, line)([[maybe_unused]] ::olvane::server::World & world,  \
                                           [[maybe_unused]] ::olvane::server::Time at)
