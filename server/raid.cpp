#include "server/raid.h"

#include <algorithm>
#include <cmath>

#include "server/players.h"
#include "server/population.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr int kShownLogs = 10;
constexpr int kFullAttackFactor = 3;
constexpr std::int64_t kDamageDivisor = 100;  // of the deck's power
constexpr std::int64_t kLeastDamage = 100;
constexpr int kCriticalPercent = 15;
constexpr double kCriticalFactor = 1.5;
constexpr double kComboStep = 0.05;  // more damage for each link of the combo
constexpr int kMostComboBonus = 20;
constexpr Time kComboKeepSeconds = 10 * kMinute;
constexpr std::int64_t kPointsPerDamage = 10;
constexpr double kRescuePointFactor = 0.5;  // of a rescuer's points, earned again as rescue points
constexpr int kMostSupporters = 4;          // who come by themselves for one call
// The other players fight as players do, whose RP lasts for a few blows: each strikes a boss now and then, and none
// alone takes much of it, so that a call for help stands long enough for the player to answer it.
constexpr Time kMatePause = 3 * kMinute;
constexpr std::int64_t kMateBlowsToFell = 20;  // at the least, of a boss at full HP
constexpr int kOpenCallsOfMates = 2;           // in a guild at a time
constexpr std::int64_t kRaidMissionKind = 20;
constexpr int kGuildDigit = 1;
constexpr int kFollowerDigit = 10;

const std::array<std::string_view, 4> kOrbFields{"red_orb", "yellow_orb", "green_orb", "blue_orb"};

bool IsSignedIn(World& world, const Value& userId) {
  const Row* user = world["users"].Find(userId);
  return user && !(*user)["_session"].Text().empty();
}

Time TimeOfDay(Time time) { return time - StartOfDay(time); }

// A daily window that is open now for the player; no hour's fever holds while his guild fights.
const Row* TimeFever(World& world, const Value& userId) {
  if (IsInGuildBattle(world, userId)) return nullptr;
  for (const Row& fever : world["raid_event_fever_bonuses"].Where({{"kind", 1}})) {
    if (fever["start_at_time"].IsNull() || fever["end_at_time"].IsNull()) continue;
    const Time now = TimeOfDay(world.Now());
    if (TimeOfDay(fever["start_at_time"].Int()) < now && now < TimeOfDay(fever["end_at_time"].Int())) return &fever;
  }
  return nullptr;
}

Row* GuildRaidOf(World& world, const Value& userId) {
  const Row* membership = MembershipOf(world, userId);
  if (!membership) return nullptr;
  return world["guild_raids"].FindBy({{"_guild_id", (*membership)["guild_id"]}});
}

// A member's fallen boss that was reserved for it raises the guild's odds of meeting the rare boss for a while.
void StartRareRateUp(World& world, Row& guildRaid, const Value& userId) {
  guildRaid.Set({{"in_rare_rate_up_term", true},
                 {"rare_rate_up_start_at", world.Now()},
                 {"rare_rate_up_user_id", userId},
                 {"rare_rate_up_last_used_at", world.Now()}});
}

bool IsRareRateUpRunning(const World& world, const Row& guildRaid, const Row& event) {
  if (!guildRaid["in_rare_rate_up_term"].Bool() || guildRaid["rare_rate_up_start_at"].IsNull()) return false;
  return world.Now() < guildRaid["rare_rate_up_start_at"].Int() + event["rare_raid_summon_up_minutes"].Int() * kMinute;
}

// The horn's fever of the member's guild.
const Row* ItemFever(World& world, const Row& event, const Value& userId) {
  const Row* guildRaid = GuildRaidOf(world, userId);
  if (!guildRaid || (*guildRaid)["fever_used_at"].IsNull()) return nullptr;
  if (world.Now() >= (*guildRaid)["fever_used_at"].Int() + event["special_minutes"].Int() * kMinute) return nullptr;
  return world["raid_event_fever_bonuses"].FindBy({{"kind", 2}});
}

// As the client rounds it: up, from a single-precision product.
std::int64_t Discounted(std::int64_t rp, double rate) {
  return static_cast<std::int64_t>(std::ceil(static_cast<float>(rp) * static_cast<float>(rate)));
}

Row DescribeLog(World& world, const Row& log) {
  const Row& user = world["users"].At(log["user_id"]);
  return log.With({{"user_label", user["label"]}, {"leader_card_id", user["leader_card_id"]}});
}

Row DescribeMemberRow(World& world, const Row& member) {
  const Row& user = world["users"].At(member["user_id"]);
  return member.With({{"user_label", user["label"]},
                      {"user_level", user["level"]},
                      {"leader_card_id", user["leader_card_id"]},
                      {"atk_dfn_sum", user["atk_dfn_sum"]},
                      {"rookie_bonus", user["is_rookie"]}});
}

List Ranked(World& world, const Row& battle) {
  List ranked;
  for (const Row& member : world["raid_battle_members"]
                               .Where({{"user_raid_boss_battle_id", battle.Id()}})
                               .SortByDescending("given_damage")) {
    ranked.push_back(DescribeMemberRow(world, member));
  }
  return ranked;
}

List LatestLogs(World& world, const Row& battle) {
  List logs;
  const Rows latest = world["raid_battle_logs"]
                          .Where({{"user_raid_boss_battle_id", battle.Id()}})
                          .SortByDescending("id")
                          .Slice(0, kShownLogs);
  for (auto it = latest.rbegin(); it != latest.rend(); ++it) logs.push_back(DescribeLog(world, *it));
  return logs;
}

// The power that the battle shows as the player's 攻撃力, the same as the MVP card's.
std::int64_t Power(World& world, const Value& userId) { return world["users"].At(userId)["atk_dfn_sum"].Int(); }

std::int64_t BaseDamage(World& world, const Value& userId) {
  return std::max(kLeastDamage, Power(world, userId) / kDamageDivisor);
}

void AdvanceRaidMission(World& world, Id userId) {
  for (Row& row : world["user_event_missions"].Where({{"user_id", userId}, {"state", 0}})) {
    const Row* mission = world["event_missions"].Find(row["event_mission_id"]);
    if (!mission || (*mission)["event_type"] != "RaidEvent" || (*mission)["kind"] != kRaidMissionKind) continue;
    row["amount"] = std::min(row["amount"].Int() + 1, (*mission)["goal"].Int());
    if (row["amount"] < (*mission)["goal"]) continue;
    row["state"] = 10;
    SendPresent(world, userId, {{"item_id", (*mission)["item_id"]}, {"amount", (*mission)["item_amount"]}},
                "「" + (*mission)["label"].Text() + "」の達成報酬です。");
  }
}

// The ladders of an event's rewards: a kind of one-time rungs, and the kind that repeats past the last of them.
constexpr Ladder kPointLadder{1, 3, "貢献P報酬です。"};
constexpr Ladder kDefeatLadder{5, 6, "討伐数報酬です。"};

void PayLadder(World& world, Id userId, const Row& event, const Ladder& ladder, std::int64_t before,
               std::int64_t after) {
  PayLadder(world, userId, world["raid_event_rewards"].Where({{"raid_event_id", event.Id()}}), ladder, before, after);
}

// What each member takes from a fallen boss, paid when they look at the result.
void SettleDefeat(World& world, Row& battle, Row& last) {
  battle["defeated"] = true;
  battle["_defeated_at"] = world.Now();
  const Rows members = world["raid_battle_members"].Where({{"user_raid_boss_battle_id", battle.Id()}});
  const Row* mvp = nullptr;
  for (const Row& member : members) {
    if (!mvp || member["given_damage"] > (*mvp)["given_damage"]) mvp = &member;
  }
  battle["mvp_user_id"] = mvp ? (*mvp)["user_id"] : Value(last["user_id"]);
  if (battle["rare_rate_up_reserved"].Bool()) {
    if (Row* guildRaid = GuildRaidOf(world, battle["user_id"])) StartRareRateUp(world, *guildRaid, battle["user_id"]);
  }
  const Row* event = RunningRaidEvent(world);
  const Row& boss = world["raid_bosses"].At(battle["raid_boss_id"]);
  for (Row& member : members) {
    member["defeated"] = true;
    const Id userId = member["user_id"].Int();
    const auto reward = [&](Id itemId, std::int64_t amount, std::int64_t rarity) {
      world["raid_battle_rewards"].Insert(
          {{"member_id", member.Id()}, {"item_id", itemId}, {"amount", amount}, {"rarity", rarity}});
    };
    reward(item::kPenny, 1000 * battle["level"].Int(), 1);
    reward(item::kPotion, 1, 2);
    if (member["user_id"] == battle["mvp_user_id"]) reward(item::kRaidFever, 1, 3);
    if (member["user_id"] == battle["user_id"]) reward(item::kJewel, boss["rarity"].Int(), 3);
    if (event && member["given_damage"].Int() > 0) {
      Row& userRaid = UserRaidOf(world, userId, *event);
      const std::int64_t points = userRaid["point"].Int(), defeated = userRaid["defeated_count"].Int();
      // The ladder climbs by the contribution points that the result shows; the rescue points are the rescuer's own
      // tally, which the result and the completed rescues show beside them.
      userRaid["point"] = points + member["point"].Int();
      userRaid["defeated_count"] = defeated + 1;
      PayLadder(world, userId, *event, kPointLadder, points, userRaid["point"].Int());
      PayLadder(world, userId, *event, kDefeatLadder, defeated, defeated + 1);
      AdvanceRaidMission(world, userId);
    }
  }
}

void PublishBattle(World& world, const Row& battle) {
  const std::string secret = battle["_secret"].Text();
  if (secret.empty()) return;
  world.Publish(secret, {{"raid_battle", DescribeRaidBattle(world, battle)},
                         {"latest_logs", LatestLogs(world, battle)},
                         {"mvp_members", Ranked(world, battle)}});
}

// Who may answer a call: the owner's guild mates and followers, as the call names them, but no player who is signed
// in, who answers for themselves.
std::vector<Id> Audience(World& world, const Row& battle) {
  std::vector<Id> audience;
  const Value owner = battle["user_id"];
  const int type = static_cast<int>(battle["rescue_type"].Int());
  const auto add = [&](const Value& userId) {
    if (userId == owner || IsSignedIn(world, userId) || MemberOf(world, battle, userId)) return;
    if (std::ranges::find(audience, userId.Int()) == audience.end()) audience.push_back(userId.Int());
  };
  if (type / kGuildDigit % 10 != 0) {
    if (const Row* membership = MembershipOf(world, owner)) {
      for (const Row& mate : MembersOf(world, (*membership)["guild_id"])) add(mate["user_id"]);
    }
  }
  if (type / kFollowerDigit % 10 != 0) {
    for (const Row& follow : world["user_favs"].Where({{"fav_user_id", owner}})) add(follow["user_id"]);
  }
  return audience;
}

// The running bosses of the guild's members that ask the guild for help, the player's own among them.
Rows GuildCalls(World& world, const Value& guildId) {
  return world["user_raid_boss_battles"].Where({{"defeated", false}}).Filter([&](const Row& battle) {
    const Row* membership = MembershipOf(world, battle["user_id"]);
    return battle["rescue_type"].Int() / kGuildDigit % 10 != 0 && membership && (*membership)["guild_id"] == guildId;
  });
}

}  // namespace

Row* RunningRaidEvent(World& world) { return world.Current("raid_events", "term_from", "term_to"); }

Row& RequireRaidEvent(World& world) {
  Row* event = RunningRaidEvent(world);
  if (!event) throw Refusal("イベントは終了しました", std::nullopt, Row{{"gohome", true}});
  return *event;
}

std::int64_t RaidRpNow(const World& world, const Row& userRaid, const Row& event) {
  const std::int64_t rp = userRaid["rp"].Int();
  const std::int64_t most = userRaid["max_rp"].Int();
  const std::int64_t interval = event["rp_recover_interval"].Int();
  if (userRaid["rp_updated_at"].IsNull() || rp >= most || interval <= 0) return rp;
  return std::min(most, rp + std::max<std::int64_t>(0, world.Now() - userRaid["rp_updated_at"].Int()) / interval);
}

Row& UserRaidOf(World& world, Id userId, const Row& event) {
  Row& userRaid = world["user_raids"].FindOrInsert({{"user_id", userId}, {"raid_event_id", event.Id()}});
  if (userRaid["max_rp"].IsNull()) {
    userRaid.Set({{"rp", 100},
                  {"max_rp", 100},
                  {"rp_updated_at", world.Now()},
                  {"point", 0},
                  {"defeated_count", 0},
                  {"checked_defeated_count", 0},
                  {"summon_count", 0}});
    for (std::string_view column : kRaidOrbColumns) userRaid[column] = 0;
  }
  return userRaid;
}

std::int64_t AttendCount(World& world, const Row& battle) {
  return world["raid_battle_members"].Count({{"user_raid_boss_battle_id", battle.Id()}});
}

Row* MemberOf(World& world, const Row& battle, const Value& userId) {
  return world["raid_battle_members"].FindBy({{"user_raid_boss_battle_id", battle.Id()}, {"user_id", userId}});
}

Row& JoinBattle(World& world, Row& battle, Id userId) {
  if (Row* member = MemberOf(world, battle, userId)) return *member;
  Row& member = world["raid_battle_members"].Insert({{"user_raid_boss_battle_id", battle.Id()},
                                                     {"user_id", userId},
                                                     {"use_rp", 0},
                                                     {"point", 0},
                                                     {"rescue_point", 0},
                                                     {"given_damage", 0},
                                                     {"max_damage", 0},
                                                     {"combo_count", 0},
                                                     {"default_attack_count", 0},
                                                     {"full_attack_at", nullptr},
                                                     {"defeated", false},
                                                     {"created_at", world.Now()}});
  battle["attend_count"] = AttendCount(world, battle);
  // Those watching the battle see one more take part: a push with no logs, as no attack came with it. The summoner
  // who opens the battle has no one watching it yet.
  if (const std::string secret = battle["_secret"].Text(); !secret.empty() && !(battle["user_id"] == userId)) {
    world.Publish(secret, {{"raid_battle", DescribeRaidBattle(world, battle)}, {"mvp_members", Ranked(world, battle)}});
  }
  return member;
}

Row DescribeRaidBattle(World& world, const Row& battle) {
  Row described = battle.Only({"id", "raid_boss_id", "user_id", "hp", "max_hp", "rare", "level", "combo",
                               "last_combo_user_id", "rescue_type", "rare_rate_up_reserved", "defeated", "attend_count",
                               "mvp_user_id", "last_attack_user_id", "rescue_point_factor"});
  if (described["rescue_point_factor"].IsNull()) described["rescue_point_factor"] = kRescuePointFactor;
  // Those who take part are the battle's members, however they came to it.
  described["attend_count"] = AttendCount(world, battle);
  described["battle_secret"] = battle["_secret"];
  described["created_at"] = battle["_created_at"];
  described["last_rescue_at"] = battle["_last_rescue_at"];
  return described;
}

Row BattleAnswer(World& world, const Row& battle, Id userId) {
  Row answer{{"raid_battle", DescribeRaidBattle(world, battle)},
             {"mvp_members", Ranked(world, battle)},
             {"latest_logs", LatestLogs(world, battle)},
             {"base_damage", Power(world, userId)}};
  if (const Row* member = MemberOf(world, battle, userId)) answer["member"] = DescribeMemberRow(world, *member);
  return answer;
}

std::int64_t RaidAttackRp(World& world, const Row& event, const Row& battle, const Row& member, RaidAttack kind) {
  const bool isFull = kind == RaidAttack::Full;
  const bool isSupport = !(battle["user_id"] == member["user_id"]) &&
                         member["default_attack_count"].Int() < event["rp_bonus_attack_count"].Int();
  // A guild mate's first answer to the guild's call is free; a full attack made first was the answer already.
  const Row* mine = MembershipOf(world, member["user_id"]);
  const Row* theirs = MembershipOf(world, battle["user_id"]);
  const bool isGuildCall =
      battle["rescue_type"].Int() % 10 != 0 && mine && theirs && (*mine)["guild_id"] == (*theirs)["guild_id"];
  const bool attackedYet = member["default_attack_count"].Int() > 0 || !member["full_attack_at"].IsNull();
  if (isSupport && !isFull && isGuildCall && !attackedYet) return 0;
  const std::int64_t normal = isSupport ? Discounted(event["assault_rp"].Int(), event["rp_bonus_attack_rp_rate"].Real())
                                        : event["assault_rp"].Int();
  std::int64_t rp = isFull ? event["full_assault_rp"].Int() : normal;
  // Only the hour's fever makes an attack cheaper; the horn's strikes harder and more often, at the price shown.
  if (const Row* fever = TimeFever(world, member["user_id"])) rp = Discounted(rp, (*fever)["rp_reduce_rate"].Real());
  return rp;
}

Row& DealRaidAttack(World& world, Row& battle, Row& member, RaidAttack kind, std::int64_t usedRp) {
  const Row* event = RunningRaidEvent(world);
  double factor = world.Random(90, 110) / 100.0;
  if (kind == RaidAttack::Full) factor *= kFullAttackFactor;
  double pointRate = 1;
  int criticalPercent = kCriticalPercent;
  // The hour's fever gives more points; the horn's strikes harder and more often.
  if (const Row* fever = TimeFever(world, member["user_id"])) pointRate += (*fever)["point_up_rate"].Real();
  if (const Row* fever = event ? ItemFever(world, *event, member["user_id"]) : nullptr) {
    factor *= 1 + (*fever)["damage_up_rate"].Real();
    criticalPercent = static_cast<int>(criticalPercent * (1 + (*fever)["critical_up_rate"].Real()));
  }
  const bool critical = world.Random(1, 100) <= criticalPercent;
  if (critical) factor *= kCriticalFactor;

  // A combo goes on while different players take turns, and falls apart after a long pause.
  const Rows lastLogs =
      world["raid_battle_logs"].Where({{"user_raid_boss_battle_id", battle.Id()}}).SortByDescending("id").Slice(0, 1);
  const Row* lastLog = lastLogs.empty() ? nullptr : &lastLogs.front().get();
  const bool isPaused = !lastLog || world.Now() - (*lastLog)["created_at"].Int() > kComboKeepSeconds;
  const bool chained = !isPaused && !(battle["last_combo_user_id"] == member["user_id"]);
  if (isPaused) {
    battle["combo"] = 1;
  } else if (chained) {
    battle["combo"] = battle["combo"].Int() + 1;
  }
  battle["last_combo_user_id"] = member["user_id"];
  factor *= 1 + kComboStep * std::min<std::int64_t>(battle["combo"].Int() - 1, kMostComboBonus);

  std::int64_t damage = static_cast<std::int64_t>(BaseDamage(world, member["user_id"]) * factor);
  if (!member["_player"].Bool()) {
    damage = std::min(damage, std::max<std::int64_t>(1, battle["max_hp"].Int() / kMateBlowsToFell));
  }
  damage = std::min(battle["hp"].Int(), damage);
  // Points are a tenth of the damage over the whole battle, so that the blows' fractions add up instead of being lost
  // one by one.
  const double scored = (member["_scored"].IsNull() ? member["point"].Real() : member["_scored"].Real()) +
                        static_cast<double>(damage) * pointRate / kPointsPerDamage;
  const std::int64_t points =
      std::max<std::int64_t>(0, static_cast<std::int64_t>(scored + 1e-9) - member["point"].Int());
  member["_scored"] = scored;
  battle["hp"] = battle["hp"].Int() - damage;
  battle["last_attack_user_id"] = member["user_id"];

  const bool isOwner = battle["user_id"] == member["user_id"];
  member["use_rp"] = member["use_rp"].Int() + usedRp;
  member["given_damage"] = member["given_damage"].Int() + damage;
  member["max_damage"] = std::max(member["max_damage"].Int(), damage);
  member["_struck_at"] = world.Now();
  member["point"] = member["point"].Int() + points;
  if (!isOwner) {
    member["rescue_point"] =
        std::max(member["rescue_point"].Int(), static_cast<std::int64_t>(member["point"].Real() * kRescuePointFactor));
  }
  if (chained || isPaused) member["combo_count"] = member["combo_count"].Int() + 1;
  if (kind == RaidAttack::Full) {
    member["full_attack_at"] = world.Now();
  } else {
    member["default_attack_count"] = member["default_attack_count"].Int() + 1;
  }

  Row& log = world["raid_battle_logs"].Insert({{"user_raid_boss_battle_id", battle.Id()},
                                               {"user_id", member["user_id"]},
                                               {"raid_battle_skill_id", static_cast<int>(kind)},
                                               {"use_rp", usedRp},
                                               {"damage", damage},
                                               {"gain_point", points},
                                               {"combo", battle["combo"]},
                                               {"combo_chained", chained},
                                               {"critical", critical},
                                               {"defeated", battle["hp"].Int() <= 0},
                                               {"created_at", world.Now()}});
  if (battle["hp"].Int() <= 0) SettleDefeat(world, battle, log);
  PublishBattle(world, battle);
  return log;
}

void SettleRaid(World& world, const Request& request, Row& answer) {
  Row* event = RunningRaidEvent(world);
  if (!event) return;
  bool isAny = false;
  for (std::string_view field : kOrbFields) isAny = isAny || request.Int(field) > 0;
  if (!isAny) return;
  Row& userRaid = UserRaidOf(world, request.userId, *event);
  for (std::size_t color = 0; color < kOrbFields.size(); ++color) {
    const std::int64_t gained = std::max<std::int64_t>(0, request.Int(kOrbFields[color]));
    userRaid[kRaidOrbColumns[color]] = userRaid[kRaidOrbColumns[color]].Int() + gained;
  }
  answer["user_raid"] = userRaid;
}

// The guild mates and followers whom a battle has called come to fight it, one or two at a time.
ACTOR("raid supporters", 20) {
  if (!RunningRaidEvent(world)) return;
  for (Row& battle : world["user_raid_boss_battles"].Where({{"defeated", false}})) {
    if (battle["rescue_type"].Int() == 0 || battle["_secret"].IsNull()) continue;
    const Rows members = world["raid_battle_members"].Where({{"user_raid_boss_battle_id", battle.Id()}});
    if (std::ssize(members) > kMostSupporters) continue;
    const std::vector<Id> audience = Audience(world, battle);
    if (audience.empty()) continue;
    const Id chosen = audience[Draw(world, "raid supporters", 0, std::ssize(audience) - 1)];
    JoinBattle(world, battle, chosen);
  }
}

// The supporters who have joined by themselves attack now and then; each attack is a push on the battle's channel.
ACTOR("raid attacks", 6) {
  if (!RunningRaidEvent(world)) return;
  for (Row& battle : world["user_raid_boss_battles"].Where({{"defeated", false}})) {
    if (battle["_secret"].IsNull()) continue;
    const Rows others =
        world["raid_battle_members"].Where({{"user_raid_boss_battle_id", battle.Id()}}).Filter([&](const Row& member) {
          return !member["_player"].Bool() &&
                 (member["_struck_at"].IsNull() || world.Now() - member["_struck_at"].Int() >= kMatePause);
        });
    if (others.empty()) continue;
    Row& attacker = others[Draw(world, "raid attackers", 0, std::ssize(others) - 1)];
    const bool full = attacker["full_attack_at"].IsNull() && Draw(world, "raid attack kinds", 0, 3) == 0;
    DealRaidAttack(world, battle, attacker, full ? RaidAttack::Full : RaidAttack::Normal, 0);
  }
}

// While a player of the guild is signed in, guild mates summon bosses of their own and call the guild and their
// followers for help, so that a call or two stands open most of the time.
ACTOR("raid calls", 2 * kMinute) {
  const Row* event = RunningRaidEvent(world);
  if (!event) return;
  for (const Row& guild : world["guilds"].All()) {
    const Rows players = PlayersOf(world, guild.Id());
    const bool anyoneWatches =
        std::ranges::any_of(players, [&](const Row& user) { return IsSignedIn(world, user.Id()); });
    if (!anyoneWatches) continue;
    const Rows calls = GuildCalls(world, guild.Id());
    const auto callsOfMates =
        std::ranges::count_if(calls, [&](const Row& battle) { return !IsSignedIn(world, battle["user_id"]); });
    if (callsOfMates >= kOpenCallsOfMates) continue;
    const Rows idle = MembersOf(world, guild.Id()).Filter([&](const Row& mate) {
      return !IsSignedIn(world, mate["user_id"]) &&
             !world["user_raid_boss_battles"].FindBy({{"user_id", mate["user_id"]}, {"defeated", false}});
    });
    const Rows bosses = world["raid_bosses"].Where({{"raid_event_id", event->Id()}, {"kind", 1}});
    if (idle.empty() || bosses.empty()) continue;
    const Row& owner = idle[Draw(world, "raid calls", 0, std::ssize(idle) - 1)];
    const Row& boss = bosses[Draw(world, "raid call bosses", 0, std::ssize(bosses) - 1)];
    const std::int64_t level = Draw(world, "raid call levels", 1, 10);
    const std::int64_t hp =
        boss["hp_up_base"].Int() + static_cast<std::int64_t>(boss["hp_up_factor"].Real() * (level - 1));
    Row& battle =
        world["user_raid_boss_battles"].Insert({{"user_id", owner["user_id"]},
                                                {"raid_boss_id", boss.Id()},
                                                {"hp", hp},
                                                {"max_hp", hp},
                                                {"level", level},
                                                {"combo", 0},
                                                {"rescue_type", kGuildDigit + kFollowerDigit},
                                                {"defeated", false},
                                                {"rare", false},
                                                {"rare_rate_up_reserved", Draw(world, "raid call reserves", 0, 3) == 0},
                                                {"attend_count", 0},
                                                {"_secret", world.RandomToken()},
                                                {"_created_at", at},
                                                {"_last_rescue_at", at}});
    Row& member = JoinBattle(world, battle, owner["user_id"].Int());
    DealRaidAttack(world, battle, member, RaidAttack::Normal, 0);
  }
}

// The guild's count of calls for help follows its bosses, which calls open and falls close.
BEFORE_ANSWER {
  const Row* membership = MembershipOf(world, user.Id());
  if (!membership) return;
  Row* guildRaid = world["guild_raids"].FindBy({{"_guild_id", (*membership)["guild_id"]}});
  if (!guildRaid) return;
  const auto count = std::ssize(GuildCalls(world, (*membership)["guild_id"]));
  if ((*guildRaid)["rescue_bosses_count"] != count) (*guildRaid)["rescue_bosses_count"] = count;
}

// Now and then a guild mate fells a boss that was reserved for the rare chance, and the whole guild is more likely to
// meet the rare boss until the event's minutes for it have passed. A rate-up that has run out ends here too.
ACTOR("raid rare chances", 40 * kMinute) {
  const Row* event = RunningRaidEvent(world);
  if (!event) return;
  for (const Row& guild : world["guilds"].All()) {
    const Rows players = PlayersOf(world, guild.Id());
    if (std::ranges::none_of(players, [&](const Row& user) { return IsSignedIn(world, user.Id()); })) continue;
    Row& guildRaid = world["guild_raids"].FindOrInsert({{"_guild_id", guild.Id()}});
    if (IsRareRateUpRunning(world, guildRaid, *event) || guildRaid["appearing_rare_raid"].Bool()) continue;
    guildRaid["in_rare_rate_up_term"] = false;
    const Rows idle =
        MembersOf(world, guild.Id()).Filter([&](const Row& mate) { return !IsSignedIn(world, mate["user_id"]); });
    if (idle.empty()) continue;
    const Row& mate = idle[Draw(world, "raid rare chances", 0, std::ssize(idle) - 1)];
    StartRareRateUp(world, guildRaid, mate["user_id"]);
  }
}

}  // namespace olvane::server
