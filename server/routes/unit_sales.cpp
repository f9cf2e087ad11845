/*
 * Sells the orbs or dragons a player has picked, paying pennies and, where the units yield them,
 * medals. Both routes share one routine, in which the kind names both the table and the request
 * field.
 */
#include <fmt/format.h>

#include <set>

#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"
#include "server/units.h"

namespace olvane::server {
namespace {

void Sell(Request& request, World& world, const std::string& kind, std::string_view label) {
  const std::string table = "user_" + kind + "s";
  const std::vector<Id> sent = request.Ints("user_" + kind + "_ids");
  // The set drops repeated ids, so a unit sent twice is paid for and counted once.
  const std::set<Id> ids(sent.begin(), sent.end());
  Require(!ids.empty(), fmt::format("{}が選ばれていません。", label));

  std::int64_t penny = 0;
  std::int64_t medals = 0;
  // One locked or deck-bound unit refuses the whole sale, so every unit is checked and priced here
  // before the first removal.
  for (const Id id : ids) {
    const Row& unit = request.Mine(table, id);
    Require(unit["locked"].Int() == 0, fmt::format("ロック中の{}は売却できません。", label));
    Require(!IsInDeck(world, unit), fmt::format("デッキ編成中の{}は売却できません。", label));
    penny += unit["sell_penny"].Int();
    medals += MedalsFor(world, unit);
  }

  for (const Id id : ids) RemoveUnit(world, world[table].At(id));
  GrantItem(world, request.userId, item::kPenny, penny);
  if (medals > 0) GrantItem(world, request.userId, item::kMedal, medals);

  std::string message = fmt::format("{}を{}体売却しました。\n{} +{}", label, ids.size(),
                                    world["items"].At(item::kPenny)["label"].Text(), Grouped(penny));
  if (medals > 0) message += fmt::format("\nレアメダル +{}", Grouped(medals));
  request.Say(message);
}

}  // namespace

ROUTE("cards/sell") { Sell(request, world, "card", "オーブ"); }
ROUTE("beasts/sell") { Sell(request, world, "beast", "ドラゴン"); }

}  // namespace olvane::server
