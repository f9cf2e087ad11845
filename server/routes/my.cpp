// The player's own profile, settings and cost points.

#include "server/missions.h"
#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

// The field is the request parameter that carries the points to add, column is the ceiling on the
// player's row, and initialSetting is the column of global_settings that a reset goes back to. An
// entry without units resets to that setting alone.
struct CostLimit {
  const char* field;
  const char* column;
  const char* initialSetting;
  // The units whose cheapest one a reset never leaves the ceiling below, if any.
  const char* units = nullptr;
};

constexpr CostLimit kCostLimits[] = {
    {"card_deck_cost", "max_deck_cost", "initial_deck_cost", "user_cards"},
    {"beast_deck_cost", "max_deck_cost_beast", "initial_deck_cost_beast", "user_beasts"},
    {"sub_beast_deck_cost", "max_deck_cost_sub_beast", "initial_deck_cost_sub_beast"},
    {"skill_deck_cost", "max_skill_cost", "initial_skill_cost"},
};

// A reset brings a ceiling back to its first value, but never below the cheapest unit of its kind that the player
// owns: each of them stays one that a deck can hold.
std::int64_t CeilingAfterReset(const Request& request, const CostLimit& limit) {
  World& world = request.world;
  std::int64_t ceiling = world["global_settings"].First()[limit.initialSetting].Int();
  if (!limit.units) return ceiling;
  std::optional<std::int64_t> cheapest;
  for (const Row& unit : request.Mine(limit.units)) {
    // The cost sits on the master row, not on the owned unit, so each unit is resolved first.
    const std::int64_t cost = MasterOf(world, unit)["cost"].Int();
    if (!cheapest || cost < *cheapest) cheapest = cost;
  }
  // With a first value of 20 and owned units that cost 25 and 32, the result is 25. A player who
  // owns none of the kind gets 20, because the missing minimum counts as 0.
  return std::max(ceiling, cheapest.value_or(0));
}

}  // namespace

// Works in two passes over the same table: the first checks all fields and sums them, the second
// writes. A request refused on its last field has therefore changed no ceiling.
ROUTE("my/cost_up") {
  Require(!IsInGuildBattle(world, request.userId), "召喚バトル中はふりわけることができません。");
  Row& me = request.Me();
  std::int64_t total = 0;
  for (const CostLimit& limit : kCostLimits) {
    const std::int64_t points = request.Int(limit.field);
    // Compares with what the earlier fields have left: of 10 points, 6 for the first field leave
    // 4, so 5 for the second are refused. Subtracting total, instead of adding points to it, keeps
    // a huge number from overflowing. Negative points would lower one ceiling to pay for another.
    Require(points >= 0 && points <= me["up_cost"].Int() - total, "ふりわけPが足りません。");
    total += points;
  }
  for (const CostLimit& limit : kCostLimits) me[limit.column] += request.Int(limit.field);
  me["up_cost"] -= total;
  // The mission moves by one for a request, however many points it spreads, and by none when all
  // fields are 0.
  AdvanceMissions(world, request.userId, MissionKind::CostUp, total > 0 ? 1 : 0);
  request.Say("ふりわけPをふりわけました。");
}

ROUTE("my/cost_reset") {
  Require(!IsInGuildBattle(world, request.userId), "召喚バトル中はリセットできません。");
  SpendItem(world, request.userId, item::kCostReset, 1);
  Row& me = request.Me();
  for (const CostLimit& limit : kCostLimits) {
    const std::int64_t ceiling = CeilingAfterReset(request, limit);
    // Must run before the next line overwrites the old ceiling: going from 50 down to 20 gives 30
    // points back, and only 25 if the cheapest owned unit holds the ceiling at 25.
    me["up_cost"] += me[limit.column].Int() - ceiling;
    me[limit.column] = ceiling;
  }
  request.Say("ふりわけPをリセットしました。");
}

ROUTE("my/recover_stamina") {
  const Value& full = world["home_settings"].First()["max_stamina"];
  SpendItem(world, request.userId, item::kMpElixir, 1);
  // The stamina and its time stamp are set together, so that the pair describes one moment.
  request.Me().Set({{"stamina", full}, {"last_update_stamina", world.Now()}});
}

ROUTE("my/update_caption") {
  request.Me()["caption"] = request.TypedText("caption");
  request.Say("コメントを変更しました。");
}

ROUTE("my/update_user_title") {
  // Resolved among the player's own titles before any flag changes.
  const Id chosen = request.Mine("user_titles", request.Int("user_title_id")).Id();
  // Rewrites the flag on all of the player's titles, which leaves exactly the chosen one set
  // without looking for the previous one.
  for (Row& title : request.Mine("user_titles")) title["represent"] = title.Id() == chosen;
  request.Say("勲章を変更しました。");
}

ROUTE("my/update_deck_open_type") {
  request.Me()["deck_open_type"] = request.Int("type");
  request.Say("デッキの公開設定を変更しました。");
}

ROUTE("my/change_leader_card") {
  request.Me()["leader_card_id"] = world["cards"].At(request.Int("card_id")).Id();
  // Marks the icon as picked by hand; my/revert_leader_card clears the mark again.
  request.MyRow("user_settings")["leader_card_set"] = true;
  request.Say("アイコンを変更しました。");
}

ROUTE("my/revert_leader_card") {
  const Row* deck = UsedDeckOf(world, request.userId);
  Require(deck != nullptr, "デッキが設定されていません。");
  // The way to the icon goes from the used deck to its leader slot, from there to the owned card,
  // and from that to the card's master id, which is what leader_card_id holds.
  const Row& slot = world["user_deck_cards"].AtBy({{"user_deck_id", deck->Id()}, {"leader", true}});
  request.Me()["leader_card_id"] = world["user_cards"].At(slot["user_card_id"])["card_id"];
  request.MyRow("user_settings")["leader_card_set"] = false;
  request.Say("アイコンをリーダーオーブに戻しました。");
}

ROUTE("my/change_auto_settings") {
  const std::optional<Id> base = request.OptionalInt("base_user_card_id");
  // Called only for its ownership check; the row itself is not needed. Without a base the setting
  // is stored empty, which drops an earlier choice.
  if (base) request.Mine("user_cards", base);
  request.MyRow("user_settings")
      .Set({{"gacha_auto_rare1", request.Int("r1")},
            {"gacha_auto_rare2", request.Int("r2")},
            {"base_user_card_id", base},
            {"reject_has_skill", request.Flag("reject_has_skill")}});
  request.Say("設定を変更しました。");
}

ROUTE("my/set_adult") { request.MyRow("user_settings")["adult"] = true; }

ROUTE("my/update_push_info") {
  // A request without the field leaves the stored token as it was.
  if (request.Has("registration_id")) request.Me()["_push_token"] = request.Field("registration_id");
}

ROUTE("my/register_search") {
  Row& search = request.MyRow("user_searches");
  // Copies the player's level and strength as they are at this call, and makes a hidden entry
  // visible again.
  search.Set(request.Me().Only({"level", "atk_dfn_sum"})).Set({{"hide", false}, {"start_at", world.Now()}});
  for (const char* choice : {"first_mood_id", "second_mood_id", "first_appeal_id", "second_appeal_id", "stay_term_id",
                             "needed_atk_dfn_sum_id", "needed_battle_position_id", "needed_users_count_id"}) {
    // A choice that the request omits is written as empty, so nothing of an earlier registration
    // lingers.
    search[choice] = request.OptionalInt(choice);
  }
  for (const char* slot : {"high_attend1", "high_attend2", "high_attend3"}) search[slot] = request.Flag(slot);
  request.Me()["searched_caption"] = request.TypedText("text");
  request.Say("登録しました。");
}

ROUTE("my/hide_search") {
  for (Row& search : request.Mine("user_searches")) search["hide"] = true;
}

ROUTE("bot/judged") { request.Me()["_judged_rule_id"] = request.Int("rule_id"); }

}  // namespace olvane::server
