#include "tests/support/world_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/droprate/dragon_drop_rate_popup.h"
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/lists/encount_dragon_pattern_popup.h"
#include "events/dragon/result/dragon_battle_result_flow_popup.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/units/beast.h"
#include "server/dragon_battles.h"
#include "server/rewards.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/support/price_watch.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// What the player holds of an item.
template <server::Id ITEM>
std::optional<std::int64_t> Held(const Seen& seen) {
  return seen.Holding(ITEM);
}

// The drop rates' window writes the holdings once the hunt's records have come: one whose records are refused (no hunt
// held) stands blank under the refusal's dialog, and goes with it.
template <server::Id ITEM>
std::optional<std::int64_t> HeldOnceWritten(const Seen& seen) {
  const Ref<Label> label = seen.label.Get<Label>();
  if (label && label->Text().empty()) return std::nullopt;
  return seen.Holding(ITEM);
}

// The bar of the result runs up to its new length.
constexpr double BAR_LAG = 2;
// The won gil and gacha points stand blank while their section settles, then count up for half a second.
constexpr double REWARD_COUNT_LAG = 1.2;

// What the felled dragon gives of a column, as its result counts it; nothing while the figure stands blank.
template <const char* COLUMN>
std::optional<std::int64_t> FelledDragonGives(const Seen& seen) {
  const Ref<Label> label = seen.label.Get<Label>();
  if (label && label->Text().empty()) return std::nullopt;
  const Ref<DragonBattle::DragonBattleResultFlowPopup> result = seen.Row<DragonBattle::DragonBattleResultFlowPopup>();
  const server::Row* fought =
      result && result->Fought() ? seen.world["user_dragons"].Find(result->Fought()->Id) : nullptr;
  const server::Row* dragon = fought ? seen.world["dragons"].Find((*fought)["dragon_id"].Int()) : nullptr;
  return dragon ? std::optional((*dragon)[COLUMN].Int()) : std::nullopt;
}

constexpr char REWARD_PENNY[] = "reward_penny";
constexpr char REWARD_GACHA_P[] = "reward_gacha_p";

// The player's row of the day mission that an entry of the list shows; none where the entry shows another kind.
const server::Row* DayMissionOf(const Seen& seen, bool& isShown) {
  const Ref<DragonBattle::DragonBattleMissionListCtrl> entry = seen.Row<DragonBattle::DragonBattleMissionListCtrl>();
  const Rec<DragonBattleMission> mission = entry ? entry->DayMission() : nullptr;
  isShown = mission != nullptr;
  return mission ? seen.world["user_dragon_battle_missions"].FindBy(
                       {{"user_id", seen.me}, {"dragon_battle_mission_id", mission->Id}})
                 : nullptr;
}

std::optional<std::int64_t> DayMissionFill(const Seen& seen) {
  bool isShown = false;
  const server::Row* mine = DayMissionOf(seen, isShown);
  if (!isShown) return std::nullopt;
  if (!mine || !(*mine)["deleted_at"].IsNull() || (*mine)["goal"].Int() <= 0) return 100;
  return std::lround(100.0 * static_cast<double>((*mine)["amount"].Int()) / static_cast<double>((*mine)["goal"].Int()));
}

// A reward for dragon points by its steps: the bar fills with the points gained since the step before, of those that
// this step asks. A repeating reward shows no bar in the list.
// The points of a point reward's step, or of the step before it, which its bar runs between.
std::optional<std::int64_t> PointMissionEnd(const Seen& seen, bool goal) {
  const Ref<DragonBattle::DragonBattleMissionListCtrl> entry = seen.Row<DragonBattle::DragonBattleMissionListCtrl>();
  const Rec<DragonBattleReward> shown = entry ? entry->PointReward() : nullptr;
  const server::Row* reward = shown ? seen.world["dragon_battle_rewards"].Find(shown->Id) : nullptr;
  if (!reward || shown->IsUserLoop()) return std::nullopt;
  if (goal) return (*reward)["point"].Int();
  const server::Row* before = seen.world["dragon_battle_rewards"].FindBy(
      {{"dragon_battle_term_id", (*reward)["dragon_battle_term_id"]}, {"step", (*reward)["step"].Int() - 1}});
  return before ? (*before)["point"].Int() : 0;
}

std::optional<std::int64_t> PointMissionFill(const Seen& seen) {
  const Ref<DragonBattle::DragonBattleMissionListCtrl> entry = seen.Row<DragonBattle::DragonBattleMissionListCtrl>();
  const Rec<DragonBattleReward> shown = entry ? entry->PointReward() : nullptr;
  const server::Row* reward = shown ? seen.world["dragon_battle_rewards"].Find(shown->Id) : nullptr;
  if (!reward || shown->IsUserLoop()) return std::nullopt;
  const server::Row* mine = seen.world["user_dragon_battles"].FindBy(
      {{"user_id", seen.me}, {"dragon_battle_term_id", (*reward)["dragon_battle_term_id"]}});
  const std::int64_t points = mine && !(*mine)["dragon_mission_p"].IsNull() ? (*mine)["dragon_mission_p"].Int() : 0;
  const server::Row* before = seen.world["dragon_battle_rewards"].FindBy(
      {{"dragon_battle_term_id", (*reward)["dragon_battle_term_id"]}, {"step", (*reward)["step"].Int() - 1}});
  const std::int64_t last = before ? (*before)["point"].Int() : 0;
  const std::int64_t goal = (*reward)["point"].Int();
  if (goal <= last) return 100;
  const double fill = std::clamp(static_cast<double>(points - last) / static_cast<double>(goal - last), 0.0, 1.0);
  return std::lround(100 * fill);
}

// The result's bar runs up in steps of a twentieth of its length while it is short of its mark, so its last step may
// pass the mark by up to that: a fill from the mark to a twentieth past it reads as the mark.
template <std::optional<std::int64_t> (*FILL)(const Seen&)>
std::optional<std::int64_t> RunUpTo(const Seen& seen) {
  const std::optional<std::int64_t> mark = FILL(seen);
  const Ref<Bar> bar = seen.label.Get<Bar>();
  if (!mark || !bar) return mark;
  const std::int64_t shown = std::lround(bar->Value() * 100);
  return shown >= *mark && shown <= std::min<std::int64_t>(*mark + 5, 100) ? shown : *mark;
}

// The player's MP, and its ceiling, as the areas' map and the preparation show them beside its gauge.
std::optional<std::int64_t> Mp(const Seen& seen) { return server::CurrentMp(seen.world, seen.Me()); }
std::optional<std::int64_t> MostMp(const Seen& seen) {
  return seen.world["home_settings"].First()["max_stamina"].Int();
}
// MP grows by one a period, which the pages count on their one-second tick.
constexpr double MP_LAG = 1.6;

// The dragon points of the term that the map shows.
std::optional<std::int64_t> TermPoints(const Seen& seen) {
  const Rec<UserDragonBattle> term = UserDragonBattle::CurrentUserDragonBattle();
  if (!term) return std::nullopt;
  const server::Row* mine = seen.world["user_dragon_battles"].FindBy(
      {{"user_id", seen.me}, {"dragon_battle_term_id", term->DragonBattleTermId}});
  return mine && !(*mine)["dragon_mission_p"].IsNull() ? (*mine)["dragon_mission_p"].Int() : 0;
}

// The dragon that the preparation chases, as the server's record of it stands: its level, and its HP left of its most.
template <const char* COLUMN>
std::optional<std::int64_t> Chased(const Seen& seen) {
  const Rec<UserDragon> chased = UserDragon::ChasedDragon();
  const server::Row* mine = chased ? seen.world["user_dragons"].Find(chased->Id) : nullptr;
  if (!mine) return std::nullopt;
  if (std::string_view(COLUMN) == "hp") {
    return std::clamp<std::int64_t>((*mine)["hp"].Int(), 0, std::max<std::int64_t>((*mine)["max_hp"].Int(), 0));
  }
  return (*mine)[COLUMN].Int();
}
constexpr char LEVEL[] = "level";
constexpr char HP[] = "hp";

// The level of a dragon to meet, as the player's own record of it stands once he has fought it.
std::optional<std::int64_t> LevelOfTheEncounter(const Seen& seen) {
  const Ref<DragonBattle::EncountDragonListCtrl> row = seen.Row<DragonBattle::EncountDragonListCtrl>();
  if (!row || !row->ShownDragon()) return std::nullopt;
  const server::Row* mine =
      seen.world["user_dragons"].FindBy({{"user_id", seen.me}, {"dragon_id", row->ShownDragon()->Id}});
  return mine && (*mine)["battle_count"].Int() >= 1 ? std::optional((*mine)["level"].Int()) : std::nullopt;
}
constexpr char MAX_HP[] = "max_hp";

// A dragon to meet that the player has fought, as his record of it stands: its HP left of its most.
template <const char* COLUMN>
std::optional<std::int64_t> Encountered(const Seen& seen) {
  const Ref<DragonBattle::EncountDragonListCtrl> row = seen.Row<DragonBattle::EncountDragonListCtrl>();
  if (!row || !row->ShownDragon()) return std::nullopt;
  const server::Row* mine =
      seen.world["user_dragons"].FindBy({{"user_id", seen.me}, {"dragon_id", row->ShownDragon()->Id}});
  if (!mine || (*mine)["battle_count"].Int() < 1) return std::nullopt;
  if (std::string_view(COLUMN) == "hp") {
    return std::clamp<std::int64_t>((*mine)["hp"].Int(), 0, std::max<std::int64_t>((*mine)["max_hp"].Int(), 0));
  }
  return (*mine)[COLUMN].Int();
}

// An egg drop rate as every screen writes it: its whole part, and for an ultra-rare dragon, whose rate moves by tenths,
// its tenth; taken to hundredths first, as a stored tenth may lie a hair below its step.
std::optional<std::int64_t> RatePart(double rate, bool tenth) {
  const auto tenths = static_cast<std::int64_t>(std::floor(std::round(rate * 100) / 10));
  return tenth ? tenths % 10 : tenths / 10;
}

bool IsUltraRare(const Rec<Dragon>& dragon) { return dragon && dragon->Beast() && dragon->Beast()->IsUltraRare(); }

// The rate, or its limit, of the player's record of a dragon, where the screen writes that part of it.
std::optional<std::int64_t> RateOf(const server::Row* mine, const Rec<Dragon>& dragon, bool limit, bool tenth) {
  if (!mine || (tenth && !IsUltraRare(dragon))) return std::nullopt;
  return RatePart((*mine)[limit ? "max_drop_rate" : "drop_rate"].Real(), tenth);
}

// A pane of the drop rates' window: the dragon it shows, as the player's record of it stands.
template <bool LIMIT, bool TENTH>
std::optional<std::int64_t> PaneRate(const Seen& seen) {
  const Ref<DragonDropRatePane> pane = seen.Row<DragonDropRatePane>();
  const Rec<UserDragon> row = pane ? pane->Row() : nullptr;
  return RateOf(row ? seen.world["user_dragons"].Find(row->Id) : nullptr, pane ? pane->DragonOf() : nullptr, LIMIT,
                TENTH);
}

// The raise popup's rate now, before the steps chosen, and the limit, of the dragon that it raises.
template <bool LIMIT>
std::optional<std::int64_t> RaisedRate(const Seen& seen, bool tenth) {
  const Ref<DragonDropRatePopup> popup = seen.Row<DragonDropRatePopup>();
  const Rec<Dragon> dragon = popup ? popup->Raised() : nullptr;
  if (!dragon) return std::nullopt;
  return RateOf(seen.world["user_dragons"].FindBy({{"user_id", seen.me}, {"dragon_id", dragon->Id}}), dragon, LIMIT,
                tenth);
}

// A dragon to meet writes the player's rate once he has a record of it, and the dragon's own before.
std::optional<std::int64_t> EncounterRate(const Seen& seen, bool tenth) {
  const Ref<DragonBattle::EncountDragonListCtrl> row = seen.Row<DragonBattle::EncountDragonListCtrl>();
  const Rec<Dragon> dragon = row ? row->ShownDragon() : nullptr;
  if (!dragon) return std::nullopt;
  const server::Row* mine = seen.world["user_dragons"].FindBy({{"user_id", seen.me}, {"dragon_id", dragon->Id}});
  return RateOf(mine ? mine : seen.world["dragons"].Find(dragon->Id), dragon, false, tenth);
}

// The whole minutes (0) or seconds (1) of the chase that the preparation counts down, as "05:37" writes them: from the
// player's meeting with the dragon for the chase's minutes, and no longer than the dragon's term, as the server ends
// the chase; 0 once it is over.
template <int part>
std::optional<std::int64_t> ChaseLeft(const Seen& seen) {
  const Rec<UserDragon> chased = UserDragon::ChasedDragon();
  const server::Row* mine = chased ? seen.world["user_dragons"].Find(chased->Id) : nullptr;
  if (!mine || (*mine)["encountered_at"].IsNull()) return std::nullopt;
  std::int64_t end =
      (*mine)["encountered_at"].Int() + seen.world["dragon_battle_settings"].First()["chase_limit_minutes"].Int() * 60;
  if (const server::Row* dragon = seen.world["dragons"].Find((*mine)["dragon_id"]);
      dragon && !(*dragon)["end_at"].IsNull()) {
    end = std::min(end, (*dragon)["end_at"].Int());
  }
  const std::int64_t left = CountedSecondsLeft(end * 1000 - DateTimeUtil::UnixTimeMilliseconds(Times::Now()));
  return part == 0 ? left / 60 : left % 60;
}

// The preparation's forecast: an attack in which each of the player's orbs that fight hits at the first power level,
// the chain rising from one, times the bonus of the players whom the server still counts as united; each blow in
// single precision in the battle's order and cut to a whole number. The orbs are the strongest five, one of each
// line, the newer of equals, and a rookie's count twice; all of it as the world holds it.
std::optional<std::int64_t> RoundOfHits(const Seen& seen) {
  if (TutorialManager::NowTutorial() || !seen.server) return std::nullopt;
  const std::optional<std::int64_t> asked = seen.server->LastReceivedAt("dragon_battles/prepare_chase");
  if (!asked) return std::nullopt;
  struct Orb {
    std::int64_t strength, id, line;
  };
  std::vector<Orb> orbs;
  for (const server::Row& card : seen.world["user_cards"].Where({{"user_id", seen.me}})) {
    std::int64_t strength = 0;
    for (const char* stat : {"assault_atk", "assault_dfn", "magic_atk", "magic_dfn"}) strength += card[stat].Int();
    const server::Row* master = seen.world["cards"].Find(card["card_id"]);
    orbs.push_back({strength, card["id"].Int(), master ? (*master)["evol_origin"].Int() : card["card_id"].Int()});
  }
  std::ranges::sort(orbs,
                    [](const Orb& a, const Orb& b) { return std::tie(a.strength, a.id) > std::tie(b.strength, b.id); });
  std::vector<std::int64_t> lines;
  const server::Row& setting = seen.world["dragon_battle_settings"].First();
  const std::int64_t united = std::min<std::int64_t>(server::UnitedCountNow(seen.world, seen.me, *asked), 3);
  const auto bonus = static_cast<float>(setting["friend_bonus_" + std::to_string(united) + "_damage_factor"].Real());
  const float rookie = seen.Me()["is_rookie"].Bool() ? 2 : 1;
  std::int64_t total = 0;
  int chain = 0;
  for (const Orb& orb : orbs) {
    if (chain == 5) break;
    if (std::ranges::find(lines, orb.line) != lines.end()) continue;
    lines.push_back(orb.line);
    chain += 1;
    const float power = (static_cast<float>(setting["orb_power_base"].Int()) + static_cast<float>(orb.strength)) *
                        rookie * static_cast<float>(setting["orb_power_factor"].Real()) * bonus;
    const float chainFactor =
        1 + static_cast<float>(chain - 1) * static_cast<float>(setting["chain_damage_factor"].Real());
    total += static_cast<std::int64_t>(std::floor(power * chainFactor));
  }
  return total;
}
// The dragon that the battle fights, as the server holds it: its level, and its HP left of its most. The server learns
// of the blows only with the result, so until it has counted that, the HP is what it held as the battle opened less
// the damage that the battle is to tell it of.
template <const char* COLUMN>
std::optional<std::int64_t> Fought(const Seen& seen) {
  const Ref<HomeBossPage> page = seen.Row<HomeBossPage>();
  if (!page || !page->Fought() || TutorialManager::NowTutorial()) return std::nullopt;
  const server::Row* mine = seen.world["user_dragons"].Find(page->Fought()->Id);
  if (!mine) return std::nullopt;
  if (std::string_view(COLUMN) != "hp") return (*mine)[COLUMN].Int();
  const std::int64_t dealt = page->IsResultCounted() ? 0 : page->TotalDamage();
  return std::clamp<std::int64_t>((*mine)["hp"].Int() - dealt, 0, std::max<std::int64_t>((*mine)["max_hp"].Int(), 0));
}
// A blow counts as it is struck, and the gauge falls as it lands.
constexpr double BLOW_LAG = 1.5;

// The preparation counts the united players down on its one-second tick.
constexpr double UNITED_LAG = 1.6;

WORLD_FIGURES {
  return {
      // What an attack of hits deals, as the preparation forecasts it.
      {"DamageLabel", "DragonBattlePreparePage", &RoundOfHits, 0, UNITED_LAG},
      // The level of each dragon to meet that the player has fought, on the list of an area's encounters.
      {"lvLabel", "", &LevelOfTheEncounter},
      // The MP left and its ceiling on the areas' map and on the preparation; the map's dragon points of the term.
      {"MPLabel", "DragonMapPage", &Mp, 0, MP_LAG},
      {"MPLabel", "DragonMapPage", &MostMp, 1},
      {"MPLabel", "DragonBattlePreparePage", &Mp, 0, MP_LAG},
      {"MPLabel", "DragonBattlePreparePage", &MostMp, 1},
      {"DragonPointLabel", "DragonMapPage", &TermPoints},
      // The dragon chased, on the preparation.
      {"DragonLevelLabel", "DragonBattlePreparePage", &Chased<LEVEL>},
      {"DragonHPLabel", "DragonBattlePreparePage", &Chased<HP>},
      {"DragonHPLabel", "DragonBattlePreparePage", &Chased<MAX_HP>, 1},
      // The dragon fought, on the battle: the dragon list of an area's encounters too, once the player has fought it.
      {"dragonLevelLabel", "HomeBossPage", &Fought<LEVEL>},
      {"dragonHpLabel", "HomeBossPage", &Fought<HP>, 0, BLOW_LAG},
      {"dragonHpLabel", "HomeBossPage", &Fought<MAX_HP>, 1},
      {"hpLabel", "EncountDragonPatternPopup", &Encountered<HP>},
      {"hpLabel", "EncountDragonPatternPopup", &Encountered<MAX_HP>, 1},
      // And the time left before it escapes, which turns with the clock's second.
      {"ChaseRemainTimeLabel", "DragonBattlePreparePage", &ChaseLeft<0>, 0},
      {"ChaseRemainTimeLabel", "DragonBattlePreparePage", &ChaseLeft<1>, 1},
      // The MP potions held, that the window which restores MP uses; the fangs and gil held, beside the drop rates.
      {"itemCountLabel", "ConfirmRegainStaminaPopup", &Held<server::item::kMpElixir>},
      {"haveFangLabel", "DragonDropRateListPopup", &HeldOnceWritten<server::item::kHomePoint>},
      // The fangs held on a dragon's drop rate, beside what the steps chosen leave.
      {"CurrentFangLabel", "DragonDropRatePopup", &Held<server::item::kHomePoint>},
      {"havePennyLabel", "DragonDropRateListPopup", &HeldOnceWritten<server::item::kPenny>},
      // Each dragon's egg drop rate and its limit, in whole points and, for an ultra-rare dragon, its tenth in a label
      // of its own: on the drop rates' window, on the raise popup before the steps chosen, and on the list of a map's
      // dragons to meet.
      {"CurrentDropRateLabel", "DragonDropRateListPopup", &PaneRate<false, false>},
      {"CurrentDropRatePercentLabel", "DragonDropRateListPopup", &PaneRate<false, true>},
      {"MaxDropRateLabel", "DragonDropRateListPopup", &PaneRate<true, false>},
      {"MaxDropRatePercentLabel", "DragonDropRateListPopup", &PaneRate<true, true>},
      {"CurrentDropRateLabel", "DragonDropRatePopup", [](const Seen& seen) { return RaisedRate<false>(seen, false); }},
      {"CurrentDropRateLabel", "DragonDropRatePopup", [](const Seen& seen) { return RaisedRate<false>(seen, true); },
       1},
      {"MaxDropRateLabel", "DragonDropRatePopup", [](const Seen& seen) { return RaisedRate<true>(seen, false); }},
      {"MaxPercentLabel", "DragonDropRatePopup", [](const Seen& seen) { return RaisedRate<true>(seen, true); }},
      {"dropLabel", "", [](const Seen& seen) { return EncounterRate(seen, false); }},
      {"dropLabel", "", [](const Seen& seen) { return EncounterRate(seen, true); }, 1},
      // A day mission's bar fills with the dragons felled of its goal, and is full once it is done: at once in the
      // list, and as it runs up on a battle's result.
      {"achievementBar", "DragonBattleMissionListPopup", DayMissionFill, 0, FIGURE_LAG, "", nullptr, Shows::Fill},
      {"achievementBar", "DragonBattleResultFlowPopup", RunUpTo<DayMissionFill>, 0, BAR_LAG, "", nullptr, Shows::Fill},
      {"achievementBar", "DragonBattleMissionListPopup", PointMissionFill, 0, FIGURE_LAG, "", nullptr, Shows::Fill},
      {"achievementBar", "DragonBattleResultFlowPopup", RunUpTo<PointMissionFill>, 0, BAR_LAG, "", nullptr,
       Shows::Fill},
      // The bar's ends name the steps that it runs between.
      {"achievementFromLabel", "", [](const Seen& seen) { return PointMissionEnd(seen, false); }},
      {"achievementToLabel", "", [](const Seen& seen) { return PointMissionEnd(seen, true); }},
      // A day mission's entry counts the dragons still to be felled; a mission done is taken off the player's list.
      {"dayAchievementAmount", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<DragonBattle::DragonBattleMissionListCtrl> entry =
             seen.Row<DragonBattle::DragonBattleMissionListCtrl>();
         const Rec<DragonBattleMission> mission = entry ? entry->DayMission() : nullptr;
         if (!mission) return std::nullopt;
         const server::Row* mine = seen.world["user_dragon_battle_missions"].FindBy(
             {{"user_id", seen.me}, {"dragon_battle_mission_id", mission->Id}});
         return mine && (*mine)["deleted_at"].IsNull() ? (*mine)["goal"].Int() - (*mine)["amount"].Int() : 0;
       }},
      // The gil and gacha points that the result says the win brought are what the felled dragon gives.
      {"pennyLabel", "DragonBattleResultFlowPopup", &FelledDragonGives<REWARD_PENNY>, 0, REWARD_COUNT_LAG},
      {"gachaPLabel", "DragonBattleResultFlowPopup", &FelledDragonGives<REWARD_GACHA_P>, 0, REWARD_COUNT_LAG},
      // The dragon points that the result says the win brought, and the term's points on the missions' list.
      {"missionPointLabel", "DragonBattleResultFlowPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<Label> label = seen.label.Get<Label>();
         const Ref<DragonBattle::DragonBattleResultFlowPopup> result =
             seen.Row<DragonBattle::DragonBattleResultFlowPopup>();
         const server::Row* fought =
             result && result->Fought() ? seen.world["user_dragons"].Find(result->Fought()->Id) : nullptr;
         return (*fought)["_mission_point"].Int();
       },
       0, REWARD_COUNT_LAG},
      {"dragonPointLabel", "DragonBattleMissionListPopup", &TermPoints},
      // The damage that the result says the battle dealt is what the dragon took of its HP.
      {"totalDamageLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<DragonBattle::DragonBattleResultFlowPopup> result =
             seen.Row<DragonBattle::DragonBattleResultFlowPopup>();
         const server::Row* fought =
             result && result->Fought() ? seen.world["user_dragons"].Find(result->Fought()->Id) : nullptr;
         return fought && !(*fought)["_taken"].IsNull() ? std::optional((*fought)["_taken"].Int()) : std::nullopt;
       }},
      // And its longest chain, as the battle told the server.
      {"maxChainLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<DragonBattle::DragonBattleResultFlowPopup> result =
             seen.Row<DragonBattle::DragonBattleResultFlowPopup>();
         const server::Row* fought =
             result && result->Fought() ? seen.world["user_dragons"].Find(result->Fought()->Id) : nullptr;
         return fought && !(*fought)["_longest_chain"].IsNull() ? std::optional((*fought)["_longest_chain"].Int())
                                                                : std::nullopt;
       }},
  };
}

// A search or a chase says the MP that it takes, which the battle that it opens spends as it seeks its dragon.
std::optional<std::int64_t> HeldMp(server::World& world, server::Id me, const server::Call& /*call*/) {
  return server::CurrentMp(world, world["users"].At(me));
}

PRICED_CONTROLS {
  std::vector<PricedControl> controls;
  for (const auto& [button, price] : {std::pair{"探索する", "SearchMpLabel"}, std::pair{"追撃する", "ChaseMpLabel"}}) {
    controls.push_back({.control = button,
                        .within = "DragonBattlePreparePage",
                        .price = price,
                        .path = "dragon_battles/seek_dragon",
                        .held = &HeldMp,
                        .intoItsPage = true});
  }
  return controls;
}

}  // namespace
}  // namespace olvane
