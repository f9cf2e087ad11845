/*
 * Handlers through which a player edits his decks: their members, the dragons attached to orbs,
 * skills, hearts and subbreaks. An edit finds its deck by the number in the request or through a
 * slot's row, hands the change to Deck, and then counts it towards the missions. A refusal leaves
 * the handler as an exception, so an edit refused on the way advances no mission. Orbs, main
 * dragons and sub dragons share the same helpers and are told apart by the MemberKind passed
 * along. No handler here writes into `answer` itself.
 */
#include "server/decks.h"

#include "server/missions.h"
#include "server/players.h"
#include "server/route.h"

namespace olvane::server {
namespace {

// A deck is fixed while the player's guild fights, as his screens say; every change reaches its deck through one of
// the two below.
void RefuseDuringBattle(Request& request) {
  Require(!IsInGuildBattle(request.world, request.userId), "召喚バトル中は、\nデッキ編成できません。");
}

// The lookup includes the asking player's id, so a number can only name a deck of his own. `field`
// exists for the copy, whose request carries two deck numbers.
Row& NumberedRow(Request& request, std::string_view field = "no") {
  RefuseDuringBattle(request);
  return request.world["user_decks"].AtBy({{"user_id", request.userId}, {"no", request.Int(field)}});
}

Deck NumberedDeck(Request& request, std::string_view field = "no") {
  return {request.world, NumberedRow(request, field)};
}

// For requests that name a slot instead of a deck number: the slot's row tells which deck it
// belongs to.
Deck DeckOf(Request& request, const Row& slot) {
  RefuseDuringBattle(request);
  return {request.world, request.Mine("user_decks", slot["user_deck_id"])};
}

// Counts the change towards the missions; `by` is the kind of a change made one unit or skill at a time.
void CountChange(Request& request, std::optional<MissionKind> by = std::nullopt) {
  // A manual change advances two kinds, this general one and `by`; an automatic edit, a clear or a
  // copy advances only this one.
  AdvanceMissions(request.world, request.userId, MissionKind::DeckChange);
  if (by) AdvanceMissions(request.world, request.userId, *by);
}

constexpr MissionKind kByOrb = MissionKind::DeckChangeCardManually;
constexpr MissionKind kByDragon = MissionKind::DeckChangeDragonManually;
constexpr MissionKind kBySkill = MissionKind::DeckChangeSkillManually;

// Any value other than the sub dragons' kind selects the main dragons.
const MemberKind& DragonKind(const Value& kind) { return kind == kSubDragons.kind ? kSubDragons : kMainDragons; }

// The leader's slot stays where it is and only its unit is exchanged. The kind supplies both the
// table of slots and the name of the request field that holds the new unit.
void ChangeLeader(Request& request, const MemberKind& kind) {
  Row& slot = request.world[kind.slots].AtBy({{"user_deck_id", NumberedRow(request).Id()}, {"leader", true}});
  NumberedDeck(request).Replace(kind, slot, request.Int(kind.unitColumn));
  // The kind is recognised by its address, so callers must pass kOrbs itself; a copy of it would
  // be counted as a dragon change.
  CountChange(request, &kind == &kOrbs ? kByOrb : kByDragon);
}

// Without a `unitId` the slot is emptied.
void ReplaceOrRemove(Request& request, const MemberKind& kind, Row& slot, std::optional<Id> unitId) {
  if (unitId) {
    DeckOf(request, slot).Replace(kind, slot, *unitId);
  } else {
    // A leader can be exchanged for another unit, but his slot can't be left empty.
    Require(!slot["leader"].Bool(), "リーダーははずせません。");
    DeckOf(request, slot).Remove(kind, slot);
  }
  CountChange(request, &kind == &kOrbs ? kByOrb : kByDragon);
}

int LineOf(const Request& request) {
  const std::int64_t line = request.Int("line");
  Require(line == kFrontLine || line == kBackLine, "前衛か後衛を指定してください。");
  // Narrowed only after the check, so the value is sure to fit.
  return static_cast<int>(line);
}

// Line 0 stands for both.
std::vector<int> LinesOf(const Request& request) {
  return request.Int("line") == 0 ? std::vector{kFrontLine, kBackLine} : std::vector{LineOf(request)};
}

// The request names a subbreak, while Deck::AddBreak takes the dragon it belongs to.
Id DragonOfSubbreak(const Request& request, std::string_view field) {
  return request.Mine("user_beast_subbreaks", request.Int(field))["user_beast_id"].Int();
}

}  // namespace

// A new deck has the leaders of the one in use.
ROUTE("decks/init") {
  const Row* used = UsedDeckOf(world, request.userId);
  Require(used != nullptr, "デッキが設定されていません。");
  // Only missing numbers are filled, so a repeated call adds nothing. With a maximum of 5 and
  // decks 0 and 1 present, it makes 2, 3 and 4, shown as デッキ3 to デッキ5.
  for (int no = 0; no < world["global_settings"].First()["max_deck_types_count"].Int(); ++no) {
    const Row key{{"user_id", request.userId}, {"no", no}};
    if (world["user_decks"].FindBy(key)) continue;
    Deck deck(world, world["user_decks"].Insert(key.With({{"display_name", fmt::format("デッキ{}", no + 1)}})));
    deck.CopyFrom({world, *used});
    // Must follow the copy: it strips the copied deck down to its leaders. The other way round,
    // the new deck would stay a full copy.
    deck.Clear();
  }
}

ROUTE("decks/update_name") {
  const std::string name = request.TypedText("name");
  Require(!name.empty(), "デッキ名を入力してください。");
  NumberedRow(request).Set({{"name", name}, {"display_name", name}});
  request.Say("デッキ名を変更しました。");
}

ROUTE("decks/use") {
  // Resolved before the loop, so that an unknown number or a running battle refuses the request
  // while the old deck is still marked as used.
  const Id chosenId = NumberedRow(request).Id();
  // Writes the flag of each deck, which sets the new one and clears the previous one in the same
  // pass.
  for (Row& deck : request.Mine("user_decks")) deck["used"] = deck.Id() == chosenId;
}

ROUTE("decks/auto") {
  Deck deck = NumberedDeck(request);
  for (const MemberKind& kind : {kOrbs, kMainDragons, kSubDragons}) deck.AutoEditMembers(kind);
  for (const int line : {kFrontLine, kBackLine}) deck.AutoEditSkills(line);
  for (const MemberKind& kind : {kMainDragons, kSubDragons}) deck.AutoEditBreaks(kind);
  // No second kind, since the units weren't chosen by hand.
  CountChange(request);
}

ROUTE("decks/clear") {
  NumberedDeck(request).Clear();
  CountChange(request);
  request.Say("デッキをクリアしました。");
}

ROUTE("decks/copy") {
  Require(request.Int("from_no") != request.Int("to_no"), "同じデッキにはコピーできません。");
  NumberedDeck(request, "to_no").CopyFrom(NumberedDeck(request, "from_no"));
  CountChange(request);
  request.Say("デッキをコピーしました。");
}

ROUTE("decks/update_leader_card") { ChangeLeader(request, kOrbs); }
ROUTE("decks/update_leader_beast") { ChangeLeader(request, kMainDragons); }
ROUTE("decks/multi_add_card") {
  NumberedDeck(request).Add(kOrbs, request.Ints("user_card_ids"));
  // Counted once per request, however many ids it lists.
  CountChange(request, kByOrb);
}

ROUTE("decks/multi_add_beast") {
  NumberedDeck(request).Add(DragonKind(request.Int("kind")), request.Ints("user_beast_ids"));
  CountChange(request, kByDragon);
}

ROUTE("decks/replace_card") {
  Row& slot = request.Mine("user_deck_cards", request.Int("from_user_deck_card_id"));
  ReplaceOrRemove(request, kOrbs, slot, request.OptionalInt("to_user_card_id"));
}

ROUTE("decks/replace_beast") {
  Row& slot = request.Mine("user_deck_beasts", request.Int("from_user_deck_beast_id"));
  // The kind comes from the slot's own row, not from the request as in "decks/multi_add_beast".
  ReplaceOrRemove(request, DragonKind(slot["kind"]), slot, request.OptionalInt("to_user_beast_id"));
}

ROUTE("deck_card_beasts/add") {
  const Row& slot = request.Mine("user_deck_cards", request.Int("user_deck_card_id"));
  // The slot stands on both sides here; "deck_card_beasts/replace" passes two different ones.
  DeckOf(request, slot).SetBoosts(slot, slot, request.Ints("user_beast_ids"));
  CountChange(request, kByDragon);
}

ROUTE("deck_card_beasts/replace") {
  const Row& to = request.Mine("user_deck_cards", request.Int("add_user_deck_card_id"));
  const Row& from = request.Mine("user_deck_cards", request.Int("remove_user_deck_card_id"));
  DeckOf(request, to).SetBoosts(to, from, request.Ints("user_beast_ids"));
  CountChange(request, kByDragon);
}

ROUTE("deck_card_beasts/remove_all") {
  const Row& slot = request.Mine("user_deck_cards", request.Int("user_deck_card_id"));
  DeckOf(request, slot).RemoveBoosts(slot);
  CountChange(request, kByDragon);
}

ROUTE("deck_skills/multi_add") {
  NumberedDeck(request).AddSkills(LineOf(request), request.Ints("skill_ids"));
  CountChange(request, kBySkill);
}

ROUTE("deck_skills/replace") {
  // The third argument names the skill that gives way to the new one.
  NumberedDeck(request).AddSkills(LineOf(request), {request.Int("to_skill_id")}, request.Int("from_skill_id"));
  CountChange(request, kBySkill);
}

ROUTE("deck_skills/remove") {
  for (const int line : LinesOf(request)) {
    // The pattern decides how much goes: with a skill id that one skill, with the line alone, as
    // in "deck_skills/remove_all", the whole line.
    NumberedDeck(request).RemoveSkills({{"line", line}, {"skill_id", request.Int("skill_id")}});
  }
  // Outside the loop, so a removal from both lines still counts as one change.
  CountChange(request, kBySkill);
}

ROUTE("deck_skills/remove_all") {
  for (const int line : LinesOf(request)) NumberedDeck(request).RemoveSkills({{"line", line}});
  CountChange(request, kBySkill);
}

ROUTE("deck_skills/auto") {
  for (const int line : LinesOf(request)) NumberedDeck(request).AutoEditSkills(line);
  CountChange(request);
}

ROUTE("deck_hearts/add") {
  NumberedDeck(request).AddBreak(kMainDragons, request.Int("user_beast_id"));
  CountChange(request, kByDragon);
}

ROUTE("deck_hearts/auto") {
  NumberedDeck(request).AutoEditBreaks(kMainDragons);
  CountChange(request);
}

ROUTE("deck_hearts/remove_all") {
  NumberedDeck(request).RemoveBreaks(kMainDragons);
  CountChange(request, kByDragon);
}

ROUTE("deck_hearts/replace") {
  Deck deck = NumberedDeck(request);
  const Row& replaced = deck.SetBreak(kMainDragons, {{"heart_id", request.Int("heart_id")}});
  // The row found above is handed over as the one to be replaced, which sets this apart from a
  // plain add.
  deck.AddBreak(kMainDragons, request.Int("user_beast_id"), &replaced);
  CountChange(request, kByDragon);
}

ROUTE("deck_hearts/remove") {
  const Row& set = NumberedDeck(request).SetBreak(kMainDragons, {{"heart_id", request.Int("heart_id")}});
  // `set` refers to the row being erased, so it must not be used after this.
  world["user_deck_hearts"].Erase(set.Id());
  CountChange(request, kByDragon);
}

ROUTE("deck_subbreaks/auto") {
  NumberedDeck(request).AutoEditBreaks(kSubDragons);
  CountChange(request);
}

ROUTE("deck_subbreaks/add") {
  NumberedDeck(request).AddBreak(kSubDragons, DragonOfSubbreak(request, "user_beast_subbreak_id"));
  CountChange(request, kByDragon);
}

ROUTE("deck_subbreaks/replace") {
  Deck deck = NumberedDeck(request);
  // A set subbreak is found by the id of its own row, whereas a set heart is found by its
  // heart_id.
  const Row& replaced = deck.SetBreak(kSubDragons, {{"id", request.Int("from_user_deck_subbreak_id")}});
  deck.AddBreak(kSubDragons, DragonOfSubbreak(request, "to_user_beast_subbreak_id"), &replaced);
  CountChange(request, kByDragon);
}

ROUTE("deck_subbreaks/remove") {
  const Row& set = NumberedDeck(request).SetBreak(kSubDragons, {{"id", request.Int("user_deck_subbreak_id")}});
  world["user_deck_subbreaks"].Erase(set.Id());
  CountChange(request, kByDragon);
}

}  // namespace olvane::server
