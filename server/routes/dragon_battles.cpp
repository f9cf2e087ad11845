// Dragon battles: the player seeks a dragon on an open map with MP, fights it on the client, and sends the result
// encrypted with the key shared with the client. A dragon that survives can be chased until it escapes; a defeated one
// may drop its egg, at a rate that the player raises with fangs.

#include "server/dragon_battles.h"

#include <algorithm>
#include <cmath>

#include "server/codec.h"
#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/settings.h"
#include "server/units.h"

namespace olvane::server {
namespace {

constexpr int kUltraRare = 4;
constexpr double kMostDropRate = 100;
// Rarities as the game numbers them: R, SR.
constexpr int kRareDragon = 2;
constexpr int kSuperRareDragon = 3;
constexpr std::int64_t kApiVersion = 2;

enum MissionKind { kDefeatSpecificDragon = 1, kDefeatRDragon = 2, kDefeatSrDragon = 3 };
enum RewardKind { kStepReward = 1, kLoopReward = 3 };

bool InTerm(const Row& row, Time now) {
  return (row["start_at"].IsNull() || row["start_at"].Int() <= now) &&
         (row["end_at"].IsNull() || now < row["end_at"].Int());
}

Rows Current(World& world, std::string_view table, const Row& pattern = {}) {
  const Time now = world.Now();
  return world[table].Where(pattern).Filter([now](const Row& row) { return InTerm(row, now); });
}

const Row& Setting(World& world) { return world["dragon_battle_settings"].First(); }

int RarityOf(World& world, const Row& dragon) {
  const Row* beast = world["beasts"].Find(dragon["origin_beast_id"]);
  return beast != nullptr ? static_cast<int>((*beast)["rarity"].Int()) : 0;
}

Row& CurrentTerm(World& world) {
  Rows terms = Current(world, "dragon_battle_terms");
  Require(!terms.empty(), "ドラゴン討伐は開催されていません。");
  return terms.front();
}

// A cleared mission leaves no row of the player's, which is how the client knows it as achieved; the term's record
// remembers it, so that the mission's row is not made again.
constexpr std::string_view kClearedMissions = "_cleared_mission_ids";

bool IsCleared(const Row& record, Id mission) {
  const std::string cleared = record[kClearedMissions].IsNull() ? "" : record[kClearedMissions].Text();
  return ("," + cleared + ",").find("," + std::to_string(mission) + ",") != std::string::npos;
}

void Clear(Row& record, Id mission) {
  const std::string cleared = record[kClearedMissions].IsNull() ? "" : record[kClearedMissions].Text();
  record[kClearedMissions] = cleared.empty() ? std::to_string(mission) : cleared + "," + std::to_string(mission);
}

// The player's record of the running term, and a row for each mission of it.
Row& TermRecord(Request& request) {
  World& world = request.world;
  Row& term = CurrentTerm(world);
  Row& record =
      world["user_dragon_battles"].FindOrInsert({{"user_id", request.userId}, {"dragon_battle_term_id", term.Id()}});
  if (record["dragon_mission_p"].IsNull()) record.Set({{"dragon_mission_p", 0}, {"achieved_step", 0}});
  for (const Row& mission : Current(world, "dragon_battle_missions")) {
    if (IsCleared(record, mission.Id())) continue;
    Row& mine = world["user_dragon_battle_missions"].FindOrInsert(
        {{"user_id", request.userId}, {"dragon_battle_mission_id", mission.Id()}});
    if (mine["amount"].IsNull()) mine.Set({{"kind", mission["kind"]}, {"goal", mission["goal"]}, {"amount", 0}});
  }
  return record;
}

Row* ChasedRow(Request& request) {
  for (Row& row : request.Mine("user_dragons")) {
    if (row["chased"].Bool() && row["deleted_at"].IsNull()) return &row;
  }
  return nullptr;
}

// A chase ends when its minutes are up or its dragon leaves.
void LetEscapedDragonsGo(Request& request) {
  World& world = request.world;
  Row* chased = ChasedRow(request);
  if (chased == nullptr) return;
  const Time limit = (*chased)["encountered_at"].Int() + Setting(world)["chase_limit_minutes"].Int() * 60;
  const Row* dragon = world["dragons"].Find((*chased)["dragon_id"]);
  if (world.Now() >= limit || dragon == nullptr || !InTerm(*dragon, world.Now())) (*chased)["chased"] = false;
}

// The player's row of a dragon, made with the dragon's own rates at first sight.
Row& UserDragonOf(Request& request, const Row& dragon) {
  Row& row = request.world["user_dragons"].FindOrInsert({{"user_id", request.userId}, {"dragon_id", dragon.Id()}});
  if (row["drop_rate"].IsNull()) {
    row.Set({{"level", 0},
             {"hp", 0},
             {"max_hp", 0},
             {"drop_rate", dragon["drop_rate"]},
             {"max_drop_rate", dragon["max_drop_rate"]},
             {"battle_count", 0},
             {"win_count", 0},
             {"max_win_level", 0},
             {"drop_count", 0},
             {"chased", false},
             {"not_drop_count", 0}});
  }
  return row;
}

void Upkeep(Request& request) {
  TermRecord(request);
  LetEscapedDragonsGo(request);
  for (const Row& dragon : Current(request.world, "dragons")) UserDragonOf(request, dragon);
}

// A guerrilla runs strictly between its start and its end, as the client tells it; one without either never runs.
Rows RunningGuerrillas(World& world, const Row& pattern) {
  const Time now = world.Now();
  return world["dragon_battle_guerrillas"].Where(pattern).Filter([now](const Row& guerrilla) {
    return !guerrilla["start_at"].IsNull() && !guerrilla["end_at"].IsNull() && guerrilla["start_at"].Int() < now &&
           now < guerrilla["end_at"].Int();
  });
}

// The guerrilla's stock is the world's: every dragon of it that falls, to whoever, leaves one fewer to meet.
constexpr std::string_view kGuerrillaKilled = "_killed";
constexpr std::string_view kMetAsGuerrilla = "_guerrilla_id";

List GuerrillaEvents(World& world, const Row& pattern) {
  List events;
  for (const Row& guerrilla : RunningGuerrillas(world, pattern)) {
    events.push_back(Row{{"guerrilla_id", guerrilla.Id()}, {"amount", GuerrillaLeft(guerrilla)}});
  }
  return events;
}

// A guerrilla dragon met from its stock takes one from it when it falls, and a stock emptied in the meantime stays
// empty; the same dragon met from the area's patterns takes none.
void CountGuerrillaKill(World& world, Row& mine) {
  if (mine[kMetAsGuerrilla].IsNull()) return;
  Row* guerrilla = world["dragon_battle_guerrillas"].Find(mine[kMetAsGuerrilla]);
  mine[kMetAsGuerrilla] = Value();
  if (guerrilla == nullptr || GuerrillaLeft(*guerrilla) <= 0) return;
  (*guerrilla)[kGuerrillaKilled] = (*guerrilla)["amount"].Int() - GuerrillaLeft(*guerrilla) + 1;
}

// The dragon's strength at the level the player meets it: one above the best level beaten, up to the last.
const Row& ParameterFor(World& world, const Row& dragon, std::int64_t level) {
  Rows levels = world["dragon_parameters"].Where({{"parameter_set_id", dragon["parameter_set_id"]}}).SortBy("level");
  Require(!levels.empty(), "ドラゴンの情報がありません。");
  for (Row& each : levels) {
    if (each["level"].Int() >= level) return each;
  }
  return levels.back();
}

// MP grows by one every interval up to the ceiling, counted from the last update, as the client counts it; `counted`
// is the start of the period that runs.
std::int64_t MpOf(World& world, const Row& me, Time* counted) {
  const Row& rules = world["home_settings"].First();
  const std::int64_t full = rules["max_stamina"].Int();
  const std::int64_t interval = rules["recover_interval"].Int();
  const std::int64_t stored = me["stamina"].Int();
  if (counted != nullptr) *counted = world.Now();
  if (me["last_update_stamina"].IsNull() || interval <= 0 || stored >= full) return stored;
  const std::int64_t gained = std::max<std::int64_t>(0, (world.Now() - me["last_update_stamina"].Int()) / interval);
  if (stored + gained >= full) return full;
  // The running period keeps its start.
  if (counted != nullptr) *counted = me["last_update_stamina"].Int() + gained * interval;
  return stored + gained;
}

void SpendMp(Request& request, std::int64_t cost) {
  Time counted = 0;
  const std::int64_t mp = MpOf(request.world, request.Me(), &counted);
  Require(mp >= cost, "MPが足りません。");
  request.Me().Set({{"stamina", mp - cost}, {"last_update_stamina", counted}});
}

struct Met {
  const Row* dragon = nullptr;
  std::int64_t cost = 0;
  const Row* guerrilla = nullptr;
};

// A guerrilla of the map with some of its stock left shows up at its rate in percent; otherwise a pattern of the map's
// current group, by weight. Either way the search costs the MP of the map's current group, which the preparation page
// shows before it.
Met Encounter(Request& request, Id mapId) {
  World& world = request.world;
  Rows schedules = Current(world, "dragon_battle_map_schedules", {{"dragon_battle_map_id", mapId}});
  const Row* group = schedules.empty() ? nullptr
                                       : &world["dragon_battle_encount_pattern_groups"].At(
                                             schedules.front().get()["dragon_battle_encount_pattern_group_id"]);
  const std::int64_t cost = group != nullptr ? (*group)["mp"].Int() : 0;
  for (const Row& guerrilla : RunningGuerrillas(world, {{"dragon_battle_map_id", mapId}})) {
    if (GuerrillaLeft(guerrilla) <= 0) continue;
    if (world.Random(1, 100) <= guerrilla["rate"].Int())
      return {&world["dragons"].At(guerrilla["dragon_id"]), cost, &guerrilla};
  }
  Require(group != nullptr, "このエリアは現在探索できません。");
  Rows patterns = world["dragon_battle_encount_patterns"].Where(
      {{"dragon_battle_encount_pattern_group_id", group->Id()}, {"dragon_battle_map_id", mapId}});
  patterns = patterns.Filter([&world](const Row& pattern) {
    const Row* dragon = world["dragons"].Find(pattern["dragon_id"]);
    return dragon != nullptr && InTerm(*dragon, world.Now());
  });
  Require(!patterns.empty(), "ドラゴンが見つかりませんでした。");
  return {&world["dragons"].At(world.PickWeighted(patterns, "weight")["dragon_id"]), cost, nullptr};
}

// The result as the client writes it: {"damage": D, "result": "101,011,", "combo": C, "token": "T"}.
struct BattleResult {
  std::int64_t damage = 0;
  std::string hits;
  std::int64_t combo = 0;
  std::string token;
};

// Groups of "0" and "1", each closed by a comma: "101,011,". Read in one pass, since the record can be long.
bool IsHitRecord(std::string_view hits) {
  bool isInGroup = false;
  for (const char c : hits) {
    if (c == ',' && !isInGroup) return false;
    if (c != ',' && c != '0' && c != '1') return false;
    isInGroup = c != ',';
  }
  return !isInGroup;
}

std::optional<BattleResult> ReadResult(const Request& request, World& world) {
  const std::optional<std::string> cipher = FromBase64(request.Field("encrypted_token"));
  if (!cipher) return std::nullopt;
  const std::optional<std::string> plain =
      DecryptAesCbc(request.settings.Get("DragonBattleKey"), Setting(world)["initial"].Text(), *cipher);
  if (!plain) return std::nullopt;
  Value json;
  try {
    json = FromJson(*plain);
    BattleResult result{json["damage"].Int(), json["result"].Text(), json["combo"].Int(), json["token"].Text()};
    if (result.damage < 0 || result.combo < 0 || !IsHitRecord(result.hits)) return std::nullopt;
    // The longest chain cannot pass the number of hits.
    if (result.combo > std::count(result.hits.begin(), result.hits.end(), '1')) return std::nullopt;
    return result;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Counts a defeat for the missions and the dragon points; puts what it reached into the answer.
void CountDefeat(Request& request, const Row& dragon, std::int64_t level, Row& record, Row& answer) {
  World& world = request.world;
  const int rarity = RarityOf(world, dragon);
  std::vector<Id> cleared;
  for (Row& mine : request.Mine("user_dragon_battle_missions")) {
    const Row* mission = world["dragon_battle_missions"].Find(mine["dragon_battle_mission_id"]);
    if (mission == nullptr || !InTerm(*mission, world.Now()) || !mine["deleted_at"].IsNull()) continue;
    const std::int64_t kind = (*mission)["kind"].Int();
    const bool counts = (kind == kDefeatSpecificDragon && (*mission)["dragon_id"] == dragon.Id()) ||
                        (kind == kDefeatRDragon && rarity >= kRareDragon) ||
                        (kind == kDefeatSrDragon && rarity >= kSuperRareDragon);
    if (!counts || mine["amount"].Int() >= mine["goal"].Int()) continue;
    mine["amount"] += 1;
    if (mine["amount"].Int() >= mine["goal"].Int()) {
      cleared.push_back(mine.Id());
      Clear(record, mission->Id());
      answer["cleared_daily_mission_ids"].Add(mission->Id());
      for (const Row& reward :
           world["dragon_battle_mission_rewards"].Where({{"dragon_battle_mission_id", mission->Id()}})) {
        SendPresent(world, request.userId, reward, "ドラゴン討伐ミッション達成報酬");
      }
    }
  }
  for (const Id row : cleared) world["user_dragon_battle_missions"].Erase(row);
  // Step rewards in order, then the loop reward at each interval past the last step.
  const std::int64_t before = record["dragon_mission_p"].Int();
  const std::int64_t won = ParameterFor(world, dragon, level)["dragon_mission_p"].Int();
  record["dragon_mission_p"] += won;
  answer["mission_point"] = won;
  const std::int64_t points = record["dragon_mission_p"].Int();
  Rows rewards = world["dragon_battle_rewards"].Where({{"dragon_battle_term_id", record["dragon_battle_term_id"]}});
  std::int64_t top = 0;
  for (const Row& reward : rewards.SortBy("step")) {
    if (reward["kind"].Int() != kStepReward) continue;
    top = std::max(top, reward["point"].Int());
    if (reward["step"].Int() > record["achieved_step"].Int() && points >= reward["point"].Int()) {
      record["achieved_step"] = reward["step"];
      answer["achieved_monthly_reward_ids"].Add(reward.Id());
      SendPresent(world, request.userId, reward, "ドラゴンP報酬");
    }
  }
  for (const Row& loop : rewards) {
    const std::int64_t every = loop["point"].Int();
    if (loop["kind"].Int() != kLoopReward || every <= 0) continue;
    const auto passed = [&](std::int64_t p) { return p <= top ? 0 : (p - top) / every; };
    if (passed(points) > passed(before)) answer["achieved_monthly_reward_ids"].Add(loop.Id());
    for (std::int64_t n = passed(before); n < passed(points); ++n)
      SendPresent(world, request.userId, loop, "ドラゴンP報酬");
  }
}

// The players whose recent battles add to the player's next one: a few of the player's friends, each a while ago and
// all within the window, so that the preparation and the battle count the same players.
List UnitedMembersAt(World& world, Id user, std::int64_t askedAt) {
  const std::int64_t window = Setting(world)["active_united_minutes"].Int() * 60;
  List members;
  for (const Row& friendship : world["user_favs"].Where({{"user_id", user}})) {
    if (members.size() >= 3) break;
    Row member = DescribePlayer(world, friendship["fav_user_id"]);
    member["dragon_battled_at"] = askedAt - window / 4 * static_cast<std::int64_t>(members.size() + 1);
    members.push_back(std::move(member));
  }
  return members;
}

List UnitedMembers(Request& request) { return UnitedMembersAt(request.world, request.userId, request.world.Now()); }

// The damage factor of a count of united players, three or more sharing the last.
double UnitedBonus(World& world, std::size_t count) {
  return Setting(world)["friend_bonus_" + std::to_string(std::min<std::size_t>(count, 3)) + "_damage_factor"].Real();
}

// An ultra-rare dragon's rate moves by a tenth, every other one's by a whole point.
double StepOf(World& world, const Row& dragon) { return RarityOf(world, dragon) == kUltraRare ? 0.1 : 1.0; }

// Raises the drop rate by up to `steps`, as far as the fangs and the ceiling allow; gives the steps taken.
std::int64_t Raise(Request& request, const Row& dragon, Row& mine, std::int64_t steps) {
  World& world = request.world;
  const double step = StepOf(world, dragon);
  const std::int64_t cost = dragon["drop_rate_up_cost_v2"].Int();
  std::int64_t taken = 0;
  while (taken < steps && mine["drop_rate"].Real() + step <= mine["max_drop_rate"].Real() + 1e-9 &&
         AmountOf(world, request.userId, item::kHomePoint) >= cost) {
    SpendItem(world, request.userId, item::kHomePoint, cost);
    mine["drop_rate"] = std::round((mine["drop_rate"].Real() + step) * 10) / 10;
    ++taken;
  }
  return taken;
}

ROUTE("dragon_battles/init") {
  // A player who has not had the dragon battle's lesson meets the map first within it, which then counts as had.
  Value& lesson = request.Me()["dragon_battle_tutorial_finished_at"];
  if (lesson.IsNull()) lesson = world.Now();
  Upkeep(request);
  answer["guerrilla"] = Guerrilla(world, {});
}

ROUTE("dragon_battles/sync") { Upkeep(request); }

ROUTE("dragon_battles/active_dragons") {
  world["dragon_battle_maps"].At(request.Int("map_id"));
  Upkeep(request);
  answer["guerrilla"] = Guerrilla(world, {{"dragon_battle_map_id", request.Int("map_id")}});
}

ROUTE("dragon_battles/prepare_chase") {
  // Asked before a search too, so a chase is not required.
  LetEscapedDragonsGo(request);
  answer["co_members"] = UnitedMembers(request);
}

ROUTE("dragon_battles/seek_dragon") {
  const Id mapId = request.Int("map_id");
  world["dragon_battle_maps"].At(mapId);
  Upkeep(request);
  Row* chased = ChasedRow(request);
  if (chased != nullptr) {
    // Back to the chased dragon, wherever it was met.
    SpendMp(request, (*chased)["cost_mp"].Int());
  } else {
    const auto [dragon, cost, guerrilla] = Encounter(request, mapId);
    SpendMp(request, cost);
    Row& mine = UserDragonOf(request, *dragon);
    mine[kMetAsGuerrilla] = guerrilla != nullptr ? Value(guerrilla->Id()) : Value();
    const Row& strength = ParameterFor(world, *dragon, mine["max_win_level"].Int() + 1);
    mine.Set({{"level", strength["level"]},
              {"hp", strength["hp"]},
              {"max_hp", strength["hp"]},
              {"chased", true},
              {"last_battle_map_id", mapId},
              {"cost_mp", cost},
              {"encountered_at", world.Now()}});
    chased = &mine;
  }
  (*chased)["token"] = world.RandomToken();
  const std::size_t united = UnitedMembers(request).size();
  answer["token"] = (*chased)["token"];
  answer["united_count"] = static_cast<std::int64_t>(united);
  answer["united_bonus"] = UnitedBonus(world, united);
}

ROUTE("dragon_battles/attack_dragon") {
  Require(request.Int("api_version") == kApiVersion, "アプリを最新版に更新してください。");
  const std::optional<BattleResult> result = ReadResult(request, world);
  Require(result.has_value(), "バトル結果を確認できませんでした。");
  Row* fought = nullptr;
  for (Row& row : request.Mine("user_dragons")) {
    if (!row["token"].IsNull() && row["token"].Text() == result->token) fought = &row;
  }
  Require(fought != nullptr, "バトル結果を確認できませんでした。");
  Row& mine = *fought;
  if (mine["_counted_token"] == mine["token"]) {
    answer["processed"] = true;
    return;
  }
  Require(mine["chased"].Bool(), "ドラゴンは逃げてしまいました。");
  mine["_counted_token"] = mine["token"];
  const Row& dragon = world["dragons"].At(mine["dragon_id"]);
  mine["battle_count"] += 1;
  // The dragon loses no more than it has: what it took is the damage that counts.
  mine["_taken"] = std::min(mine["hp"].Int(), result->damage);
  mine["hp"] = mine["hp"].Int() - mine["_taken"].Int();
  mine["_longest_chain"] = result->combo;
  // The result screen reads these lists whatever happened.
  answer.Set({{"up_count", 0},
              {"drops", List{}},
              {"defeat_rewards", List{}},
              {"achieved_monthly_reward_ids", List{}},
              {"cleared_daily_mission_ids", List{}},
              {"mission_point", 0},
              {"reward_penny", 0},
              {"reward_gacha_p", 0},
              {"is_perfect_defeated", false}});
  if (mine["hp"].Int() > 0) return;

  Row& record = TermRecord(request);
  mine.Set({{"chased", false}, {"max_win_level", std::max(mine["max_win_level"].Int(), mine["level"].Int())}});
  mine["win_count"] += 1;
  CountGuerrillaKill(world, mine);
  CountDefeat(request, dragon, mine["level"].Int(), record, answer);
  mine["_mission_point"] = answer["mission_point"];
  // Not one orb missed.
  answer["is_perfect_defeated"] = result->hits.find('0') == std::string::npos;
  answer["reward_penny"] = dragon["reward_penny"];
  answer["reward_gacha_p"] = dragon["reward_gacha_p"];
  GrantItem(world, request.userId, item::kPenny, dragon["reward_penny"].Int());
  GrantItem(world, request.userId, item::kGachap, dragon["reward_gacha_p"].Int());
  List rewards;
  for (const Row& reward : world["dragon_rewards"].Where({{"reward_set_id", dragon["reward_set_id"]}})) {
    const std::int64_t level = mine["level"].Int();
    if (level < reward["level_from"].Int() || (!reward["level_to"].IsNull() && level > reward["level_to"].Int()))
      continue;
    if (world.Random(1, 100) > reward["rate"].Int()) continue;
    const std::int64_t amount =
        world.Random(reward["amount_from"].Int(), std::max(reward["amount_from"].Int(), reward["amount_to"].Int()));
    GrantItem(world, request.userId, reward["item_id"].Int(), amount);
    rewards.push_back(Row{{"item_id", reward["item_id"]}, {"amount", amount}, {"rarity", reward["rarity"]}});
  }
  answer["defeat_rewards"] = std::move(rewards);
  // The egg: rates are percent with one decimal.
  if (static_cast<double>(world.Random(1, 1000)) <= mine["drop_rate"].Real() * 10) {
    GrantBeast(world, request.userId, dragon["origin_beast_id"].Int());
    mine["drop_count"] += 1;
    mine["not_drop_count"] = 0;
    // A dropped egg starts the rate and its ceiling over.
    mine.Set({{"drop_rate", dragon["drop_rate"]}, {"max_drop_rate", dragon["max_drop_rate"]}});
    answer["drops"] = List{Row{{"beast_id", dragon["origin_beast_id"]}, {"amount", 1}, {"level", 1}}};
  } else {
    mine["not_drop_count"] += 1;
    // Each win that brings no egg lifts the ceiling of the rate by a step.
    mine["max_drop_rate"] =
        std::min(kMostDropRate, std::round((mine["max_drop_rate"].Real() + StepOf(world, dragon)) * 10) / 10);
    const Row& settings = world["user_settings"].FindOrInsert({{"user_id", request.userId}});
    if (settings["auto_raise_dragon_drop_rate"].Bool()) answer["up_count"] = Raise(request, dragon, mine, 1);
  }
}

ROUTE("dragon_battles/cancel_chase") {
  Row* chased = ChasedRow(request);
  Require(chased != nullptr, "追跡中のドラゴンはいません。");
  (*chased)["chased"] = false;
}

ROUTE("dragon_battles/raise_drop_rate") {
  const std::int64_t steps = request.Int("up_count");
  Require(steps > 0, "上げる回数を選んでください。");
  const Row& dragon = world["dragons"].At(request.Int("dragon_id"));
  Require(InTerm(dragon, world.Now()), "このドラゴンは現在出現しません。");
  Row& mine = UserDragonOf(request, dragon);
  const double step = StepOf(world, dragon);
  Require(mine["drop_rate"].Real() + step * static_cast<double>(steps) <= mine["max_drop_rate"].Real() + 1e-9,
          "卵ドロップ率の上限を超えています。");
  Require(AmountOf(world, request.userId, item::kHomePoint) >= dragon["drop_rate_up_cost_v2"].Int() * steps,
          "ドラゴンの牙が足りません。");
  Raise(request, dragon, mine, steps);
}

ROUTE("dragon_battles/activate_auto_raise_drop_rate") {
  request.MyRow("user_settings")["auto_raise_dragon_drop_rate"] = request.Flag("active");
}

}  // namespace

std::int64_t CurrentMp(World& world, const Row& me) { return MpOf(world, me, nullptr); }

std::int64_t UnitedCountNow(World& world, Id user, std::int64_t askedAt) {
  const std::int64_t window = Setting(world)["active_united_minutes"].Int() * 60;
  std::int64_t count = 0;
  for (const Value& member : UnitedMembersAt(world, user, askedAt)) {
    if (member["dragon_battled_at"].Int() + window >= world.Now()) count += 1;
  }
  return count;
}

std::int64_t GuerrillaLeft(const Row& guerrilla) {
  const std::int64_t killed = guerrilla[kGuerrillaKilled].IsNull() ? 0 : guerrilla[kGuerrillaKilled].Int();
  return std::max<std::int64_t>(0, guerrilla["amount"].Int() - killed);
}

Row Guerrilla(World& world, const Row& pattern) {
  List events = GuerrillaEvents(world, pattern);
  const bool open = !events.empty();
  return {{"open", open}, {"guerrilla_events", std::move(events)}};
}

}  // namespace olvane::server
