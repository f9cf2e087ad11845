#include <fmt/format.h>

#include <set>

#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

// What differs between selling orbs and selling dragons.
struct Goods {
  std::string kind;
  const char* label;
  // The tables that keep a unit from being sold, and those whose rows go with it.
  std::vector<const char*> deckTables;
  std::vector<const char*> ownTables;
};

// By the rarity with which its line begins.
std::int64_t MedalsFor(World& world, const Goods& goods, const Row& unit) {
  constexpr std::array kMedalsByRarity{0, 0, 1, 10, 50, 50};
  const Row& origin = world[goods.kind + "s"].At(MasterOf(world, unit)["evol_origin"]);
  return kMedalsByRarity.at(origin["rarity"].Int());
}

void Sell(Request& request, World& world, const Goods& goods) {
  const std::string table = "user_" + goods.kind + "s";
  const std::string key = "user_" + goods.kind + "_id";
  const std::vector<Id> sent = request.Ints(key + "s");
  const std::set<Id> ids(sent.begin(), sent.end());
  Require(!ids.empty(), fmt::format("{}が選ばれていません。", goods.label));

  std::int64_t penny = 0;
  std::int64_t medals = 0;
  for (const Id id : ids) {
    const Row& unit = request.Mine(table, id);
    Require(unit["locked"].Int() == 0, fmt::format("ロック中の{}は売却できません。", goods.label));
    for (const char* deckTable : goods.deckTables) {
      Require(!world[deckTable].FindBy({{key, id}}), fmt::format("デッキ編成中の{}は売却できません。", goods.label));
    }
    penny += unit["sell_penny"].Int();
    medals += MedalsFor(world, goods, unit);
  }

  for (const Id id : ids) {
    for (const char* ownTable : goods.ownTables) world[ownTable].EraseWhere({{key, id}});
    world[table].Erase(id);
  }
  GrantItem(world, request.userId, item::kPenny, penny);
  if (medals > 0) GrantItem(world, request.userId, item::kMedal, medals);

  std::string message = fmt::format("{}を{}体売却しました。\n{} +{}", goods.label, ids.size(),
                                    world["items"].At(item::kPenny)["label"].Text(), penny);
  if (medals > 0) message += fmt::format("\nレアメダル +{}", medals);
  request.Say(message);
}

}  // namespace

ROUTE("cards/sell") { Sell(request, world, {"card", "オーブ", {"user_deck_cards"}, {"user_card_skills"}}); }

ROUTE("beasts/sell") {
  Sell(request, world,
       {"beast",
        "ドラゴン",
        {"user_deck_beasts", "user_deck_card_beasts"},
        {"user_beast_hearts", "user_beast_subbreaks"}});
}

}  // namespace olvane::server
