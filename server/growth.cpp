/*
 * Picks the units a player may feed away, turns them into medals, and takes a price in gold and
 * items. FeedsOf narrows SpareUnits to the chosen ids and refuses the request otherwise;
 * ConsumeFeeds checks nothing itself, so it should be given what FeedsOf returned.
 */
#include "server/growth.h"

#include <set>

#include "server/refusal.h"
#include "server/rewards.h"
#include "server/units.h"

namespace olvane::server {

std::string GroupOf(World& world, const Row& ownedSkill) {
  const std::int64_t kind = world["skills"].At(ownedSkill["skill_id"])["kind"].Int();
  return kind <= 3 ? "front" : kind <= 6 ? "back" : "reactive";
}

Rows SpareUnits(World& world, const Row& base) {
  return world["user_" + KindOf(base) + "s"].Where(base.Only({"user_id"})).Filter([&](const Row& unit) {
    return unit.Id() != base.Id() && unit["locked"].Int() == 0 && !IsInDeck(world, unit);
  });
}

Rows FeedsOf(World& world, const Row& base, const std::vector<Id>& ids) {
  Require(!ids.empty(), "素材が選ばれていません。");
  const std::set<Id> wanted(ids.begin(), ids.end());
  const Rows feeds = SpareUnits(world, base).Filter([&](const Row& unit) { return wanted.contains(unit.Id()); });
  // An id named twice shrinks the set but not `ids`: {7, 7} finds one unit against two ids and is
  // refused.
  Require(feeds.size() == ids.size(), "素材にできないユニットが含まれています。");
  return feeds;
}

void ConsumeFeeds(World& world, const Rows& feeds) {
  for (const Row& feed : feeds) {
    GrantItem(world, feed["user_id"].Int(), item::kMedal, MedalsFor(world, feed));
    RemoveUnit(world, feed);
  }
}

void PayWithItems(World& world, Id userId, std::int64_t gold, Id itemId, std::int64_t amount) {
  Require(amount > 0, "使う数を選んでください。");
  // Checked before the items are spent, so a player short of gold loses none of them.
  Require(AmountOf(world, userId, item::kPenny) >= gold, "所持ギルが足りません。");
  SpendItem(world, userId, itemId, amount);
  SpendItem(world, userId, item::kPenny, gold);
}

}  // namespace olvane::server
