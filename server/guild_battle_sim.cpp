// The rules of a guild battle, small but real: hit points, AP, points, combos, stuns and revivals, dragon breaks with
// their waiting and their effect, and sub breaks added to them.

#include "server/guild_battle_sim.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/king_sim.h"
#include "server/players.h"
#include "server/population.h"
#include "server/refusal.h"
#include "server/text.h"

namespace olvane::server::battle {
namespace {

// Members who have left their guild, as they were, for the seats that they held.
constexpr const char* kLeavers = "guild_battle_leavers";
// A guild battle's member stands three times the HP of a king's battle, whose blows are shares of it: in a guild
// battle the whole enemy guild strikes, two or three of its members every few seconds.
constexpr std::int64_t kGuildBattleStanding = 3;

const char* ComboWord(int kind) {
  switch (kind) {
    case kKindAssault: return "assault";
    case kKindMagic: return "magic";
    case kKindShoot: return "shoot";
    case kKindYell: return "yell";
    default: return nullptr;
  }
}

std::string Comma(std::int64_t number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return number < 0 ? "-" + digits : digits;
}

// As it goes into the log's lines.
std::string NameOf(World& world, const Row& seat) { return MarkupSafe(MemberOf(world, seat)["label"].Text()); }

std::int64_t PowerOf(World& world, const Row& seat) { return MemberOf(world, seat)["atk_dfn_sum"].Int(); }

// The first special rule of `kind` that the battle's day and slot carry, with a factor when `withFactor`; null when
// they carry none.
const Row* RuleOf(World& world, const Row& match, int kind, bool withFactor) {
  const Row& battle = BattleOf(world, match);
  for (const Row& schedule : world["guild_battle_special_rule_schedules"].Where(
           {{"guild_battle_schedule_id", battle["guild_battle_schedule_id"]}})) {
    if (StartOfDay(schedule["date"].Int()) != StartOfDay(battle["start_at"].Int())) continue;
    for (int slot = 1; slot <= 10; ++slot) {
      const Value ruleId = schedule[fmt::format("guild_battle_special_rule{}_id", slot)];
      const Row* rule = ruleId.IsNull() ? nullptr : world["guild_battle_special_rules"].Find(ruleId);
      if (rule && (*rule)["kind"].Int() == kind && (!withFactor || !(*rule)["factor"].IsNull())) return rule;
    }
  }
  return nullptr;
}

// The factor of the special rule of `kind` that the battle's day and slot carry; null when they carry none.
Value RuleFactor(World& world, const Row& match, int kind) {
  const Row* rule = RuleOf(world, match, kind, true);
  return rule ? (*rule)["factor"] : Value{};
}

// A skill for the whole row reaches every member of it, however many stand in front.
constexpr int kWholeRow = kSeats;

bool IsStunned(const Row& seat) { return seat["hp"].Int() <= 0; }

// Draws from the world's own luck, so that a journey plays the same battle every time.
double Spread(World& world) { return 0.85 + 0.3 * static_cast<double>(world.Random(0, 1000)) / 1000.0; }

// How many the skill reaches: its tag says one, some or the whole row; some is the count its text names.
int ReachOf(const Row& skill) {
  const std::string tag = skill["tag"].Text();
  if (tag == "全体") return kWholeRow;
  if (tag == "複数") return skill["text"].Text().find("3体") != std::string::npos ? 3 : 2;
  return 1;
}

Rows Standing(World& world, const Rows& seats, bool front) {
  return seats.Filter(
      [&world, front](const Row& seat) { return IsFrontSeat(world, seat) == front && !IsStunned(seat); });
}

Row& Keep(World& world, Row log) { return world["guild_battle_logs"].Insert(std::move(log)); }

void Score(Row& match, std::int64_t points) { match["battle_p"] = match["battle_p"].Int() + points; }

// Counts the action into its kind's combo: a different member within the window carries it on.
int CountCombo(World& world, Row& match, const Row& seat, int kind) {
  const char* word = ComboWord(kind);
  if (!word) return 0;
  const std::string count = fmt::format("{}_combos", word), at = fmt::format("{}_combo_at", word),
                    by = fmt::format("{}_combo_guild_user_id", word), cards = fmt::format("_{}_combo_cards", word);
  const bool open = !match[at].IsNull() && world.Now() < match[at].Int() + kComboSeconds && match[count].Int() > 0;
  const Value leaderCard = MemberOf(world, seat)["leader_card_id"];
  if (!open) {
    match[count] = 1;
    match[cards] = List{leaderCard};
  } else if (match[by] != seat["guild_user_id"]) {
    match[count] = match[count].Int() + 1;
    List chain = match[cards].IsNull() ? List{} : match[cards].Items();
    chain.insert(chain.begin(), leaderCard);
    if (chain.size() > 5) chain.resize(5);
    match[cards] = chain;
  }
  match[at] = world.Now();
  match[by] = seat["guild_user_id"];
  if (kind == kKindMagic) match["magic_chain_count"] = match[count].Int() > 1 ? match[count].Int() : 0;
  // The longest chain of the battle, which its result tells: the running count starts again with each new chain.
  if (kind != kKindMagic) {
    const std::string best = fmt::format("max_{}_combo", word);
    if (match[count].Int() > match[best].Int()) match[best] = match[count].Int();
  }
  return static_cast<int>(match[count].Int());
}

void Stun(World& world, Row& seat) {
  seat["hp"] = 0;
  seat["stun_at"] = world.Now();
  seat["received_stun_count"] = seat["received_stun_count"].Int() + 1;
}

// Strikes `targets` with `amount` each, in seat order; gives the total.
std::int64_t Strike(World& world, Row& log, Rows targets, std::int64_t amount, std::string& text) {
  Row damages;
  List defeated;
  std::int64_t total = 0;
  for (Row& target : targets) {
    const std::int64_t hit = std::max<std::int64_t>(1, static_cast<std::int64_t>(amount * Spread(world)));
    const std::int64_t taken = std::min(hit, target["hp"].Int());
    damages[target["guild_user_id"].Text()] = hit;
    target["hp"] = target["hp"].Int() - taken;
    target["received_damage"] = target["received_damage"].Int() + hit;
    total += hit;
    text += fmt::format("{}に{}のダメージ！\n", NameOf(world, target), Comma(hit));
    if (IsStunned(target)) {
      Stun(world, target);
      defeated.push_back(target["guild_user_id"]);
      text += FaintedLine(world, target);
    }
  }
  log["damages"] = damages;
  log["defeated"] = defeated;
  // The whole of what the row struck, which the result counts for whom it names.
  log["_dealt"] = total;
  return total;
}

Rows Pick(World& world, Rows candidates, int count) {
  Rows picked;
  while (!candidates.empty() && static_cast<int>(picked.size()) < count) {
    const auto at = candidates.begin() + world.Random(0, static_cast<std::int64_t>(candidates.size()) - 1);
    picked.push_back(*at);
    candidates.erase(at);
  }
  return picked;
}

// A dragon break of the guild's that strengthens its side, while its effect lasts: physical blows for a break of the
// physical kind, magic for one of magic, both for one of both.
double BreakRate(World& world, const Row& match, const Row& skill) {
  if (match["heart_id"].IsNull() || !match["_heart_fired"].Bool() || match["_heart_finished"].Bool()) return 1.0;
  const Row* heart = world["hearts"].Find(match["heart_id"]);
  if (!heart || (*heart)["_damage_rate"].IsNull()) return 1.0;
  const std::int64_t kind = (*heart)["attack_kind"].Int();
  const bool physical = skill["kind"].Int() == kKindAssault || skill["kind"].Int() == kKindShoot;
  const bool strengthened = kind == 3 || (kind == 1 && physical) || (kind == 2 && skill["kind"].Int() == kKindMagic);
  return strengthened ? (*heart)["_damage_rate"].Real() : 1.0;
}

// A line-up that the world began with has fought before its log began: what each had dealt then is kept apart, as the
// server first acts on the seat, so that it and the log tell the whole of what the result counts.
void KeepWhatTheWorldBeganWith(Row& seat) {
  if (!seat["created_at"].IsNull() || !seat["_dealt_before"].IsNull()) return;
  seat["_dealt_before"] = seat["given_damage"].Int();
  seat["_best_before"] = seat["max_damage"].Int();
}

// What an action of a member struck is his: its damage, its best, and those it struck down count for him in the
// result.
void Credit(Row& match, Row& seat, Row& log, std::int64_t total) {
  KeepWhatTheWorldBeganWith(seat);
  seat["given_damage"] = seat["given_damage"].Int() + total;
  seat["given_stun_count"] = seat["given_stun_count"].Int() +
                             static_cast<std::int64_t>(log["defeated"].IsNull() ? 0 : log["defeated"].Items().size());
  seat["max_damage"] = std::max(seat["max_damage"].Int(), total);
  log["max_damage"] = total > 0 && total >= match["_max_damage"].Int();
  match["_max_damage"] = std::max(match["_max_damage"].Int(), total);
}

void Attack(World& world, Row& match, Row& seat, const Row& skill, Row& log, int combos) {
  Row* enemy = EnemyMatchOf(world, match);
  Require(enemy != nullptr, "相手がいません。");
  const Rows enemySeats = SeatsOf(world, *enemy);
  // Only the front line can be struck: with all of it stunned, the attack is a pursuit that strikes no one.
  const Rows targets = Pick(world, Standing(world, enemySeats, true), ReachOf(skill));
  const double comboRate = (1.0 + 0.1 * std::max(0, combos - 1)) * BreakRate(world, match, skill);
  // A member at full HP stands twelve to eighteen blows of an equal enemy, so that among a whole guild's blows
  // healers and revivals keep up.
  const auto amount = static_cast<std::int64_t>((skill["ap"].Int() * 280 + 1200 + PowerOf(world, seat) / 25) *
                                                comboRate / std::max<std::size_t>(1, targets.size() / 2 + 1) * 0.3);
  std::string text;
  const std::int64_t total = targets.empty() ? amount / 2 : Strike(world, log, targets, amount, text);
  if (targets.empty()) {
    text = "相手の隙を突いた追撃！\n";
    log["_dealt"] = total;
  }
  Score(match, total);
  Credit(match, seat, log, total);
  log["short_text"] = targets.size() == 1
                          ? fmt::format("{}に{}のダメージ！", NameOf(world, targets.front()), Comma(total))
                          : fmt::format("合計{}のダメージ！", Comma(total));
  log["text"] = text.empty() ? text : text.substr(0, text.size() - 1);
}

void Heal(World& world, Row& match, Row& seat, const Row& skill, Row& log) {
  Rows front = SeatsOf(world, match).Filter([&world](const Row& one) { return IsFrontSeat(world, one); });
  std::sort(front.begin(), front.end(), [](const Row& a, const Row& b) {
    return a["hp"].Int() * b["max_hp"].Int() < b["hp"].Int() * a["max_hp"].Int();
  });
  if (ReachOf(skill) < kWholeRow && front.size() > 1) front.erase(front.begin() + 1, front.end());
  const std::int64_t amount = skill["ap"].Int() * 360 + 1600 + PowerOf(world, seat) / 50;
  Row recovers;
  std::string text;
  bool revived = false;
  for (Row& ally : front) {
    // One raised from a faint stands at least as a revival leaves it, not to fall again at the next blow.
    const std::int64_t healed = std::min(IsStunned(ally) ? std::max(amount, ally["max_hp"].Int() / 2) : amount,
                                         ally["max_hp"].Int() - ally["hp"].Int());
    if (IsStunned(ally)) {
      revived = true;
      text += fmt::format("{}が立ち上がった！\n", NameOf(world, ally));
    }
    ally["hp"] = ally["hp"].Int() + healed;
    recovers[ally["guild_user_id"].Text()] = healed;
    // A mate at full HP gains nothing, and the log says so rather than 「HPが0回復」.
    text += healed > 0 ? fmt::format("{}のHPが{}回復！\n", NameOf(world, ally), Comma(healed))
                       : fmt::format("{}のHPは満タンだ！\n", NameOf(world, ally));
  }
  log["recovers"] = recovers;
  log["revival"] = revived;
  Score(match, amount / 3);
  // A folded row still says who was raised, and by whom its name says.
  log["short_text"] = front.size() != 1 ? std::string(revived ? "味方前衛が立ち上がった！" : "味方前衛のHPを回復！")
                      : revived         ? fmt::format("{}が立ち上がった！", NameOf(world, front.front()))
                                        : fmt::format("{}のHPを回復！", NameOf(world, front.front()));
  log["text"] = text.empty() ? text : text.substr(0, text.size() - 1);
}

void Support(World& world, Row& match, Row& seat, const Row& skill, Row& log, int kind) {
  const bool revives = skill["tag"].Text() == "復活";
  Rows front = SeatsOf(world, match).Filter([&world](const Row& one) { return IsFrontSeat(world, one); });
  if (revives) {
    Rows stunned = front.Filter([](const Row& one) { return IsStunned(one); });
    if (!stunned.empty()) {
      Row& ally = stunned.front();
      ally["hp"] = ally["max_hp"].Int() / 2;
      ally["revived_at"] = world.Now();
      log["revival"] = true;
      log["recovers"] = Row{{ally["guild_user_id"].Text(), ally["hp"]}};
      log["short_text"] = fmt::format("{}が立ち上がった！", NameOf(world, ally));
      log["text"] = log["short_text"];
      Score(match, 300);
      return;
    }
  }
  if (kind == kKindBackup && front.size() > 1) front = Pick(world, front, 1);
  const bool attack = kind == kKindYell || skill["tag"].Text() == "攻撃";
  List gains;
  std::int64_t yell = 0;
  for (const Row& ally : front) {
    const std::int64_t value = skill["ap"].Int() * 160 + 400;
    yell += value;
    gains.push_back(Row{
        {"name", attack ? "assault_atk" : "assault_dfn"}, {"guild_user_id", ally["guild_user_id"]}, {"value", value}});
    gains.push_back(
        Row{{"name", attack ? "magic_atk" : "magic_dfn"}, {"guild_user_id", ally["guild_user_id"]}, {"value", value}});
  }
  log["gains"] = gains;
  seat["given_yell"] = seat["given_yell"].Int() + yell;
  seat["max_yell"] = std::max(seat["max_yell"].Int(), yell);
  Score(match, yell);
  log["max_yell"] = kind == kKindYell && yell >= match["_max_yell"].Int();
  match["_max_yell"] = std::max(match["_max_yell"].Int(), yell);
  log["short_text"] = attack ? std::string("味方の攻撃力が上がった！") : std::string("味方の守りが固くなった！");
  // A call to raise the fainted that finds none standing down still lends its strength, and says why.
  log["text"] = fmt::format("{}{}の力で{}人の能力が上がった！", revives ? "気絶した味方はいなかった。\n" : "",
                            NameOf(world, seat), front.size());
}

constexpr int kShorterBreakWaitRule = 8;
// The tag of a sub break that brings its dragon break on sooner.
constexpr std::string_view kShortensTheWaitTag = "短縮";

// A special rule of the battle's day and slot may shorten the waiting of dragon breaks.
double LatencyRate(World& world, const Row& match) {
  const Value factor = RuleFactor(world, match, kShorterBreakWaitRule);
  return factor.IsNull() ? 1 : factor.Real();
}

// How long before a break a sub break can no longer join it: half as long under the rule that halves the waits, as
// the battle tells its players.
std::int64_t SubbreakLead(World& world, const Row& match) {
  return RuleFactor(world, match, kShorterBreakWaitRule).IsNull() ? kSubbreakLeadSeconds : kSubbreakLeadSeconds / 2;
}

// What a sub break does as it joins, in the words of its line in the log. One that shortens the wait takes half of
// what is left of it off, and says by how much; the others say what they lend the break.
std::string SubbreakDone(World& world, Row& match, const Row& subbreak) {
  if (subbreak["tag"].Text().starts_with(kShortensTheWaitTag)) {
    const Time reactAt = match["heart_start_at"].Int() + match["heart_latency_secs"].Int();
    const std::int64_t cut = std::max<std::int64_t>(reactAt - world.Now(), 0) / 2;
    match["heart_latency_secs"] = match["heart_latency_secs"].Int() - cut;
    return fmt::format("{}でドラブレの発動が{}秒早まった！", subbreak["label"].Text(), cut);
  }
  return fmt::format("{}：{}", subbreak["label"].Text(), subbreak["text"].Text());
}

bool HeartRuns(const Row& match) { return !match["heart_start_at"].IsNull() && !match["_heart_finished"].Bool(); }

// A row of the dragon break that a member of the match set off, at one of its timings.
Row HeartLog(World& world, const Row& match, int timing) {
  const Row& seat = world["guild_battle_members"].AtBy(
      {{"guild_battle_match_id", match.Id()}, {"guild_user_id", match["heart_boot_guild_user_id"]}});
  Row log = NewLog(world, match, seat, kKindHeart);
  log.Set({{"heart_id", match["heart_id"]},
           {"heart_timing", timing},
           {"card_id", match["heart_boot_beast_id"]},
           {"level", match["heart_level"]}});
  return log;
}

void FireHeart(World& world, Row& match, List& logs) {
  match["_heart_fired"] = true;
  const Row& heart = world["hearts"].At(match["heart_id"]);
  Row log = HeartLog(world, match, kTimingFire);
  // Only a break that a sub break joined names its dragon: the row shows it beside the break's.
  const bool sub = !match["subbreak_id"].IsNull();
  if (sub) log["subbreak_beast_id"] = match["subbreak_beast_id"];
  std::string text;
  if (heart["attack_kind"].Int() > 0) {
    Row* enemy = EnemyMatchOf(world, match);
    const std::int64_t amount = (5000 + match["heart_level"].Int() * 600) * (sub ? 13 : 10) / 10;
    const std::int64_t total =
        enemy ? Strike(world, log, Standing(world, SeatsOf(world, *enemy), true), amount, text) : 0;
    // What the break strikes is its caller's, as a blow's is the striker's: the result counts its damage and faints.
    Credit(match,
           world["guild_battle_members"].AtBy(
               {{"guild_battle_match_id", match.Id()}, {"guild_user_id", match["heart_boot_guild_user_id"]}}),
           log, total);
    Score(match, total + 1000);
    log["short_text"] = fmt::format("敵前衛に合計{}のダメージ！", Comma(total));
  } else {
    // The front stands whole again, the fainted too, and the row says who got up, as a heal's row does.
    Row recovers;
    std::string raised;
    for (Row& ally : SeatsOf(world, match)) {
      if (!IsFrontSeat(world, ally)) continue;
      if (IsStunned(ally)) {
        ally["revived_at"] = world.Now();
        raised += fmt::format("{}が立ち上がった！\n", NameOf(world, ally));
      }
      recovers[ally["guild_user_id"].Text()] = ally["max_hp"].Int() - ally["hp"].Int();
      ally["hp"] = ally["max_hp"];
    }
    log["recovers"] = recovers;
    log["revival"] = !raised.empty();
    Score(match, 1500);
    log["short_text"] = std::string("味方前衛のHPが全回復した！");
    if (!raised.empty()) text = heart["flavor_text_fire"].Text() + "\n" + raised;
  }
  // A strike's lines each end in a newline, of which the last is dropped; a break that struck no one, or healed,
  // says its own words.
  log["text"] = text.empty() ? heart["flavor_text_fire"].Text() : text.substr(0, text.size() - 1);
  logs.push_back(DescribeLog(Keep(world, std::move(log))));
}

}  // namespace

void ApplyApRules(World& world, Row& match) {
  // The rule's factor is what a skill still costs: 0.5 halves it.
  const auto rate = [&](int kind) {
    const Value factor = RuleFactor(world, match, kind);
    return factor.IsNull() ? 0.0 : std::clamp(1.0 - factor.Real(), 0.0, 1.0);
  };
  match["global_ap_reduce_rate"] = rate(kApRule);
  match["magic_ap_reduce_rate"] = rate(kMagicApRule);
  match["shoot_ap_reduce_rate"] = rate(kShootApRule);
}

std::int64_t LevelOf(World& world, std::string_view table, std::string_view idColumn, const Value& userId,
                     const Value& id) {
  const Row* owned = world[table].FindBy({{"user_id", userId}, {idColumn, id}});
  return owned ? (*owned)["level"].Int() : 1;
}

Value BeastOf(World& world, std::string_view ownedTable, std::string_view linkTable, std::string_view idColumn,
              const Value& userId, const Value& id) {
  if (const Row* owned = world[ownedTable].FindBy({{"user_id", userId}, {idColumn, id}})) {
    if (const Row* beast = world["user_beasts"].Find((*owned)["user_beast_id"])) return (*beast)["beast_id"];
  }
  if (const Row* link = world[linkTable].FindBy({{idColumn, id}})) return (*link)["beast_id"];
  // A break that only a limit break gives comes with no dragon of its own: its line's last form wields it.
  const std::string limitBreaks = fmt::format("beast_limitbreak_{}", linkTable.substr(linkTable.find('_') + 1));
  const Row* line = world[limitBreaks].FindBy({{idColumn, id}});
  if (!line) return Value();
  const Row* last = world["beasts"].FindBy({{"evol_origin", (*line)["evol_origin"]}, {"next_beast_id", Value()}});
  return last ? (*last)["id"] : (*line)["evol_origin"];
}

Row NewLog(const Row& match, const Value& userId, const Value& cardId, int kind, Time at) {
  return {{"guild_battle_id", match["guild_battle_id"]},
          {"guild_id", match["guild_id"]},
          {"user_id", userId},
          {"kind", kind},
          {"card_id", cardId},
          {"created_at", at},
          {"display_combo", false},
          {"has_combo", false},
          {"max_damage", false},
          {"max_yell", false},
          {"magic_chain_count", 0}};
}

Row NewLog(World& world, const Row& match, const Row& seat, int kind) {
  Row log = NewLog(match, seat["user_id"], MemberOf(world, seat)["leader_card_id"], kind, world.Now());
  log["_guild_user_id"] = seat["guild_user_id"];
  return log;
}

Row& MemberOf(World& world, const Row& seat) {
  if (Row* member = world["guild_users"].Find(seat["guild_user_id"])) return *member;
  return world[kLeavers].At(seat["guild_user_id"]);
}

Value MainDragonOf(World& world, const Value& userId) {
  const Row* slot = world["user_deck_beasts"].FindBy({{"user_id", userId}, {"kind", 1}, {"leader", true}});
  if (!slot) slot = world["user_deck_beasts"].FindBy({{"user_id", userId}, {"kind", 1}});
  const Row* dragon = slot ? world["user_beasts"].Find((*slot)["user_beast_id"]) : nullptr;
  return dragon ? (*dragon)["beast_id"] : Value();
}

std::string FaintedLine(World& world, const Row& seat) { return fmt::format("{}は気絶した！\n", NameOf(world, seat)); }

bool HasLeft(World& world, const Row& seat) { return world["guild_users"].Find(seat["guild_user_id"]) == nullptr; }

bool IsPlayedByWorld(World& world, const Row& seat) {
  if (seat["_real"].Bool() || HasLeft(world, seat)) return false;
  const Rows scenario = world["scenario"].All();
  return scenario.empty() || seat["user_id"] != scenario.front().get()["start_user_id"];
}

void KeepLeaver(World& world, const Row& member) {
  if (world["guild_battle_members"].Count({{"guild_user_id", member.Id()}}) == 0) return;
  if (!world[kLeavers].Find(member.Id())) world[kLeavers].Insert(member);
}

Row& BattleOf(World& world, const Row& match) { return world["guild_battles"].At(match["guild_battle_id"]); }

std::int64_t FrontCountOf(World& world, const Row& match) {
  return RuleOf(world, match, kAllFrontRule, false) ? kSeats : BattleOf(world, match)["front_count"].Int();
}

bool IsFrontSeat(World& world, const Row& seat) {
  const Row& match = world["guild_battle_matches"].At(seat["guild_battle_match_id"]);
  return seat["index"].Int() < FrontCountOf(world, match);
}

bool IsRunning(World& world, const Row& match) {
  const Row* battle = world["guild_battles"].Find(match["guild_battle_id"]);
  if (!battle || (*battle)["cancelled"].Bool() || (*battle)["totaled"].Bool()) return false;
  const Time now = world.Now();
  return (*battle)["start_at"].Int() <= now && now < (*battle)["end_at"].Int() + (*battle)["loss_time"].Int();
}

bool IsFighting(World& world, const Row& match) {
  return IsRunning(world, match) && world.Now() < BattleOf(world, match)["end_at"].Int();
}

Row* CurrentMatch(World& world, const Value& guildId) {
  for (Row& match : world["guild_battle_matches"].Where({{"guild_id", guildId}})) {
    if (IsRunning(world, match)) return &match;
  }
  return nullptr;
}

Row* EnemyMatchOf(World& world, const Row& match) {
  for (Row& other : world["guild_battle_matches"].Where({{"guild_battle_id", match["guild_battle_id"]}})) {
    if (other.Id() != match.Id()) return &other;
  }
  return nullptr;
}

Rows SeatsOf(World& world, Row& match) {
  Table& seats = world["guild_battle_members"];
  if (seats.Count({{"guild_battle_match_id", match.Id()}}) == 0) {
    Rows members = MembersOf(world, match["guild_id"]).SortByDescending("atk_dfn_sum");
    const std::int64_t standing = king::KingOf(world, match) ? 1 : kGuildBattleStanding;
    int index = 0;
    for (const Row& member : members) {
      if (index == kSeats) break;
      const std::int64_t maxHp = (8000 + member["atk_dfn_sum"].Int() / 20) * standing;
      seats.Insert({{"guild_battle_match_id", match.Id()},
                    {"index", index++},
                    {"guild_user_id", member.Id()},
                    {"user_id", member["user_id"]},
                    {"hp", maxHp},
                    {"max_hp", maxHp},
                    {"ap", kMaxAp},
                    {"created_at", world.Now()}});
    }
  }
  return seats.Where({{"guild_battle_match_id", match.Id()}}).SortBy("index");
}

Row* SeatOf(World& world, Row& match, const Value& userId) {
  SeatsOf(world, match);
  return world["guild_battle_members"].FindBy({{"guild_battle_match_id", match.Id()}, {"user_id", userId}});
}

std::int64_t SkillLevelOf(World& world, const Value& userId, const Row& skill) {
  constexpr std::int64_t kUnknownSkillLevel = 10;
  const Row* deck = world["user_decks"].FindBy({{"user_id", userId}, {"used", true}});
  std::int64_t level = 0;
  for (const Row& held : world["user_card_skills"].Where({{"user_id", userId}, {"skill_id", skill.Id()}})) {
    const bool inDeck = !deck || world["user_deck_cards"].Count(
                                     {{"user_deck_id", deck->Id()}, {"user_card_id", held["user_card_id"]}}) > 0;
    if (inDeck) level = std::max(level, held["level"].Int());
  }
  return level > 0 ? level : kUnknownSkillLevel;
}

Row& FireSkill(World& world, Row& match, Row& seat, const Row& skill) {
  Acted(world, seat["user_id"]);
  const int kind = static_cast<int>(skill["kind"].Int());
  const bool stunned = IsStunned(seat);
  Require(!stunned || skill["fire_status"].Int() != 1, "気絶中のため使用できません。");
  Require(stunned || skill["fire_status"].Int() != 2, "対象の相手がいません。");
  if (seat["joined_at"].IsNull()) seat["joined_at"] = world.Now();
  Row log = NewLog(world, match, seat, kind);
  log.Set({{"skill_id", skill.Id()}, {"level", SkillLevelOf(world, seat["user_id"], skill)}});
  const int combos = CountCombo(world, match, seat, kind == kKindBackup ? 0 : kind);
  if (combos > 0) {
    log["combos"] = combos;
    log["has_combo"] = combos >= 2;
    log["display_combo"] = combos >= 2;
    const char* word = ComboWord(kind);
    log["combo_card_ids"] = match[fmt::format("_{}_combo_cards", word)];
    if (kind == kKindMagic) log["magic_chain_count"] = match["magic_chain_count"];
  } else {
    log["combo_card_ids"] = List{MemberOf(world, seat)["leader_card_id"]};
  }
  if (kind == kKindAssault || kind == kKindMagic || kind == kKindShoot) {
    Attack(world, match, seat, skill, log, combos);
  } else if (kind == kKindHeal) {
    Heal(world, match, seat, skill, log);
  } else {
    Support(world, match, seat, skill, log, kind);
  }
  static constexpr const char* kCounts[] = {
      "", "assault_count", "magic_count", "heal_count", "backup_count", "shoot_count", "yell_count"};
  if (kind >= kKindAssault && kind <= kKindYell) seat[kCounts[kind]] = seat[kCounts[kind]].Int() + 1;
  return Keep(world, std::move(log));
}

Row& InvokeHeart(World& world, Row& match, Row& seat, const Value& heartId) {
  Acted(world, seat["user_id"]);
  Require(!HeartRuns(match), "ほかのドラゴンブレイクが発動中です。");
  Require(!seat["_hearted"].Bool(), "ドラゴンブレイクはバトル中に1回しか使えません。");
  const Row* heart = world["hearts"].Find(heartId);
  Require(heart != nullptr, "ドラゴンブレイクが見つかりません。");
  Row& member = MemberOf(world, seat);
  const Value beast = BeastOf(world, "user_beast_hearts", "beast_hearts", "heart_id", seat["user_id"], heartId);
  const std::int64_t latency = static_cast<std::int64_t>((*heart)["latency_secs"].Int() * LatencyRate(world, match));
  match.Set({{"heart_id", heartId},
             {"heart_start_at", world.Now()},
             {"heart_latency_secs", latency},
             {"heart_reaction_secs", (*heart)["reaction_secs"]},
             {"heart_boot_guild_user_id", member.Id()},
             {"heart_boot_beast_id", beast},
             {"heart_level", LevelOf(world, "user_beast_hearts", "heart_id", seat["user_id"], heartId)},
             {"subbreak_id", nullptr},
             {"subbreak_start_at", nullptr},
             {"subbreak_limit_at", world.Now() + latency - std::min(SubbreakLead(world, match), latency)},
             {"subbreak_boot_guild_user_id", 0},
             {"subbreak_beast_id", 0},
             {"subbreak_level", nullptr},
             {"_heart_reaction_told_at", nullptr},
             {"_heart_fired", false},
             {"_heart_finished", false}});
  seat["_hearted"] = true;
  if (seat["joined_at"].IsNull()) seat["joined_at"] = world.Now();
  member["last_hearted_at"] = world.Now();
  Row log = NewLog(world, match, seat, kKindHeart);
  log.Set({{"heart_id", heartId}, {"heart_timing", kTimingBoot}, {"card_id", beast}, {"level", match["heart_level"]}});
  log["short_text"] = fmt::format("{}がドラゴンブレイクを発動！", MarkupSafe(member["label"].Text()));
  log["text"] = (*heart)["flavor_text_boot"].Text();
  Score(match, 500);
  return Keep(world, std::move(log));
}

Row& InvokeSubbreak(World& world, Row& match, Row& seat, const Value& subbreakId) {
  Acted(world, seat["user_id"]);
  Require(!match["heart_start_at"].IsNull() && !match["_heart_fired"].Bool(), "ドラゴンブレイクが発動していません。");
  Require(match["subbreak_id"].IsNull(), "サブドラはもう召喚されています。");
  Require(world.Now() < match["subbreak_limit_at"].Int(), "サブドラを召喚できる時間を過ぎました。");
  Require(!seat["_subbreaked"].Bool(), "サブドラはバトル中に1回しか召喚できません。");
  const Row* subbreak = world["subbreaks"].Find(subbreakId);
  Require(subbreak != nullptr, "サブドラが見つかりません。");
  Row& member = MemberOf(world, seat);
  const Value beast =
      BeastOf(world, "user_beast_subbreaks", "beast_subbreaks", "subbreak_id", seat["user_id"], subbreakId);
  match.Set({{"subbreak_id", subbreakId},
             {"subbreak_start_at", world.Now()},
             {"subbreak_boot_guild_user_id", member.Id()},
             {"subbreak_beast_id", beast},
             {"subbreak_level", LevelOf(world, "user_beast_subbreaks", "subbreak_id", seat["user_id"], subbreakId)}});
  seat["_subbreaked"] = true;
  member["last_subbreak_boot_at"] = world.Now();
  Row log = NewLog(world, match, seat, kKindSubbreak);
  log.Set({{"subbreak_id", subbreakId}, {"card_id", beast}, {"level", match["subbreak_level"]}});
  log["short_text"] = fmt::format("{}がサブドラを召喚！", MarkupSafe(member["label"].Text()));
  log["text"] = SubbreakDone(world, match, *subbreak);
  Score(match, 300);
  return Keep(world, std::move(log));
}

std::int64_t ReviveSeconds(World& world) {
  const std::int64_t told = world["global_settings"].First()["guild_battle_revive_seconds"].Int();
  return told > 0 ? told : kReviveSeconds;
}

void Advance(World& world, Row& match, Time at) {
  ApplyApRules(world, match);
  List logs;
  const bool guildBattle = king::KingOf(world, match) == nullptr;
  const std::int64_t reviveSeconds = ReviveSeconds(world);
  for (Row& seat : SeatsOf(world, match)) {
    KeepWhatTheWorldBeganWith(seat);
    if (IsStunned(seat) && !seat["stun_at"].IsNull() && seat["stun_at"].Int() + reviveSeconds <= at) {
      seat["hp"] = seat["max_hp"].Int() / 2;
      seat["revived_at"] = at;
      // A member who gets up by himself says so in the log, as one raised by a mate's heal does. A battle against a
      // king tells its guild of the row with the king's own rows.
      Row log = NewLog(world, match, seat, kKindOther);
      log["created_at"] = at;
      // A row of no skill shows a dragon's face: the member's own main dragon.
      log["card_id"] = MainDragonOf(world, seat["user_id"]);
      log["short_text"] = fmt::format("{}が気絶から立ち上がった！", NameOf(world, seat));
      // The row shows its whole text, as a row without an orb's picture does.
      log["text"] = fmt::format("{}\n気絶して{}秒、HPが{}まで戻った。", log["short_text"].Text(), reviveSeconds,
                                Comma(seat["hp"].Int()));
      const Row& kept = Keep(world, std::move(log));
      if (guildBattle) logs.push_back(DescribeLog(kept));
    }
  }
  if (!match["heart_start_at"].IsNull()) {
    const Time reactAt = match["heart_start_at"].Int() + match["heart_latency_secs"].Int();
    if (!match["_heart_fired"].Bool() && reactAt <= at) FireHeart(world, match, logs);
    const Time endAt = reactAt + match["heart_reaction_secs"].Int();
    if (match["_heart_fired"].Bool() && !match["_heart_finished"].Bool() && endAt <= at) {
      match["_heart_finished"] = true;
      if (match["heart_reaction_secs"].Int() > 0) {
        Row log = HeartLog(world, match, kTimingFinish);
        log["short_text"] = "ドラゴンブレイクの効果が切れた。";
        log["text"] = world["hearts"].At(match["heart_id"])["flavor_text_finish"];
        logs.push_back(DescribeLog(Keep(world, std::move(log))));
      }
    }
  }
  // A length that becomes known goes out to both guilds at once, though nothing else happened.
  bool told = false;
  if (const Value& toldAt = match["_heart_reaction_told_at"]; !toldAt.IsNull() && toldAt.Int() <= at) {
    match["_heart_reaction_told_at"] = nullptr;
    told = true;
  }
  if (!logs.empty() || told) PublishLogs(world, match, logs);
}

void PublishLogs(World& world, Row& match, const List& logs) {
  Row* enemy = EnemyMatchOf(world, match);
  if (!enemy) return;
  for (Row* side : {&match, enemy}) {
    Row* other = side == &match ? enemy : &match;
    const Row& guild = world["guilds"].At((*side)["guild_id"]);
    world.Publish(
        guild["secret"].Text(),
        {{"status", DescribeStatus(world, *side)}, {"enemy_status", DescribeStatus(world, *other)}, {"logs", logs}});
  }
}

void PublishMessage(World& world, const Value& guildId, const Row& message) {
  const Row& guild = world["guilds"].At(guildId);
  world.Publish(guild["secret"].Text(), {{"messages", List{message}}});
}

namespace {

struct KindName {
  std::string_view name;
  int value;
};
constexpr KindName kKindNames[] = {{"Assault", kKindAssault}, {"Magic", kKindMagic}, {"Heal", kKindHeal},
                                   {"Backup", kKindBackup},   {"Shoot", kKindShoot}, {"Yell", kKindYell},
                                   {"Limit", kKindLimit}};

}  // namespace

int KindNamed(const std::string& name) {
  for (const KindName& kind : kKindNames) {
    if (kind.name == name) return kind.value;
  }
  throw Refusal(fmt::format("スキルの種類が正しくありません: {}", name));
}

bool IsUnlimited(const Row& skill) {
  return skill["marker"].Int() == kMarkerDefault && skill["kind"].Int() != kKindBackup;
}

Row& UsableDeckSkill(World& world, const Value& userId, const Row& skill, const Row& seat) {
  const Row* deck = UsedDeckOf(world, userId);
  Require(deck != nullptr, "デッキがありません。");
  const int line = IsFrontSeat(world, seat) ? 1 : 2;
  Row* slot =
      world["user_deck_skills"].FindBy({{"user_deck_id", deck->Id()}, {"skill_id", skill.Id()}, {"line", line}});
  Require(slot != nullptr, "このスキルは使えません。");
  Require(IsUnlimited(skill) || (*slot)["usable_num"].Int() > 0, "残数0のため使用できません。");
  return *slot;
}

}  // namespace olvane::server::battle
