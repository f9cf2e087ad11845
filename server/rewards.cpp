#include "server/rewards.h"

#include "server/refusal.h"

namespace olvane::server {
namespace {

constexpr int kCostPointsPerLevel = 3;

std::int64_t ExpAtStartOf(std::int64_t level) { return 50 * level * (level - 1); }

std::int64_t AmountIn(const Row& reward) { return reward["amount"].IsNull() ? 1 : reward["amount"].Int(); }

}  // namespace

std::int64_t AmountOf(World& world, Id userId, Id itemId) {
  const Row* held = world["user_items"].FindBy({{"user_id", userId}, {"item_id", itemId}});
  return held ? (*held)["amount"].Int() : 0;
}

void GrantItem(World& world, Id userId, Id itemId, std::int64_t amount) {
  world["user_items"].FindOrInsert({{"user_id", userId}, {"item_id", itemId}})["amount"] += amount;
}

void SpendItem(World& world, Id userId, Id itemId, std::int64_t amount) {
  const Row* master = world["items"].Find(itemId);
  Require(amount >= 0 && AmountOf(world, userId, itemId) >= amount,
          (master ? (*master)["label"].Text() : "アイテム") + "が足りません。");
  GrantItem(world, userId, itemId, -amount);
}

int GrantExp(World& world, Id userId, std::int64_t exp) {
  Row& user = world["users"].At(userId);
  user["exp"] += exp;
  int gained = 0;
  for (; user["exp"] >= ExpAtStartOf(user["level"].Int() + 1); ++gained) user["level"] += 1;
  user["up_cost"] += gained * kCostPointsPerLevel;
  user["prev_level_exp"] = ExpAtStartOf(user["level"].Int());
  user["next_level_exp"] = ExpAtStartOf(user["level"].Int() + 1);
  return gained;
}

void Grant(World& world, Id userId, const Row& reward) {
  if (const Id itemId = reward["item_id"].Int()) return GrantItem(world, userId, itemId, AmountIn(reward));
  for (std::int64_t i = 0; i < AmountIn(reward); ++i) {
    if (const Id cardId = reward["card_id"].Int()) GrantCard(world, userId, cardId);
    if (const Id beastId = reward["beast_id"].Int()) GrantBeast(world, userId, beastId);
  }
}

Row& SendPresent(World& world, Id userId, const Row& reward, const std::string& reason) {
  world["users"].At(userId)["presents_count"] += 1;
  const Row delivery{
      {"user_id", userId}, {"amount", AmountIn(reward)}, {"reason", reason}, {"created_at", world.Now()}};
  return world["presents"].Insert(reward.Only({"item_id", "card_id", "beast_id"}).With(delivery));
}

}  // namespace olvane::server
