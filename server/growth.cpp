#include "server/growth.h"

#include <array>
#include <set>

#include "server/refusal.h"
#include "server/rewards.h"
#include "server/units.h"

namespace olvane::server {
namespace {

// By the rarity with which a feed's line begins.
constexpr std::array kMedalsByRarity{0, 0, 1, 10, 50, 50};

bool IsInDeck(World& world, const Row& unit) {
  const std::string kind = KindOf(unit);
  const Row member{{"user_" + kind + "_id", unit.Id()}};
  return world["user_deck_" + kind + "s"].FindBy(member) ||
         (kind == "beast" && world["user_deck_card_beasts"].FindBy(member));
}

}  // namespace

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
  Require(feeds.size() == ids.size(), "素材にできないユニットが含まれています。");
  return feeds;
}

void ConsumeFeeds(World& world, const Rows& feeds) {
  for (const Row& feed : feeds) {
    const std::string kind = KindOf(feed);
    const Row& origin = world[kind + "s"].At(MasterOf(world, feed)["evol_origin"]);
    GrantItem(world, feed["user_id"].Int(), item::kMedal, kMedalsByRarity.at(origin["rarity"].Int()));
    const Row part{{"user_" + kind + "_id", feed.Id()}};
    if (kind == "card") {
      world["user_card_skills"].EraseWhere(part);
    } else {
      world["user_beast_hearts"].EraseWhere(part);
      world["user_beast_subbreaks"].EraseWhere(part);
    }
    world["user_" + kind + "s"].Erase(feed.Id());
  }
}

void PayWithItems(World& world, Id userId, std::int64_t gold, Id itemId, std::int64_t amount) {
  Require(amount > 0, "使う数を選んでください。");
  Require(AmountOf(world, userId, item::kPenny) >= gold, "所持ギルが足りません。");
  SpendItem(world, userId, itemId, amount);
  SpendItem(world, userId, item::kPenny, gold);
}

}  // namespace olvane::server
