// What a new player has on the home field, and the values of every player's slimes at their levels.

#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr Id kOwnSlimeIds[] = {1, 2, 3};
constexpr int kRookieCategory = 1;
constexpr int kStartingPenny = 5000;
constexpr int kStartingPowder = 3;
// Enough for a first ten draws of the rare gacha, so that a new player can draw once the tutorial is over.
constexpr int kStartingJewels = 50;

std::int64_t ValueAt(const Row& master, const std::string& name, std::int64_t level) {
  return master[name + "_base"].Int() + master[name + "_factor"].Int() * (level - 1);
}

}  // namespace

ON_NEW_PLAYER {
  GrantItem(world, user.Id(), item::kPenny, kStartingPenny);
  GrantItem(world, user.Id(), item::kPotion, kStartingPowder);
  GrantItem(world, user.Id(), item::kJewel, kStartingJewels);
  for (const Id slimeId : kOwnSlimeIds) world["user_slimes"].Insert({{"user_id", user.Id()}, {"slime_id", slimeId}});
  for (const Row& mission : world["missions"].Where({{"category", kRookieCategory}})) {
    const Row start{{"user_id", user.Id()}, {"mission_id", mission.Id()}, {"amount", 0}};
    world["user_missions"].Insert(mission.Only({"kind", "goal"}).With(start));
  }
}

BEFORE_ANSWER {
  for (Row& slime : world["user_slimes"].Where({{"user_id", user.Id()}})) {
    const Row& master = world["slimes"].At(slime["slime_id"]);
    const std::int64_t level = slime["level"].Int();
    for (const std::string name : {"exp", "gachap", "penny", "ap"}) {
      slime[name] = ValueAt(master, name, level);
      slime["next_" + name] = ValueAt(master, name, level + 1);
    }
    for (const std::string name : {"weight", "point_cost", "penny_cost"}) slime[name] = ValueAt(master, name, level);
  }
}

}  // namespace olvane::server
