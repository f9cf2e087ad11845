#include "tests/support/world_figures.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "gacha/duel/duel_gacha_page.h"
#include "gacha/duel/duel_gacha_parts.h"
#include "gacha/variants/collabo_gacha_wo.h"
#include "gacha/variants/scratch_gacha.h"
#include "server/rewards.h"
#include "tests/support/price_watch.h"

namespace olvane {
namespace {

// The magical board's stock, as the player's last draw found it: what the world keeps now, with what that draw took
// out of it put back. `place` picks the bonus by its prominence (0 the most prominent); none counts the whole stock.
std::optional<std::int64_t> StockDrawnFrom(const Seen& seen, std::optional<std::size_t> place) {
  const server::Rows draws = seen.world["gacha_draws"].Where({{"user_id", seen.me}});
  if (draws.empty()) return std::nullopt;
  const server::Row& draw = draws.back();
  server::Rows stock = seen.world["magical_bonuses"].Where({{"gacha_id", draw["gacha_id"]}});
  if (stock.empty()) return std::nullopt;
  std::ranges::stable_sort(
      stock, [](const server::Row& a, const server::Row& b) { return a["order"].Int() > b["order"].Int(); });
  if (place && *place >= stock.size()) return std::nullopt;
  const auto taken = [&](const server::Row& bonus) {
    const server::List extras = draw["extras"].IsNull() ? server::List{} : draw["extras"].Items();
    return std::ranges::count_if(extras,
                                 [&](const server::Value& label) { return label.Text() == bonus["label"].Text(); });
  };
  std::int64_t left = 0;
  for (std::size_t i = 0; i < stock.size(); ++i) {
    if (place && i != *place) continue;
    left += stock[i].get()["remain_num"].Int() + taken(stock[i]);
  }
  return left;
}

// The scratch card's counters show what the card held before the draw until its last area has been scratched, and
// count up to what it won a second and a half after.
constexpr double SCRATCH_COUNTERS_LAG = 2.5;
bool IsScratching() {
  using State = ScratchGachaMain::StateType;
  const Ref<ScratchGachaMain> card = World::FindComponent<ScratchGachaMain>();
  return card &&
         (card->ScratchesLeft() > 0 || (card->State() != State::wait_state && card->State() != State::end_state));
}

// A column of the scratch card of the gacha that the player drew last.
std::optional<std::int64_t> OfTheScratchCard(const Seen& seen, const char* column) {
  const server::Rows draws = seen.world["gacha_draws"].Where({{"user_id", seen.me}});
  if (draws.empty()) return std::nullopt;
  const server::Row* card =
      seen.world["user_scratches"].FindBy({{"user_id", seen.me}, {"gacha_id", draws.back().get()["gacha_id"]}});
  return card ? std::optional((*card)[column].Int()) : std::nullopt;
}

std::optional<std::int64_t> PointsToTheNextFever(const Seen& seen) {
  const std::optional<std::int64_t> need = OfTheScratchCard(seen, "next_fever_need");
  const std::optional<std::int64_t> total = OfTheScratchCard(seen, "total_point");
  if (!need || !total || *need <= *total) return std::nullopt;
  return *need - *total;
}

// The row of a gacha's table (`table`) that the player's last draw went to.
const server::Row* OfTheLastDraw(const Seen& seen, const char* table) {
  const server::Rows draws = seen.world["gacha_draws"].Where({{"user_id", seen.me}});
  return draws.empty() ? nullptr
                       : seen.world[table].FindBy({{"user_id", seen.me}, {"gacha_id", draws.back().get()["gacha_id"]}});
}

// The roulette's points once its spin has been drawn, and the rate of the panel that the spin won, the last received.
std::optional<std::int64_t> RoulettePoints(const Seen& seen) {
  const server::Row* roulette = OfTheLastDraw(seen, "user_roulettes");
  return roulette ? std::optional((*roulette)["current_rate"].Int()) : std::nullopt;
}
std::optional<std::int64_t> RouletteWon(const Seen& seen) {
  const server::Row* roulette = OfTheLastDraw(seen, "user_roulettes");
  if (!roulette || (*roulette)["received"].IsNull() || (*roulette)["received"].Items().empty()) return std::nullopt;
  const server::Row* panel = seen.world["roulette_panels"].Find((*roulette)["received"].Items().back().Int());
  return panel ? std::optional((*panel)["rate"].Int()) : std::nullopt;
}

// The reward of the stamp card's step that the last draw stamped.
std::optional<std::int64_t> StampReward(const Seen& seen) {
  const server::Row* card = OfTheLastDraw(seen, "user_stamp_cards");
  if (!card) return std::nullopt;
  const server::Row* reward =
      seen.world["stamp_rewards"].FindBy({{"gacha_id", (*card)["gacha_id"]}, {"step", (*card)["step"]}});
  return reward && !(*reward)["amount"].IsNull() ? std::optional((*reward)["amount"].Int()) : std::nullopt;
}

// The wonder box of the gacha that the player drew last: the balls of a frame's slot (`slot`, 1 the special prize, 2
// the first), or of the whole box.
std::optional<std::int64_t> WonderBoxHolds(const Seen& seen, std::optional<std::int64_t> slot) {
  const server::Rows draws = seen.world["gacha_draws"].Where({{"user_id", seen.me}});
  if (draws.empty()) return std::nullopt;
  const server::Rows box = seen.world["wonder_boxes"].Where({{"gacha_id", draws.back().get()["gacha_id"]}});
  if (box.empty()) return std::nullopt;
  std::int64_t balls = 0;
  for (const server::Row& entry : box) {
    if (!slot || entry["sort_order"].Int() == *slot) balls += entry["remain_count"].Int();
  }
  return balls;
}
// Until its balls come out and its counters have turned, the frame shows the box as the draw found it.
bool IsDrawingFromTheWonderBox() {
  const Ref<CollaboGachaWoMain> wonder = World::FindComponent<CollaboGachaWoMain>();
  return wonder && wonder->CountsTheBoxBefore();
}

// A column of the enemy that a slot of the duel's row stands for, in the player's latest duel (`list` its enemies as
// they stand, or as the last turn left them with what it dealt).
std::optional<std::int64_t> OfTheDuelsEnemy(const Seen& seen, const char* list, const char* column) {
  const Ref<DuelGachaUIEnemy> slot = seen.Row<DuelGachaUIEnemy>();
  const Ref<DuelGachaReferenceLayer12UI> row = World::FindComponent<DuelGachaReferenceLayer12UI>();
  if (!slot || !row) return std::nullopt;
  const auto place = std::ranges::find(row->Enemys, slot);
  if (place == row->Enemys.end()) return std::nullopt;
  const std::int64_t position = place - row->Enemys.begin() + 1;
  const server::Rows duels = seen.world["gacha_duels"].Where({{"user_id", seen.me}});
  if (duels.empty() || duels.back().get()[list].IsNull()) return std::nullopt;
  for (const server::Value& enemy : duels.back().get()[list].Items()) {
    if (enemy["position"].Int() == position) return enemy[column].Int();
  }
  return std::nullopt;
}
// From its answer until its blows and chases have landed, a turn's HP bars show the enemies as the turn found them.
bool IsPlayingADuelsTurn() {
  using State = DuelGachaPage::State;
  const Ref<DuelGachaPage> page = World::FindComponent<DuelGachaPage>();
  return page && page->CurrentState() >= State::ApiResponsWait_State && page->CurrentState() <= State::GetUR_State;
}

// The gauge fills as the units come in and as the enemies fall: it holds what the server gave once a choice waits and
// once the turn has ended.
bool IsFillingTheDuelsGauge() {
  using State = DuelGachaPage::State;
  const Ref<DuelGachaPage> page = World::FindComponent<DuelGachaPage>();
  if (!page) return false;
  const State state = page->CurrentState();
  return state != State::Wait_State && state != State::End_State && state != State::AllUp_State;
}
// The break gauge of the player's latest duel, of a full gauge of 100.
std::optional<std::int64_t> DuelGauge(const Seen& seen) {
  const server::Rows duels = seen.world["gacha_duels"].Where({{"user_id", seen.me}});
  if (duels.empty()) return std::nullopt;
  return duels.back().get()["gauge"].Int();
}

WORLD_FIGURES {
  return {
      // The roulette's points after the spin, and what the spin won; the stamp card's reward of the step stamped,
      // after the item's name.
      {"AfterTotalPointLabel", "", &RoulettePoints},
      {"ResultPointLabel", "", &RouletteWon},
      {"StampRewardLabel", "", &StampReward, -1},
      // The scratch card's points held, and its total, which only grows.
      {"CurrentPointLabel", "", [](const Seen& seen) { return OfTheScratchCard(seen, "has_point"); }, 0,
       SCRATCH_COUNTERS_LAG, "", &IsScratching},
      {"TotalPointLabel", "", [](const Seen& seen) { return OfTheScratchCard(seen, "total_point"); }, 0,
       SCRATCH_COUNTERS_LAG, "", &IsScratching},
      // What the total still lacks for the next fever; the counter gives way to the fever's banner once it is reached.
      {"RemainFeverPtLabel", "", &PointsToTheNextFever, 0, SCRATCH_COUNTERS_LAG, "", &IsScratching},
      // The magical machine's board: the bonuses left in the stock, and of its two most prominent kinds.
      {"remainBonusCountLabel", "", [](const Seen& seen) { return StockDrawnFrom(seen, std::nullopt); }},
      {"primaryBonusCountLabel", "", [](const Seen& seen) { return StockDrawnFrom(seen, 0); }},
      {"secondaryBonusCountLabel", "", [](const Seen& seen) { return StockDrawnFrom(seen, 1); }},
      // The wonder box's counters: its special prizes, its first prizes and all its balls.
      {"LabelRemainSpecial", "", [](const Seen& seen) { return WonderBoxHolds(seen, 1); }, 0, FIGURE_LAG, "",
       &IsDrawingFromTheWonderBox},
      {"LabelRemainFirst", "", [](const Seen& seen) { return WonderBoxHolds(seen, 2); }, 0, FIGURE_LAG, "",
       &IsDrawingFromTheWonderBox},
      {"LabelRemainAll", "", [](const Seen& seen) { return WonderBoxHolds(seen, std::nullopt); }, 0, FIGURE_LAG, "",
       &IsDrawingFromTheWonderBox},
      // The duel: each enemy's HP, and what the last turn's blow and chase dealt it.
      {"HPLabel", "GachaDuelUIRootL12", [](const Seen& seen) { return OfTheDuelsEnemy(seen, "enemy_units", "hp"); }, 0,
       FIGURE_LAG, "", &IsPlayingADuelsTurn},
      {"DamageNormalLabel", "GachaDuelUIRootL12",
       [](const Seen& seen) { return OfTheDuelsEnemy(seen, "last_turn", "damage"); }},
      {"DamageBreakLabel", "GachaDuelUIRootL12",
       [](const Seen& seen) { return OfTheDuelsEnemy(seen, "last_turn", "damage"); }},
      {"DamageChaseLabel", "GachaDuelUIRootL12",
       [](const Seen& seen) { return OfTheDuelsEnemy(seen, "last_turn", "chase"); }},
      // The duel's break gauge, which the player's units and the fallen enemies fill, in the row and in the choice.
      {.label = "DuelBreakSlider",
       .within = "",
       .reads = &DuelGauge,
       .isHeld = &IsFillingTheDuelsGauge,
       .shows = Shows::Fill},
      {.label = "PopUpDuelBreakSlider",
       .within = "",
       .reads = &DuelGauge,
       .isHeld = &IsFillingTheDuelsGauge,
       .shows = Shows::Fill},
  };
}

// What the player holds of what a draw is paid in: gems, points or tickets. A draw of a board of its own (balls,
// darts, panels, a roulette, a card to scratch or stamp, a machine's bonuses) also gives that board's prize at once,
// which may be of the same, and is left out; a duel gives units only.
std::optional<std::int64_t> HeldForTheDraw(server::World& world, server::Id me, const server::Call& call) {
  const server::Row* gacha = world["gachas"].Find(call.Int("gacha_id"));
  if (!gacha) return std::nullopt;
  const server::Value& variant = (*gacha)["_variant"];
  if (!variant.IsNull() && variant.Text() != "duel_gacha" && !variant.Text().empty()) return std::nullopt;
  return server::AmountOf(world, me, (*gacha)["pay_item_id"].Int());
}

// A draw's question says what it takes, on its own page before its 引く.
PRICED_CONTROLS {
  return {{.control = "引く",
           .within = "webWindow",
           .price = "",
           .path = "gachas/lots",
           .held = &HeldForTheDraw,
           .priceAfter = "必要な"}};
}

}  // namespace
}  // namespace olvane
