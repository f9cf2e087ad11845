#include "server/population.h"

#include <fmt/format.h>

#include <exception>

#include "server/codec.h"

namespace olvane::server {
namespace {

constexpr int kMostCatchUp = 100;

std::vector<Actor>& Actors() {
  static std::vector<Actor> actors;
  return actors;
}

Time NextInterval(World& world, const Actor& actor) {
  const Time mean = std::max<Time>(actor.meanSeconds, 1);
  return std::max<Time>(1, Draw(world, actor.name, mean / 2, mean + mean / 2));
}

// What the pushes from `from` on told, less the stamps that order them, which count every push of the world.
std::uint64_t DigestOfPushes(const std::list<Push>& outbox, std::size_t from) {
  std::uint64_t digest = 0;
  std::size_t at = 0;
  for (const Push& push : outbox) {
    if (at++ < from) continue;
    Row message = push.message;
    message["sended_at"] = nullptr;
    digest = digest * 31 + std::hash<std::string>()(push.channel + " " + ToJson(Value(message)));
  }
  return digest;
}

void Act(World& world, const Actor& actor, Time at, const std::function<void(const std::string&)>& report) {
  const bool isJournaled = world.movesJournal.has_value();
  const std::size_t pushesBefore = isJournaled ? world.Outbox().size() : 0;
  const std::uint64_t worldBefore = isJournaled ? world.FingerprintOfChanges() : 0;
  world.DrawAs(actor.name, at);
  try {
    actor.act(world, at);
  } catch (const std::exception& error) {
    report(fmt::format("actor {}: {}", actor.name, error.what()));
  }
  world.DrawAs(std::nullopt);
  if (!isJournaled) return;
  const std::size_t pushes = world.Outbox().size() - std::min(world.Outbox().size(), pushesBefore);
  if (pushes == 0 && world.FingerprintOfChanges() == worldBefore) return;
  world.movesJournal->push_back(fmt::format("{} at {}: {} pushes {:016x}", actor.name, at - world.BornAt(), pushes,
                                            DigestOfPushes(world.Outbox(), pushesBefore)));
}

}  // namespace

bool Population::Add(Actor actor) {
  Actors().push_back(actor);
  return true;
}

void Population::Run(World& world, const std::function<void(const std::string&)>& report) {
  auto& schedule = world.ActorSchedule();
  for (const Actor& actor : Actors()) {
    auto [due, isNew] = schedule.try_emplace(std::string(actor.name), 0);
    // The first moment falls anywhere in the first interval, so that actors of one mean do not move in step.
    if (isNew) due->second = world.BornAt() + Draw(world, actor.name, 0, std::max<Time>(actor.meanSeconds, 1));
    // While the others stand still, the moments that come wait for them: they act once they move again, and what
    // they do is dated then. Caught up later, it would be dated in a past that the answers given meanwhile told of
    // without it, as a line of talk older than a fetch of the talk that did not hold it.
    if (world.actorsPaused) {
      due->second = std::max(due->second, world.Now() + 1);
      continue;
    }
    int acts = 0;
    for (; due->second <= world.Now() && acts < kMostCatchUp; ++acts) {
      world.actorsCatchingUp = due->second < world.Now();
      Act(world, actor, due->second, report);
      world.actorsCatchingUp = false;
      due->second += NextInterval(world, actor);
    }
    if (due->second <= world.Now()) due->second = world.Now() + NextInterval(world, actor);
  }
}

void Population::StepAll(World& world, const std::function<void(const std::string&)>& report, std::string_view only) {
  world.actorsStepped = true;
  for (const Actor& actor : Actors()) {
    if (only.empty() || actor.name == only) Act(world, actor, world.Now(), report);
  }
  world.actorsStepped = false;
}

Rows MembersOf(World& world, const Value& guildId) {
  if (guildId.IsNull()) return {};
  return world["guild_users"].Where({{"guild_id", guildId}}).SortBy("id");
}

Rows PlayersOf(World& world, const Value& guildId) {
  Rows players;
  for (const Row& member : MembersOf(world, guildId)) {
    if (Row* player = world["users"].Find(member["user_id"])) players.push_back(*player);
  }
  return players;
}

Row* PickMember(World& world, const Value& guildId, std::string_view stream, const Value& exceptUserId) {
  const Rows members =
      MembersOf(world, guildId).Filter([&](const Row& member) { return !(member["user_id"] == exceptUserId); });
  if (members.empty()) return nullptr;
  return &members[Draw(world, stream, 0, std::ssize(members) - 1)].get();
}

std::int64_t Draw(World& world, std::string_view stream, std::int64_t low, std::int64_t high) {
  if (high <= low) return low;
  return low + static_cast<std::int64_t>(world.Stream(stream)() % static_cast<std::uint64_t>(high - low + 1));
}

}  // namespace olvane::server
