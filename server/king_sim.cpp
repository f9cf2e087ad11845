// The king dragons: their HP, barrier, shield meteors and phases, the guild's mates who fight on by themselves, and
// the hero who strikes once in a while.

#include "server/king_sim.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "server/guild_battle_sim.h"
#include "server/players.h"
#include "server/population.h"
#include "server/refusal.h"
#include "server/request.h"
#include "server/text.h"

namespace olvane::server::king {
namespace {

using battle::kKindAssault;
using battle::kKindHeal;
using battle::kKindHeart;
using battle::kKindLimit;
using battle::kKindMagic;
using battle::kKindShoot;
using battle::kMarkerDefault;
using battle::kTimingFire;
constexpr int kKindSpecial = 300;
constexpr int kKindApRecover = 400;
constexpr int kKindFinisherAttack = 500;
constexpr int kKindKing = 999;

constexpr int kCommandRevive = 10;
constexpr int kCommandAssaultBarrier = 50;
constexpr int kCommandMagicBarrier = 51;

constexpr int kCommandAssaultBarrierBreak = 61;
constexpr int kCommandMagicBarrierBreak = 62;
constexpr int kCommandGetBroken = 60;
constexpr int kCommandFinisherAttack = 300;
constexpr int kCommandDefeat = 302;

constexpr int kDefaultFinisherSeconds = 180;
constexpr std::int64_t kFallbackHp = 1'000'000;

constexpr std::string_view kPhaseNames[] = {"Default", "Meteor", "Defend", "Defeat"};

std::string Comma(std::int64_t number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return number < 0 ? "-" + digits : digits;
}

bool IsAtlas(const Row& king) { return king["king_id"].Int() == kAtlas; }

const Row* MasterOf(World& world, const Row& king) { return world["kings"].Find(king["king_id"]); }

std::string LabelOf(World& world, const Row& king) {
  const Row* master = MasterOf(world, king);
  return master ? (*master)["label"].Text() : std::string("竜王");
}

// The king's HP at a level: its parameter row, else the highest row given a quarter more for each level above it.
std::int64_t HpAt(World& world, const Value& kingId, std::int64_t level) {
  const Rows rows = world["king_parameters"].Where({{"king_id", kingId}}).SortBy("level");
  const Row* best = nullptr;
  for (const Row& row : rows) {
    if (row["level"].Int() <= level) best = &row;
  }
  if (!best) return rows.empty() ? kFallbackHp : rows.front().get()["hp"].Int();
  const std::int64_t above = level - (*best)["level"].Int();
  return (*best)["hp"].Int() + (*best)["hp"].Int() * above / 4;
}

int OtherBarrier(const Row& king) { return king["barrier_kind"].Int() == kKindAssault ? kKindMagic : kKindAssault; }

using battle::MemberOf;

Row NewLog(World& world, const Row& match, const Row& seat, const Row& king, int kind) {
  return AgainstKing(battle::NewLog(world, match, seat, kind), king);
}

Row& Keep(World& world, Row log) { return world["guild_battle_logs"].Insert(std::move(log)); }

// A row of the king's own: what the king did or became. Its dragon names and pictures the king in the log. It waits
// on the king until the row of the blow that brought it about is kept (`KeepKingRows`), so that it follows that row.
void AddKingRow(World& world, Row& king, int command, std::string text) {
  const Row* master = world["kings"].Find(king["king_id"]);
  Row log{{"guild_id", nullptr},
          {"user_id", 0},
          {"kind", kKindKing},
          {"card_id", master ? (*master)["beast_id"] : Value()},
          {"king_id", king["king_id"]},
          {"king_level", king["level"]},
          {"king_commands", command},
          {"damages", Row{}},
          {"barrier_damages", Row{}},
          {"meteors", Row{}},
          {"main_effects", List{Row{{"level", king["level"]}}}},
          {"display_combo", false},
          {"has_combo", false},
          {"max_damage", false},
          {"max_yell", false},
          {"magic_chain_count", 0},
          {"short_text", ""},
          {"text", std::move(text)}};
  List waiting = king["_king_rows"].IsNull() ? List{} : king["_king_rows"].Items();
  waiting.push_back(std::move(log));
  king["_king_rows"] = std::move(waiting);
}

void KeepKingRows(World& world, const Row& match, Row& king) {
  if (king["_king_rows"].IsNull()) return;
  for (const Value& waiting : king["_king_rows"].Items()) {
    Row log = waiting.Fields();
    log.Set(
        {{"guild_battle_id", match["guild_battle_id"]}, {"guild_id", match["guild_id"]}, {"created_at", world.Now()}});
    Keep(world, std::move(log));
  }
  king["_king_rows"] = nullptr;
}

std::int64_t Spread(World& world, std::int64_t amount) {
  return std::max<std::int64_t>(1, amount * (85 + world.Random(0, 30)) / 100);
}

// What a member's attack takes off the king before the barrier or a break changes it.
std::int64_t Power(World& world, const Row& seat, const Row& skill) {
  const std::int64_t strength = MemberOf(world, seat)["atk_dfn_sum"].Int();
  const std::int64_t base = 2000 + strength / 30;
  return Spread(world, base + base * skill["ap"].Int() / 20);
}

void StartMeteors(Row& king) {
  king.Set({{"battle_phase", kPhaseMeteor},
            {"shield_count", kShields},
            {"barrier_hp", 0},
            {"status", kStatusNormal},
            {"finisher_attack_at", nullptr}});
}

void StartDefend(World& world, Row& king) {
  const bool magic = !king["next_barrier_kind"].IsNull() && king["next_barrier_kind"].Int() == kKindMagic;
  const Row* master = MasterOf(world, king);
  const std::int64_t seconds = master && (*master)["finisher_attack_sec"].Int() > 0
                                   ? (*master)["finisher_attack_sec"].Int()
                                   : kDefaultFinisherSeconds;
  king.Set({{"battle_phase", kPhaseDefend},
            {"shield_count", 0},
            {"barrier_kind", king["next_barrier_kind"].IsNull() ? Value(kKindAssault) : king["next_barrier_kind"]},
            {"barrier_hp", king["max_barrier_hp"]},
            {"finisher_attack_at", world.Now() + seconds}});
  king["next_barrier_kind"] = OtherBarrier(king);
  AddKingRow(world, king, magic ? kCommandMagicBarrier : kCommandAssaultBarrier,
             fmt::format("{}がバリアを張った！", LabelOf(world, king)));
  // The barrier's level, which the row names.
  List waiting = king["_king_rows"].Items();
  Row last = waiting.back().Fields();
  last["barrier_level"] = king["block_count"].Int() + 1;
  waiting.back() = std::move(last);
  king["_king_rows"] = std::move(waiting);
}

// The king falls and comes back a level higher.
void Kill(World& world, Row& king, Row& log, std::string& text) {
  text += fmt::format("{}Lv.{}を撃破した！\n", LabelOf(world, king), king["level"].Int());
  const std::int64_t level = king["level"].Int() + 1;
  const std::int64_t hp = HpAt(world, king["king_id"], level);
  king.Set({{"level", level}, {"hp", hp}, {"max_hp", hp}, {"down_count", king["down_count"].Int() + 1}});
  AddKingRow(world, king, kCommandRevive, fmt::format("{}がLv.{}となってよみがえった！", LabelOf(world, king), level));
  if (IsAtlas(king)) {
    StartMeteors(king);
    List waiting = king["_king_rows"].Items();
    Row last = waiting.back().Fields();
    last["meteors_count"] = kShields;
    waiting.back() = std::move(last);
    king["_king_rows"] = std::move(waiting);
  } else {
    king.Set({{"status", kStatusNormal},
              {"barrier_kind", OtherBarrier(king)},
              {"barrier_hp", king["max_barrier_hp"]},
              {"barrier_broke_at", nullptr},
              {"barrier_restore_at", nullptr}});
  }
}

void HitHp(World& world, Row& king, Row& log, const std::string& who, int kind, std::int64_t amount,
           std::string& text) {
  // A broken barrier leaves the king open. The second king's lets through double the kind that it held back, which
  // the battle lights on its button; the first king's, every kind.
  const bool weak = king["status"].Int() == kStatusBroken || king["status"].Int() == kStatusWeak;
  const bool doubled = weak && (!IsAtlas(king) || kind == king["barrier_kind"].Int() || kind == kKindSpecial);
  if (doubled) amount *= 2;
  // A blow takes no more than the HP left: the king that falls rises again at full HP, which it does not carry into.
  amount = std::min(amount, king["hp"].Int());
  Row damages = log["damages"].Fields();
  damages[who] = damages[who].Int() + amount;
  log["damages"] = damages;
  king["received_damage"] = king["received_damage"].Int() + amount;
  king["hp"] = std::max<std::int64_t>(0, king["hp"].Int() - amount);
  // The row says why a blow struck twice as hard: the barrier that held it back is down.
  text += doubled ? fmt::format("バリアを失った{}に{}の大ダメージ！\n", LabelOf(world, king), Comma(amount))
                  : fmt::format("{}に{}のダメージ！\n", LabelOf(world, king), Comma(amount));
  if (king["hp"].Int() == 0) Kill(world, king, log, text);
}

// The barrier takes the blow. It holds back the kind it is named for, which hits it by half: an attack barrier is
// broken by magic, as the battle's advice says, and a magic barrier by attacks.
void HitBarrier(World& world, Row& king, Row& log, const std::string& who, int kind, std::int64_t amount,
                std::string& text) {
  const bool heldBack = kind == king["barrier_kind"].Int();
  if (heldBack) amount = std::max<std::int64_t>(1, amount / 2);
  const std::int64_t taken = std::min(amount, king["barrier_hp"].Int());
  Row damages = log["barrier_damages"].Fields();
  damages[who] = damages[who].Int() + taken;
  log["barrier_damages"] = damages;
  king["barrier_hp"] = king["barrier_hp"].Int() - taken;
  // The row says why a blow of the barrier's own kind did half: the barrier held it back.
  const char* held = kind == kKindMagic ? "魔法" : "攻撃";
  text += heldBack ? fmt::format("{}は{}バリアに阻まれた！ バリアに{}のダメージ！\n", held, held, Comma(taken))
                   : fmt::format("バリアに{}のダメージ！\n", Comma(taken));
  if (king["barrier_hp"].Int() > 0) return;
  text += "バリアを破壊した！\n";
  AddKingRow(world, king,
             king["barrier_kind"].Int() == kKindMagic ? kCommandMagicBarrierBreak : kCommandAssaultBarrierBreak,
             fmt::format("{}のバリアが砕けた！", LabelOf(world, king)));
  king["block_count"] = king["block_count"].Int() + 1;
  if (IsAtlas(king)) {
    // The finisher's time stays as it was: the countdown stands where the barrier fell while the break plays.
    king.Set({{"battle_phase", kPhaseDefeat}, {"status", kStatusWeak}});
    AddKingRow(world, king, kCommandDefeat, fmt::format("{}が自ら襲いかかってきた！", LabelOf(world, king)));
  } else {
    king.Set({{"status", kStatusBroken},
              {"barrier_broke_at", world.Now()},
              {"barrier_restore_at", world.Now() + kBarrierRestoreSeconds}});
    log["king_commands"] = kCommandGetBroken;
  }
}

void HitMeteors(Row& king, Row& log, const std::string& who, std::int64_t count, std::string& text) {
  const std::int64_t taken = std::min(count, king["shield_count"].Int());
  Row meteors = log["meteors"].Fields();
  meteors[who] = meteors[who].Int() + taken;
  log["meteors"] = meteors;
  king["shield_count"] = king["shield_count"].Int() - taken;
  log["meteors_count"] = king["shield_count"];
  text += fmt::format("メテオを{}個破壊した！\n", taken);
}

void Hit(World& world, Row& king, Row& log, const Row& seat, int kind, std::int64_t amount, std::int64_t meteors,
         std::string& text) {
  const std::string who = seat["guild_user_id"].Text();
  if (!IsAtlas(king)) {
    if (king["barrier_hp"].Int() > 0) {
      HitBarrier(world, king, log, who, kind, amount, text);
    } else {
      HitHp(world, king, log, who, kind, amount, text);
    }
    return;
  }
  switch (king["battle_phase"].Int()) {
    case kPhaseMeteor:
      HitMeteors(king, log, who, meteors, text);
      if (king["shield_count"].Int() == 0) {
        text += "メテオをすべて破壊した！\n";
        StartDefend(world, king);
      }
      break;
    case kPhaseDefend: HitBarrier(world, king, log, who, kind, amount, text); break;
    case kPhaseDefeat: HitHp(world, king, log, who, kind, amount, text); break;
    default: break;
  }
}

std::string Finish(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A fired dragon break that attacks hits the king once, in the row of its firing.
void StrikeWithFiredHeart(World& world, Row& match, Row& king) {
  if (!match["_heart_fired"].Bool() || match["_king_heart_struck"] == match["heart_start_at"]) return;
  match["_king_heart_struck"] = match["heart_start_at"];
  const Row* heart = world["hearts"].Find(match["heart_id"]);
  if (!heart || (*heart)["attack_kind"].Int() <= 0) return;
  Row* log = nullptr;
  for (Row& row : world["guild_battle_logs"].Where(
           {{"guild_battle_id", match["guild_battle_id"]}, {"kind", kKindHeart}, {"heart_timing", kTimingFire}})) {
    log = &row;
  }
  Row* seat = world["guild_battle_members"].FindBy(
      {{"guild_battle_match_id", match.Id()}, {"guild_user_id", match["heart_boot_guild_user_id"]}});
  if (!log || !seat) return;
  const bool sub = !match["subbreak_id"].IsNull();
  const std::int64_t amount = (100000 + match["heart_level"].Int() * 12000) * (sub ? 13 : 10) / 10;
  log->Set({{"king_id", king["king_id"]},
            {"king_level", king["level"]},
            {"damages", Row{}},
            {"barrier_damages", Row{}},
            {"meteors", Row{}}});
  std::string text;
  Hit(world, king, *log, *seat, (*heart)["attack_kind"].Int() == kKindMagic ? kKindMagic : kKindAssault, amount,
      kShields, text);
  (*log)["text"] = Finish(text);
  KeepKingRows(world, match, king);
}

}  // namespace

Row* KingOf(World& world, const Row& match) {
  return world["guild_battle_kings"].FindBy({{"guild_battle_match_id", match.Id()}});
}

std::vector<std::reference_wrapper<Row>> FightingMatches(World& world, Time at) {
  std::vector<std::reference_wrapper<Row>> matches;
  for (const Row& kingRow : world["guild_battle_kings"].All()) {
    Row* match = world["guild_battle_matches"].Find(kingRow["guild_battle_match_id"]);
    if (!match || !battle::IsFighting(world, *match)) continue;
    Advance(world, *match, at);
    matches.emplace_back(*match);
  }
  return matches;
}

Row* KingMatchOf(World& world, const Value& guildId) {
  Row* match = battle::CurrentMatch(world, guildId);
  return match && KingOf(world, *match) ? match : nullptr;
}

Row DescribeKingStatus(World& world, Row& match) {
  Row status = battle::DescribeStatus(world, match);
  for (const Row& seat : battle::SeatsOf(world, match)) {
    if (!seat["_ap_recovered_at"].IsNull())
      status[fmt::format("ap_recovered_at_{}", seat["index"].Int())] = seat["_ap_recovered_at"];
    status[fmt::format("free_skill_count_{}", seat["index"].Int())] = seat["_free_skill_count"].Int();
  }
  return status;
}

Row AgainstKing(Row log, const Row& king) {
  log.Set({{"king_id", king["king_id"]},
           {"king_level", king["level"]},
           {"damages", Row{}},
           {"barrier_damages", Row{}},
           {"meteors", Row{}},
           {"main_effects", List{Row{{"level", king["level"]}}}}});
  return log;
}

Row DescribeKing(World& world, const Row& king) {
  Row shown = battle::DescribeLog(king);
  shown["guild_battle_match_id"] = king["guild_battle_match_id"];
  if (!IsAtlas(king)) shown["battle_phase"] = nullptr;
  if (const Row* master = MasterOf(world, king)) shown["king_id"] = master->Id();
  // The next moment at which AP comes back, the same for every member.
  const Row* match = world["guild_battle_matches"].Find(king["guild_battle_match_id"]);
  if (const std::int64_t interval = king["ap_recover_interval"].Int(); match && interval > 0) {
    const Time start = battle::BattleOf(world, *match)["start_at"].Int();
    shown["next_ap_recover_at"] = start + ((world.Now() - start) / interval + 1) * interval;
  }
  return shown;
}

Row DescribeKingBattle(World& world, Row& match) {
  Row shown;
  for (const auto& [column, value] : match.Columns()) {
    if (!IsHiddenColumn(column) && !column.ends_with("combos") && !column.ends_with("combo_at")) shown[column] = value;
  }
  const Row& battle = battle::BattleOf(world, match);
  for (const char* column : {"label", "start_at", "end_at", "loss_time"}) shown[column] = battle[column];
  shown["front_count"] = battle::FrontCountOf(world, match);
  const Rows seats = battle::SeatsOf(world, match);
  shown["users_count"] = static_cast<std::int64_t>(seats.size());
  shown["guild_battle_members"] = seats.Map(battle::DescribeLog);
  shown["guild"] = DescribeGuild(world, match["guild_id"]);
  shown["status"] = DescribeKingStatus(world, match);
  const Rows logs = world["guild_battle_logs"].Where({{"guild_battle_id", match["guild_battle_id"]}});
  shown["logs"] = logs.SortByDescending("id").Slice(0, 30).SortBy("id").Map(battle::DescribeLog);
  shown["heart_logs"] = logs.Filter([](const Row& log) { return log["kind"].Int() == 100; }).Map(battle::DescribeLog);
  const Rows messages = world["guild_messages"].Where({{"guild_id", match["guild_id"]}});
  shown["messages"] = messages.SortByDescending("id").Slice(0, 30).SortBy("id");
  if (const Row* king = KingOf(world, match)) shown["enemy_king"] = DescribeKing(world, *king);
  return shown;
}

// Counted from the battle's start, once every interval of the king. Each moment is a row of the log, which the
// client counts when the server does the recovering.
List RecoverAp(World& world, Row& match, Row& seat, Row& user) {
  const Row& king = *KingOf(world, match);
  const std::int64_t interval = king["ap_recover_interval"].Int();
  if (interval <= 0) return {};
  const Time start = seat["_ap_recovered_at"].IsNull() ? battle::BattleOf(world, match)["start_at"].Int()
                                                       : seat["_ap_recovered_at"].Int();
  const std::int64_t times = (world.Now() - start) / interval;
  if (times <= 0) return {};
  const std::int64_t amount = king["ap_recover_amount"].Int();
  user["ap"] = std::min(ApCeiling(world, user), user["ap"].Int() + times * amount);
  seat["_ap_recovered_at"] = start + times * interval;
  List logs;
  for (std::int64_t moment = 1; moment <= times; ++moment) {
    Row log = NewLog(world, match, seat, king, kKindApRecover);
    log.Set({{"created_at", start + moment * interval},
             {"ap_recovers", Row{{seat["guild_user_id"].Text(), amount}}},
             {"short_text", fmt::format("APが{}回復", amount)}});
    logs.push_back(battle::DescribeLog(Keep(world, std::move(log))));
  }
  return logs;
}

void AnswerInit(Request& request, Row& match, bool isFirst) {
  World& world = request.world;
  // The AP of the answer holds what has come back until now; its rows go out with the others.
  if (Row* seat = battle::SeatOf(world, match, request.userId)) RecoverAp(world, match, *seat, request.Me());
  Advance(world, match, world.Now());
  request.answer["guild_battle"] = DescribeKingBattle(world, match);
  request.answer["enemy_guild_users"] = List{Value(List{"id"})};
  request.answer["is_first"] = isFirst;
  request.answer["guild_battle_schedule_id"] = battle::BattleOf(world, match)["guild_battle_schedule_id"];
  request.answer["guild_stamp_ids"] = world["stamps"].All().Pluck("id");
  request.answer["remain_cheers"] = battle::DescribeMemberLists(world, match, request.userId)["remain_cheers"];
  // Stamped as the pushes are, so that one published before it, and come after it, is told from what it holds.
  request.answer["sended_at"] = world.NextStamp();
}

int PhaseNamed(std::string_view name) {
  for (int phase = 0; phase < static_cast<int>(std::size(kPhaseNames)); ++phase) {
    if (kPhaseNames[phase] == name) return phase;
  }
  return -1;
}

bool InKingTerm(World& world) {
  const Time now = world.Now();
  for (const Row& event : world["guild_battle_event_kings"].All()) {
    if (event["start_at"].IsNull() || event["end_at"].IsNull()) continue;
    if (event["start_at"].Int() < now && now < event["end_at"].Int()) return true;
  }
  return false;
}

Row LastResultOf(World& world, const Value& guildId, std::int64_t userId) {
  const Rows results = world["king_battle_results"].Where({{"guild_id", guildId}}).SortBy("start_at");
  if (results.empty()) return {};
  const Row& last = results.back();
  const Row* king = world["kings"].Find(last["king_id"]);
  const Row* mine =
      world["user_king_battle_results"].FindBy({{"king_battle_result_id", last.Id()}, {"user_id", userId}});
  const auto own = [&](const char* column) { return mine ? (*mine)[column].Int() : 0; };
  return Row{{"guild_battle_id", last["guild_battle_id"]},
             {"king", king ? (*king)["label"].Text() : std::string("竜王")},
             {"start_at", last["start_at"]},
             {"levels", last["levels"]},
             {"level_reached", last["level_reached"]},
             {"damage", last["damage"]},
             {"joined", mine != nullptr},
             {"my_damage", own("damage")},
             {"my_meteors", own("meteors")},
             {"scales", own("scales")}};
}

std::int64_t ApCeiling(World& world, const Row& user) {
  const Time now = world.Now();
  for (const Row& event : world["guild_battle_event_kings"].All()) {
    if (event["start_at"].IsNull() || event["end_at"].IsNull()) continue;
    if (event["start_at"].Int() < now && now < event["end_at"].Int()) {
      return event["limit_recover_ap"].IsNull() ? user["max_ap"].Int() : event["limit_recover_ap"].Int();
    }
  }
  return user["max_ap"].Int();
}

bool IsFree(World& world, const Row& match, const Row& skill) {
  const Row* king = KingOf(world, match);
  const int kind = static_cast<int>(skill["kind"].Int());
  return king && IsAtlas(*king) && (*king)["battle_phase"].Int() == kPhaseMeteor &&
         skill["marker"].Int() == kMarkerDefault && (kind == kKindAssault || kind == kKindMagic);
}

std::int64_t PlainCostOf(World& world, const Row& match, const Row& skill) {
  if (IsFree(world, match, skill)) return 0;
  // Magic costs ten less against a king; a cheap spell costs nothing rather than giving AP.
  if (skill["kind"].Int() == kKindMagic) return std::max<std::int64_t>(0, skill["ap"].Int() - 10);
  return skill["ap"].Int();
}

std::int64_t CostOf(World& world, const Row& match, const Row& seat, const Row& skill) {
  return seat["_free_skill_count"].Int() > 0 ? 0 : PlainCostOf(world, match, skill);
}

bool IsPhaseOver(const Row& king, const Row& skill, int phase) {
  return IsAtlas(king) && skill["kind"].Int() != kKindHeal && phase != kPhaseDefault &&
         phase != king["battle_phase"].Int();
}

Row& Strike(World& world, Row& match, Row& seat, const Row& skill, int phase) {
  Acted(world, seat["user_id"]);
  Row& king = *KingOf(world, match);
  const int kind = static_cast<int>(skill["kind"].Int());
  Row log = NewLog(world, match, seat, king, kind);
  log["skill_id"] = skill.Id();
  log["level"] = battle::SkillLevelOf(world, seat["user_id"], skill);
  const std::string name = MarkupSafe(MemberOf(world, seat)["label"].Text());
  log["short_text"] = fmt::format("{}の{}！", name, skill["label"].Text());
  std::string text;
  // An action sent for a phase that has just ended reaches nothing.
  const bool isCurrent = !IsAtlas(king) || phase == king["battle_phase"].Int();
  if (kind == kKindHeal) {
    for (Row& ally : battle::SeatsOf(world, match)) {
      if (battle::IsFrontSeat(world, ally) && ally["hp"].Int() > 0) ally["hp"] = ally["max_hp"];
    }
    text = "味方前衛のHPが回復した！\n";
  } else if (isCurrent && (kind == kKindAssault || kind == kKindMagic || kind == kKindShoot || kind == kKindLimit)) {
    Hit(world, king, log, seat, kind, Power(world, seat, skill), 1, text);
  } else if (!isCurrent) {
    text = "竜王の様子が変わった！\n";
  } else {
    text = fmt::format("{}の力が高まった！\n", name);
  }
  log["text"] = Finish(text);
  log["king_level"] = king["level"];
  if (seat["joined_at"].IsNull()) seat["joined_at"] = world.Now();
  Row& kept = Keep(world, std::move(log));
  const Id keptId = kept.Id();
  KeepKingRows(world, match, king);
  return world["guild_battle_logs"].At(keptId);
}

Row& InvokeHeart(World& world, Row& match, Row& seat, const Value& heartId) {
  Row& log = battle::InvokeHeart(world, match, seat, heartId);
  const Row& heart = world["hearts"].At(heartId);
  const std::int64_t wait = heart[IsAtlas(*KingOf(world, match)) ? "wait_sec_for_atlas" : "wait_sec_for_king"].Int();
  match.Set({{"heart_latency_secs", wait},
             {"heart_reaction_secs", 0},
             {"subbreak_limit_at", world.Now() + wait - std::min<std::int64_t>(battle::kSubbreakLeadSeconds, wait)}});
  return log;
}

Row& CallHero(World& world, Row& match, Row& seat) {
  Acted(world, seat["user_id"]);
  Row& king = *KingOf(world, match);
  // A call that comes while the hero still rests: one that a mate made a moment ago, which the caller had not heard of
  // yet, is told as that.
  const bool rests = !king["special_enabled_at"].IsNull() && king["special_enabled_at"].Int() > world.Now();
  Require(!rests || king["special_invoked_at"].IsNull(), "ギルドの仲間がすでに勇者を呼びました。");
  Require(!rests, "勇者はまだ呼べません。");
  Row log = NewLog(world, match, seat, king, kKindSpecial);
  const Row* master = MasterOf(world, king);
  log["special_id"] = master ? (*master)["special_id"] : Value();
  // The hero's own card and skill, whose effect the call plays.
  if (const Row* hero = master ? world["specials"].Find((*master)["special_id"]) : nullptr) {
    log["skill_id"] = (*hero)["skill_id"];
    if (!(*hero)["card_id"].IsNull()) log["card_id"] = (*hero)["card_id"];
  }
  const std::int64_t amount = Spread(world, 300000 + king["level"].Int() * 50000);
  std::string text = fmt::format("{}が勇者を呼んだ！\n", MarkupSafe(MemberOf(world, seat)["label"].Text()));
  Hit(world, king, log, seat, kKindSpecial, amount, kShields, text);
  log["text"] = Finish(text);
  log["short_text"] = std::string("勇者の必殺技！");
  for (Row& member : battle::SeatsOf(world, match)) member["_free_skill_count"] = kHeroFreeSkills;
  // The others see the strike as it landed, no more than the king had left, and none where it only broke meteors, as
  // its row tells.
  std::int64_t landed = 0;
  for (const char* column : {"damages", "barrier_damages"}) {
    for (const auto& [who, taken] : log[column].Fields().Columns()) landed += taken.Int();
  }
  king.Set({{"special_invoked_at", world.Now()},
            {"special_enabled_at", world.Now() + kSpecialCoolSeconds},
            {"special_last_damage", landed}});
  const Id keptId = Keep(world, std::move(log)).Id();
  KeepKingRows(world, match, king);
  return world["guild_battle_logs"].At(keptId);
}

void Advance(World& world, Row& match, Time at) {
  battle::Advance(world, match, at);
  Row* found = KingOf(world, match);
  if (!found) return;
  Row& king = *found;
  StrikeWithFiredHeart(world, match, king);
  // Rows that the dragon breaks wrote: a battle without an enemy guild has told nobody yet.
  List logs;
  for (const Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", match["guild_battle_id"]}})) {
    if (log.Id() > match["_king_told_log_id"].Int()) logs.push_back(battle::DescribeLog(log));
  }
  bool changed = false;
  if (!IsAtlas(king) && king["barrier_hp"].Int() <= 0 && !king["barrier_restore_at"].IsNull() &&
      king["barrier_restore_at"].Int() <= at) {
    king.Set({{"barrier_kind", OtherBarrier(king)},
              {"barrier_hp", king["max_barrier_hp"]},
              {"status", kStatusNormal},
              {"barrier_restore_at", nullptr}});
    changed = true;
  }
  if (IsAtlas(king) && king["battle_phase"].Int() == kPhaseDefend && !king["finisher_attack_at"].IsNull() &&
      king["finisher_attack_at"].Int() <= at) {
    const Rows seats = battle::SeatsOf(world, match);
    Row log = NewLog(world, match, seats.front(), king, kKindFinisherAttack);
    log.Set({{"user_id", 0}, {"_guild_user_id", nullptr}, {"king_commands", kCommandFinisherAttack}});
    Row damages;
    List defeated;
    std::string fainted;
    for (Row& real : seats) {
      if (!battle::IsFrontSeat(world, real) || real["hp"].Int() <= 0) continue;
      // The finisher fells the whole front line, whatever HP it has left.
      damages[real["guild_user_id"].Text()] = real["hp"].Int();
      real["hp"] = 0;
      real["stun_at"] = at;
      defeated.push_back(real["guild_user_id"]);
      fainted += battle::FaintedLine(world, real);
    }
    log["damages"] = damages;
    log["defeated"] = defeated;
    // The row shows its short text alone: it says how many fell, the text says who.
    log["short_text"] = defeated.empty()
                            ? fmt::format("{}の必殺技！", LabelOf(world, king))
                            : fmt::format("{}の必殺技！ {}人が気絶！", LabelOf(world, king), defeated.size());
    std::string text = fmt::format("バリアを守りきった{}が必殺技を放った！\n{}", LabelOf(world, king), fainted);
    text.pop_back();
    log["text"] = text;
    logs.push_back(battle::DescribeLog(Keep(world, std::move(log))));
    // The barrier held: the king, at full strength, can be fought at last.
    king.Set({{"battle_phase", kPhaseDefeat}, {"status", kStatusNormal}, {"finisher_attack_at", nullptr}});
    AddKingRow(world, king, kCommandDefeat, fmt::format("{}が自ら襲いかかってきた！", LabelOf(world, king)));
    KeepKingRows(world, match, king);
    changed = true;
  }
  if (changed || !logs.empty() || match["_king_untold"].Bool()) Publish(world, match, logs);
}

void Publish(World& world, Row& match, const List& logs) {
  // Moments caught up after a jump of the clock are told together by the tick that follows them: a push for each
  // would keep the channel busy for seconds, and what comes after them, as the player's own AP, waiting behind.
  if (world.actorsCatchingUp) {
    match["_king_untold"] = true;
    return;
  }
  match["_king_untold"] = false;
  // The rows kept since the last push go out too: the king's own rows that the same blow wrote among them.
  List told = logs;
  std::set<std::int64_t> named;
  for (const Value& log : logs) named.insert(log["id"].Int());
  for (const Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", match["guild_battle_id"]}})) {
    if (log.Id() > match["_king_told_log_id"].Int() && !named.contains(log.Id())) {
      told.push_back(battle::DescribeLog(log));
    }
  }
  std::ranges::stable_sort(told, {}, [](const Value& log) { return log["id"].Int(); });
  for (const Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", match["guild_battle_id"]}})) {
    match["_king_told_log_id"] = std::max(match["_king_told_log_id"].Int(), log.Id());
  }
  const Row* king = KingOf(world, match);
  const Row& guild = world["guilds"].At(match["guild_id"]);
  Row message{{"status", DescribeKingStatus(world, match)}, {"logs", std::move(told)}};
  if (king) message["enemy_king"] = DescribeKing(world, *king);
  world.Publish(guild["secret"].Text(), std::move(message));
}

}  // namespace olvane::server::king

namespace {

using namespace olvane::server;

// The guild's other members fight the king by themselves, each on moments of his own, drawn from a stream that his
// seat names, as a guild of players who each tap every few seconds, from the back line as from the front: one player,
// however quick, deals a share of the guild's damage and not most of it. A mate strikes with the default attack or a
// skill of his own, paid from his AP, which comes back to him as to the player. The guild leaves the hero and the
// dragon breaks to whoever wants them first: once the hero has waited a while uncalled, or no break has run for a
// while, a mate may call it.
constexpr Time kMateLeastGapSeconds = 2;
constexpr Time kMateMostGapSeconds = 8;
constexpr Time kHeroLeftUncalledSeconds = 120;
constexpr Time kBreakLeftUnusedSeconds = 90;
constexpr std::int64_t kMateCallsOneIn = 20;

void RecoverMateAp(World& world, Row& match, Row& seat) {
  const Row& kingRow = *king::KingOf(world, match);
  const std::int64_t interval = kingRow["ap_recover_interval"].Int();
  if (interval <= 0) return;
  const std::int64_t start = seat["_ap_recovered_at"].IsNull() ? battle::BattleOf(world, match)["start_at"].Int()
                                                               : seat["_ap_recovered_at"].Int();
  const std::int64_t times = (world.Now() - start) / interval;
  if (times <= 0) return;
  const std::int64_t ceiling = king::ApCeiling(world, world["users"].At(seat["user_id"]));
  seat["ap"] = std::min(ceiling, seat["ap"].Int() + times * kingRow["ap_recover_amount"].Int());
  seat["_ap_recovered_at"] = start + times * interval;
}

const Row* MateSkill(World& world, const Row& match, const Row& seat) {
  const auto strikes = [](const Row& skill) { return skill["kind"].Int() == 1 || skill["kind"].Int() == 2; };
  const Rows own = world["skills"].Where({{"marker", 0}}).Filter([&](const Row& skill) {
    return strikes(skill) && skill["ap"].Int() > 0 && !world["specials"].FindBy({{"skill_id", skill.Id()}}) &&
           king::CostOf(world, match, seat, skill) <= seat["ap"].Int();
  });
  const Rows plain = world["skills"].Where({{"marker", 1}}).Filter(strikes);
  const Rows& from = !own.empty() && (plain.empty() || Draw(world, "king battle own skills", 0, 2) == 0) ? own : plain;
  if (from.empty()) return nullptr;
  return &from[static_cast<std::size_t>(
                   Draw(world, "king battle skills", 0, static_cast<std::int64_t>(from.size()) - 1))]
              .get();
}

std::string MateStream(const Row& seat) { return "king battle mate " + seat["guild_user_id"].Text(); }

Time NextMoment(World& world, const Row& seat, Time from) {
  return from + Draw(world, MateStream(seat), kMateLeastGapSeconds, kMateMostGapSeconds);
}

// Whether the hero has stood ready and uncalled for a while, since the battle began or since he could come again.
bool HeroLeftUncalled(World& world, const Row& match, const Row& kingRow, Time at) {
  const Time ready = kingRow["special_enabled_at"].IsNull() ? battle::BattleOf(world, match)["start_at"].Int()
                                                            : kingRow["special_enabled_at"].Int();
  return at >= ready + kHeroLeftUncalledSeconds;
}

// Whether no dragon break runs and none has for a while, since the battle began or since the last one started.
bool BreakLeftUnused(World& world, const Row& match, Time at) {
  if (!match["heart_start_at"].IsNull() && !match["_heart_finished"].Bool()) return false;
  const Time last = match["heart_start_at"].IsNull() ? battle::BattleOf(world, match)["start_at"].Int()
                                                     : match["heart_start_at"].Int();
  return at >= last + kBreakLeftUnusedSeconds;
}

// What one mate does at his moment. Gives the log row, or null when he has nothing he can do.
const Row* MateActs(World& world, Row& match, Row& seat, Time at) {
  const Row& kingRow = *king::KingOf(world, match);
  if (HeroLeftUncalled(world, match, kingRow, at) && Draw(world, MateStream(seat), 1, kMateCallsOneIn) == 1) {
    return &king::CallHero(world, match, seat);
  }
  const Rows hearts = world["hearts"].All().Filter([](const Row& heart) { return heart["attack_kind"].Int() > 0; });
  if (BreakLeftUnused(world, match, at) && !seat["_hearted"].Bool() && !hearts.empty() &&
      Draw(world, MateStream(seat), 1, kMateCallsOneIn) == 1) {
    const Row& heart = hearts[static_cast<std::size_t>(
        Draw(world, MateStream(seat), 0, static_cast<std::int64_t>(hearts.size()) - 1))];
    return &king::InvokeHeart(world, match, seat, heart.Id());
  }
  const Row* skill = MateSkill(world, match, seat);
  if (!skill) return nullptr;
  const std::int64_t cost = king::CostOf(world, match, seat, *skill);
  const bool usesGift = seat["_free_skill_count"].Int() > 0;
  const Row& log = king::Strike(world, match, seat, *skill, static_cast<int>(kingRow["battle_phase"].Int()));
  seat["ap"] = seat["ap"].Int() - cost;
  if (usesGift) seat["_free_skill_count"] = seat["_free_skill_count"].Int() - 1;
  return &log;
}

ACTOR("king battle mates", 2) {
  for (Row& match : king::FightingMatches(world, at)) {
    for (Row& seat : battle::SeatsOf(world, match)) {
      if (battle::IsPlayedByWorld(world, seat)) RecoverMateAp(world, match, seat);
    }
    const Rows mates = battle::SeatsOf(world, match).Filter([&](const Row& seat) {
      return battle::IsPlayedByWorld(world, seat) && (!battle::IsFrontSeat(world, seat) || seat["hp"].Int() > 0);
    });
    // A mate's first moment falls anywhere in his first gap, so that the guild does not strike in step.
    for (Row& seat : mates) {
      if (seat["_next_act_at"].IsNull())
        seat["_next_act_at"] = at + Draw(world, MateStream(seat), 0, kMateMostGapSeconds);
    }
    // Stepped by hand, the mate whose moment comes first acts, and he alone.
    std::vector<Row*> due;
    if (world.actorsStepped) {
      if (!mates.empty())
        due.push_back(&std::ranges::min(mates, {}, [](const Row& seat) { return seat["_next_act_at"].Int(); }).get());
    } else {
      for (Row& seat : mates) {
        if (seat["_next_act_at"].Int() <= at) due.push_back(&seat);
      }
    }
    List logs;
    for (Row* seat : due) {
      // A mate of the front who fainted under a blow of the moment acts no more.
      if (battle::IsFrontSeat(world, *seat) && (*seat)["hp"].Int() <= 0) continue;
      const Row* log = MateActs(world, match, *seat, at);
      (*seat)["_next_act_at"] = NextMoment(world, *seat, at);
      if (log) logs.push_back(battle::DescribeLog(*log));
    }
    // The deeds of one moment go out in one push.
    if (!logs.empty()) king::Publish(world, match, logs);
  }
}

}  // namespace
