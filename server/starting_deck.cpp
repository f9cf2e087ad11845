// The orbs, the dragon and the deck with which a new player begins. The tutorial needs an attack skill and a dragon
// break to be set.

#include "server/decks.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

constexpr Id kDeckCardIds[] = {9, 12, 3};  // the leader first
constexpr Id kSpareCardIds[] = {1, 1, 5};
constexpr Id kBeastId = 20001;

struct SetSkill {
  Id skillId;
  int line;
};
constexpr SetSkill kSkills[] = {{1, 1}, {101, 1}, {201, 1}, {301, 1}, {2, 2}, {401, 2}};

}  // namespace

ON_NEW_PLAYER {
  const Row& deck =
      world["user_decks"].Insert({{"user_id", user.Id()}, {"no", 0}, {"display_name", "デッキ1"}, {"used", true}});
  const Row slot{{"user_id", user.Id()}, {"user_deck_id", deck.Id()}};

  for (const Id cardId : kDeckCardIds) {
    const Row& card = GrantCard(world, user.Id(), cardId);
    const bool isLeader = cardId == kDeckCardIds[0];
    world["user_deck_cards"].Insert(slot.With({{"user_card_id", card.Id()}, {"leader", isLeader}}));
  }
  for (const Id cardId : kSpareCardIds) GrantCard(world, user.Id(), cardId);
  for (const auto& [skillId, line] : kSkills) {
    world["user_deck_skills"].Insert(slot.With({{"skill_id", skillId}, {"line", line}}));
  }

  const Row& beast = GrantBeast(world, user.Id(), kBeastId);
  const Row& heart = world["user_beast_hearts"].AtBy({{"user_beast_id", beast.Id()}});
  world["user_deck_beasts"].Insert(
      slot.With({{"user_beast_id", beast.Id()}, {"kind", kMainDragons.kind}, {"leader", true}}));
  world["user_deck_hearts"].Insert(slot.With(heart.Only({"user_beast_id", "heart_id"})));
}

}  // namespace olvane::server
