/*
 * Pays out what a player earns, either at once into their stock and level or as a present. Item
 * changes come down to one signed addition: spending checks the stock, then grants the negated
 * amount. Exp is kept as a running total from which the level and its two bounds are worked out
 * anew at each grant. Ladders compare a score before and after a change and send a present for
 * each rung crossed, so the caller passes both scores.
 */
#include "server/rewards.h"

#include <algorithm>
#include <cmath>

#include "server/players.h"
#include "server/refusal.h"

namespace olvane::server {
namespace {

constexpr int kCostPointsPerLevel = 3;

// In 128 bits, which hold the start of every level that an exp of 64 bits reaches, and of the level after it.
__int128 ExpAtStartOf(std::int64_t level) { return __int128{50} * level * (level - 1); }

// The start of the level after the one reached can exceed 64 bits; it is held at INT64_MAX, where
// a plain cast would wrap.
std::int64_t ExpAtStartOfSaturated(std::int64_t level) {
  return static_cast<std::int64_t>(std::min<__int128>(ExpAtStartOf(level), INT64_MAX));
}

// The highest level whose start `exp` reaches, worked out at once from 50·L·(L−1) ≤ exp: stepped a level at a time,
// one request of 10^16 exp held the server for seconds, and one of 2^63 for minutes.
std::int64_t LevelReachedBy(std::int64_t exp) {
  // For 300 exp the root is 5 and the level 3, which starts at 50·3·2 = 300. A double rounds large
  // exp, so the two loops below settle the exact level in integers.
  const double root = std::sqrt(1 + 0.08 * static_cast<double>(std::max<std::int64_t>(exp, 0)));
  auto level = std::max<std::int64_t>(1, static_cast<std::int64_t>((1 + root) / 2));
  while (level > 1 && ExpAtStartOf(level) > exp) --level;
  while (ExpAtStartOf(level + 1) <= exp) ++level;
  return level;
}

std::int64_t AmountIn(const Row& reward) { return reward["amount"].IsNull() ? 1 : reward["amount"].Int(); }

}  // namespace

std::int64_t AmountOf(World& world, Id userId, Id itemId) {
  const Row* held = world["user_items"].FindBy({{"user_id", userId}, {"item_id", itemId}});
  return held ? (*held)["amount"].Int() : 0;
}

void GrantItem(World& world, Id userId, Id itemId, std::int64_t amount) {
  if (itemId == item::kGuildPenny) {
    if (const Row* member = MembershipOf(world, userId)) {
      world["guilds"].At((*member)["guild_id"].Int())["guild_penny"] += amount;
      return;
    }
  }
  world["user_items"].FindOrInsert({{"user_id", userId}, {"item_id", itemId}})["amount"] += amount;
}

// A negative amount is refused too, since negating it would add to the stock.
void SpendItem(World& world, Id userId, Id itemId, std::int64_t amount) {
  const Row* master = world["items"].Find(itemId);
  Require(amount >= 0 && AmountOf(world, userId, itemId) >= amount,
          (master ? (*master)["label"].Text() : "アイテム") + "が足りません。");
  GrantItem(world, userId, itemId, -amount);
}

int GrantExp(World& world, Id userId, std::int64_t exp) {
  Row& user = world["users"].At(userId);
  user["exp"] += exp;
  const std::int64_t before = user["level"].Int();
  // The level never falls, even if the exp alone would give a lower one.
  const std::int64_t level = std::max(before, LevelReachedBy(user["exp"].Int()));
  user["level"] = level;
  user["up_cost"] += (level - before) * kCostPointsPerLevel;
  user["prev_level_exp"] = ExpAtStartOfSaturated(level);
  user["next_level_exp"] = ExpAtStartOfSaturated(level + 1);
  // The guild counts its members at their levels: its average on every list follows the player's.
  if (Row* member = MembershipOf(world, userId); member && level != before) {
    (*member)["level"] = level;
    RefreshGuildSearch(world, (*member)["guild_id"]);
  }
  return static_cast<int>(level - before);
}

// An item takes precedence: a reward with an item_id gives no card or beast. Those are granted one
// copy at a time.
void Grant(World& world, Id userId, const Row& reward) {
  if (const Id itemId = reward["item_id"].Int()) return GrantItem(world, userId, itemId, AmountIn(reward));
  for (std::int64_t i = 0; i < AmountIn(reward); ++i) {
    if (const Id cardId = reward["card_id"].Int()) GrantCard(world, userId, cardId);
    if (const Id beastId = reward["beast_id"].Int()) GrantBeast(world, userId, beastId);
  }
}

// Grants nothing yet: the row keeps what to give, with a missing amount written as 1.
Row& SendPresent(World& world, Id userId, const Row& reward, const std::string& reason) {
  world["users"].At(userId)["presents_count"] += 1;
  const Row delivery{
      {"user_id", userId}, {"amount", AmountIn(reward)}, {"reason", reason}, {"created_at", world.Now()}};
  return world["presents"].Insert(reward.Only({"item_id", "card_id", "beast_id"}).With(delivery));
}

void PayLadder(World& world, Id userId, const Rows& rewards, const Ladder& ladder, std::int64_t before,
               std::int64_t after) {
  std::int64_t last = 0;
  const Row* loop = nullptr;
  for (const Row& reward : rewards) {
    const std::int64_t point = reward["point"].Int();
    if (reward["kind"].Int() == ladder.loop) loop = &reward;
    if (reward["kind"].Int() != ladder.once) continue;
    last = std::max(last, point);
    if (before < point && point <= after) SendPresent(world, userId, reward, ladder.reason);
  }
  const std::int64_t step = loop ? (*loop)["point"].Int() : 0;
  if (step <= 0 || after < last + step) return;
  // The first loop rung strictly above `before`, so none is paid twice. With last 1000, step 500
  // and a score going from 1200 to 2100, it starts at 1500 and pays 1500 and 2000.
  std::int64_t rung = last + step * (std::max<std::int64_t>(before - last, 0) / step + 1);
  for (std::int64_t paid = 0; rung <= after && paid < kMostLoopRewards; rung += step, ++paid) {
    SendPresent(world, userId, *loop, ladder.reason);
  }
}

}  // namespace olvane::server
