// The live guild battle: entering it, the player's actions, AP, the member lists and cheers. The members of both
// guilds act on their own on the clock, so that a battle goes on whether the player acts or not.

#include <fmt/format.h>

#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "server/players.h"
#include "server/population.h"
#include "server/route.h"
#include "server/strangers.h"

namespace olvane::server {
namespace {

using namespace battle;

constexpr int kDailyRecovery = 50;
constexpr int kBattleRecovery = 80;
// The "_error_code" of a call to join that the guild has sent already, by this member or another.
constexpr int kJoinNoticeAlreadySent = 1;

Row& MyGuildMember(Request& request) {
  Row* member = MembershipOf(request.world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  return *member;
}

Row& MyMatch(Request& request) {
  Row* match = CurrentMatch(request.world, MyGuildMember(request)["guild_id"]);
  Require(match != nullptr, "召喚バトルは開催されていません。");
  return *match;
}

Row& MySeat(Request& request, Row& match) {
  Row* seat = SeatOf(request.world, match, request.userId);
  Require(seat != nullptr, "このバトルには参加していません。");
  (*seat)["_real"] = true;
  return *seat;
}

// A battle gives each of the player's skills its full count again.
void RefillSkills(Request& request) {
  const Row* deck = UsedDeckOf(request.world, request.userId);
  if (!deck) return;
  for (Row& slot : request.world["user_deck_skills"].Where({{"user_deck_id", deck->Id()}})) {
    if (const Row* skill = request.world["skills"].Find(slot["skill_id"]))
      slot["usable_num"] = (*skill)["max_available_num"];
  }
}

void AnswerStatuses(Request& request, Row& match) {
  Row* enemy = EnemyMatchOf(request.world, match);
  request.answer["status"] = DescribeStatus(request.world, match);
  if (enemy) request.answer["enemy_status"] = DescribeStatus(request.world, *enemy);
  request.answer["sended_at"] = request.world.NextStamp();
}

// What the skill costs the player now; the match's reductions apply to every kind, and to magic and shoot again.
std::int64_t CostOf(const Row& match, const Row& skill) {
  auto reduce = [](std::int64_t cost, double rate) {
    return cost - static_cast<std::int64_t>(static_cast<float>(cost) * static_cast<float>(rate));
  };
  std::int64_t cost = reduce(skill["ap"].Int(), match["global_ap_reduce_rate"].Real());
  if (skill["kind"].Int() == 2) cost = reduce(cost, match["magic_ap_reduce_rate"].Real());
  if (skill["kind"].Int() == 5) cost = reduce(cost, match["shoot_ap_reduce_rate"].Real());
  return cost;
}

void Act(Request& request) {
  World& world = request.world;
  Row& match = MyMatch(request);
  Advance(world, match, world.Now());
  Row& seat = MySeat(request, match);
  const std::string kind = request.Field("kind");
  Row* log = nullptr;
  if (kind == "heart") {
    Require(!(IsFrontSeat(world, seat) && seat["hp"].Int() <= 0), "気絶中のため使用できません。");
    log = &InvokeHeart(world, match, seat, request.Int("heart_id"));
  } else if (kind == "subbreak") {
    Require(!(IsFrontSeat(world, seat) && seat["hp"].Int() <= 0), "気絶中のため使用できません。");
    log = &InvokeSubbreak(world, match, seat, request.Int("subbreak_id"));
  } else {
    KindNamed(kind);
    const Row& skill = world["skills"].At(request.Int("skill_id"));
    Row& slot = UsableDeckSkill(request.world, request.userId, skill, seat);
    Row& me = request.Me();
    const std::int64_t cost = CostOf(match, skill);
    Require(me["ap"].Int() >= cost, "AP不足のため使用できません。");
    log = &FireSkill(world, match, seat, skill);
    me["ap"] = me["ap"].Int() - cost;
    seat["total_used_ap"] = seat["total_used_ap"].Int() + cost;
    if (!IsUnlimited(skill)) slot["usable_num"] = slot["usable_num"].Int() - 1;
  }
  const Row shown = DescribeLog(*log);
  AnswerStatuses(request, match);
  request.answer["log"] = shown;
  PublishLogs(world, match, List{shown});
}

void Recover(Request& request, std::string_view column, bool isAvailable, int amount) {
  Require(isAvailable, "本日はすでに回復しています。");
  Row& me = request.Me();
  // Against a king the term's ceiling holds.
  const std::int64_t ceiling = king::ApCeiling(request.world, me);
  Require(me["ap"].Int() < ceiling, "APは現在MAXです。");
  me["ap"] = std::min(ceiling, me["ap"].Int() + amount);
  me[column] = request.world.Now();
  // Against a king whose AP the game counts back itself, a minute that it counts while the answer is on its way is
  // not in the answer's AP: the second at which the server took the request tells it so.
  request.answer["_beginning_of_request"] = request.world.Now();
}

// The guild's battle of the current slot has been called off.
bool IsCalledOff(World& world, const Value& guildId) {
  for (const Row& match : world["guild_battle_matches"].Where({{"guild_id", guildId}})) {
    const Row* battle = world["guild_battles"].Find(match["guild_battle_id"]);
    if (battle && (*battle)["cancelled"].Bool() && !(*battle)["totaled"].Bool() &&
        world.Now() < (*battle)["end_at"].Int() + (*battle)["loss_time"].Int()) {
      return true;
    }
  }
  return false;
}

}  // namespace

ROUTE("guild_battles/init") {
  Row* member = MembershipOf(world, request.userId);
  if (member && IsCalledOff(world, (*member)["guild_id"])) {
    answer["_cancel_guild_battle"] = true;
    return;
  }
  Row* match = member ? CurrentMatch(world, (*member)["guild_id"]) : nullptr;
  if (!match) return;
  Advance(world, *match, world.Now());
  Row& seat = MySeat(request, *match);
  // The first entry of the battle; a member of the line-up may have joined it from another device.
  const bool isFirst = !seat["_entered"].Bool();
  if (isFirst) {
    seat["_entered"] = true;
    if (seat["joined_at"].IsNull()) seat["joined_at"] = world.Now();
    RefillSkills(request);
  }
  if (king::KingOf(world, *match)) {
    king::AnswerInit(request, *match, isFirst);
    return;
  }
  Row* enemy = EnemyMatchOf(world, *match);
  Require(enemy != nullptr, "相手のギルドが決まっていません。");
  answer["enemy_guild_users"] = EnemyGuildUsersGrid(world, *enemy);
  answer["guild_battle"] = DescribeBattle(world, *match);
  answer["is_first"] = isFirst;
  answer["guild_battle_schedule_id"] = BattleOf(world, *match)["guild_battle_schedule_id"];
  answer["guild_stamp_ids"] = world["stamps"].All().Pluck("id");
  answer["remain_cheers"] = DescribeMemberLists(world, *match, request.userId)["remain_cheers"];
  // Stamped as the pushes are, so that one published before it, and come after it, is told from what it holds.
  answer["sended_at"] = world.NextStamp();
}

ROUTE("guild_battles/action") { Act(request); }

ROUTE("guild_battles/recover_ap_daily") {
  const Value last = request.Me()["last_recovered_daily_ap_at"];
  Recover(request, "last_recovered_daily_ap_at", last.IsNull() || last.Int() < world.Today(), kDailyRecovery);
}

ROUTE("guild_battles/recover_ap_battle") {
  Row& match = MyMatch(request);
  const Value last = request.Me()["last_recovered_battle_ap_at"];
  Recover(request, "last_recovered_battle_ap_at",
          last.IsNull() || last.Int() < BattleOf(world, match)["start_at"].Int(), kBattleRecovery);
}

namespace {

// The match whose line-ups the lists show: the running one, else the one to come, which the preparation lists.
Row& ListedMatch(Request& request) {
  World& world = request.world;
  Row* match = CurrentMatch(world, MyGuildMember(request)["guild_id"]);
  if (!match) {
    for (Row& candidate : world["guild_battle_matches"].Where({{"guild_id", MyGuildMember(request)["guild_id"]}})) {
      const Row* battle = world["guild_battles"].Find(candidate["guild_battle_id"]);
      if (battle && !(*battle)["totaled"].Bool() && !(*battle)["cancelled"].Bool()) match = &candidate;
    }
  }
  Require(match != nullptr, "召喚バトルは開催されていません。");
  return *match;
}

}  // namespace

ROUTE("guild_battles/users") { answer.Set(DescribeMemberLists(world, ListedMatch(request), request.userId)); }

// A cheer goes from the lists wherever they offer it, the preparation's before the battle included.
ROUTE("guild_battles/cheer") {
  Row& match = ListedMatch(request);
  const std::int64_t target = request.Int("user_id");
  Require(target != request.userId, "自分にはエールを送れません。");
  Row* seat = SeatOf(world, match, target);
  Require(seat != nullptr, "バトルに参加していないメンバーです。");
  const Row cheer{
      {"guild_battle_id", match["guild_battle_id"]}, {"user_id", request.userId}, {"target_user_id", target}};
  Require(world["guild_battle_cheers"].Count(cheer) == 0, "すでにエールを送りました。");
  Require(DescribeMemberLists(world, match, request.userId)["remain_cheers"].Int() > 0,
          "エールの残り回数がありません。");
  world["guild_battle_cheers"].Insert(cheer);
  // Each side's AP rises to the ceiling that its recoveries keep: against a king the term's, which may lie above the
  // player's own most (a cheer took 83 of 120 down to the 20 of his home).
  Row& me = request.Me();
  me["ap"] = std::min(king::ApCeiling(world, me), me["ap"].Int() + kCheerAp);
  const Row* mate = world["users"].Find(target);
  const std::int64_t mateCeiling = king::KingOf(world, match) && mate ? king::ApCeiling(world, *mate) : kMaxAp;
  (*seat)["ap"] = std::min<std::int64_t>(mateCeiling, (*seat)["ap"].Int() + kCheerAp);
  answer.Set(DescribeMemberLists(world, match, request.userId));
}

ROUTE("guild_battles/notify") {
  Row& match = MyMatch(request);
  Require(!match["_notified"].Bool(), "通知はすでに送られています。", kJoinNoticeAlreadySent);
  match["_notified"] = true;
}

namespace {

// The chat of a guild at battle reaches its members by push, whoever posted: once the post's answer is ready, or
// within a second for one that no request of this guild brought.
void PublishNewMessages(World& world, Row& match) {
  const Rows fresh = world["guild_messages"].Where({{"guild_id", match["guild_id"]}}).Filter([&](const Row& message) {
    return message.Id() > match["_last_published_message_id"].Int();
  });
  for (const Row& message : fresh.SortBy("id")) {
    PublishMessage(world, match["guild_id"], DescribeLog(message));
    match["_last_published_message_id"] = message.Id();
  }
}

// A battle publishes only what is posted while it runs.
void StartPublishingMessages(World& world, Row& match) {
  if (!match["_last_published_message_id"].IsNull()) return;
  std::int64_t last = 0;
  for (const Row& message : world["guild_messages"].Where({{"guild_id", match["guild_id"]}})) {
    last = std::max<std::int64_t>(last, message.Id());
  }
  match["_last_published_message_id"] = last;
}

}  // namespace

BEFORE_ANSWER {
  const Row* member = MembershipOf(world, user.Id());
  if (Row* match = member ? CurrentMatch(world, (*member)["guild_id"]) : nullptr) {
    StartPublishingMessages(world, *match);
    PublishNewMessages(world, *match);
  }
}

ON_TICK {
  for (Row& match : world["guild_battle_matches"].All()) {
    if (!IsRunning(world, match)) continue;
    Advance(world, match, world.Now());
    StartPublishingMessages(world, match);
    PublishNewMessages(world, match);
  }
}

namespace {

constexpr int kFrontKinds[] = {1, 1, 2, 2, 3, 3};
constexpr std::int64_t kCrowdActsPerTick = 2;
constexpr int kBackKinds[] = {4, 5, 5, 6, 6, 6};

// A member of the simulated crowd picks a kind that suits the line, then one of its skills.
const Row* ChooseSkill(World& world, const Row& seat) {
  const bool front = IsFrontSeat(world, seat);
  const std::int64_t pick = Draw(world, "guild battle skills", 0, 5);
  const int kind = front ? kFrontKinds[pick] : kBackKinds[pick];
  // The hero's own strike is the hero's: no member has it.
  const Rows skills = world["skills"].Where({{"kind", kind}}).Filter([&](const Row& skill) {
    return skill["marker"].Int() != 2 && skill["fire_status"].Int() != 2 &&
           !world["specials"].FindBy({{"skill_id", skill.Id()}});
  });
  if (skills.empty()) return nullptr;
  return &skills[Draw(world, "guild battle skills", 0, static_cast<std::int64_t>(skills.size()) - 1)].get();
}

// A mate short of AP heals it once in the battle, as a player may; after that he does what costs nothing.
const Row* AffordableSkill(World& world, const Row& match, Row& seat, const Row* skill) {
  if (!skill || seat["ap"].Int() >= CostOf(match, *skill)) return skill;
  if (!seat["_ap_healed"].Bool()) {
    seat["_ap_healed"] = true;
    seat["ap"] = std::min<std::int64_t>(kMaxAp, seat["ap"].Int() + kBattleRecovery);
    if (seat["ap"].Int() >= CostOf(match, *skill)) return skill;
  }
  const Rows free = world["skills"].Where({{"kind", (*skill)["kind"]}, {"marker", kMarkerDefault}});
  return free.empty() ? nullptr : &free.front().get();
}

// A mate of the world's who has played his part of the battle and put the game down (`_resting`) neither acts nor
// talks again in it.
bool IsAtTheGame(World& world, const Row& seat) { return IsPlayedByWorld(world, seat) && !seat["_resting"].Bool(); }

void ActForSomeone(World& world, Row& match) {
  Rows idle =
      SeatsOf(world, match).Filter([&](const Row& seat) { return IsAtTheGame(world, seat) && seat["hp"].Int() > 0; });
  if (idle.empty()) return;
  Row& seat = idle[Draw(world, "guild battle members", 0, static_cast<std::int64_t>(idle.size()) - 1)];
  List logs;
  const bool breaks = (match["heart_start_at"].IsNull() || match["_heart_finished"].Bool()) &&
                      !seat["_hearted"].Bool() && Draw(world, "guild battle breaks", 0, 40) == 0;
  if (breaks && !world["hearts"].All().empty()) {
    const Rows hearts = world["hearts"].All();
    const Row& heart = hearts[Draw(world, "guild battle breaks", 0, static_cast<std::int64_t>(hearts.size()) - 1)];
    logs.push_back(DescribeLog(InvokeHeart(world, match, seat, heart.Id())));
  } else if (const Row* skill = AffordableSkill(world, match, seat, ChooseSkill(world, seat))) {
    logs.push_back(DescribeLog(FireSkill(world, match, seat, *skill)));
    // A mate pays what the player would: the match's reductions hold for everyone.
    const std::int64_t cost = CostOf(match, *skill);
    seat["ap"] = seat["ap"].Int() - cost;
    seat["total_used_ap"] = seat["total_used_ap"].Int() + cost;
  }
  if (!logs.empty()) PublishLogs(world, match, logs);
}

constexpr const char* kCheers[] = {"攻撃つなぎます！",       "回復まかせて！",   "ドラブレ準備中です",
                                   "あと少し、がんばろう！", "コンボ続けよう！", "応援いきます！"};

}  // namespace

// A mate says something in the chat now and then while the battle runs.
ACTOR("guild battle chat", 45) {
  for (Row& match : world["guild_battle_matches"].All()) {
    if (!IsFighting(world, match)) continue;
    Rows mates = SeatsOf(world, match).Filter([&](const Row& seat) { return IsAtTheGame(world, seat); });
    if (mates.empty()) continue;
    const Row& mate = mates[Draw(world, "guild battle chat", 0, static_cast<std::int64_t>(mates.size()) - 1)];
    const std::int64_t line = Draw(world, "guild battle chat", 0, std::size(kCheers) - 1);
    StartPublishingMessages(world, match);
    world["guild_messages"].Insert({{"guild_id", match["guild_id"]},
                                    {"user_id", mate["user_id"]},
                                    {"text", WrittenByAnother(world, kCheers[line])},
                                    {"stamp_id", 0},
                                    {"created_at", at}});
    PublishNewMessages(world, match);
  }
}

// Both guilds of every running battle, its loss time included: two or three of each side's members act every few
// seconds, as a guild of nine whose players each act every half minute or so, so that one player, however quick,
// deals a share of the guild's damage and not most of it.
ACTOR("guild battle members", 6) {
  for (Row& match : world["guild_battle_matches"].All()) {
    if (!IsRunning(world, match) || king::KingOf(world, match)) continue;
    Advance(world, match, at);
    const std::int64_t acting = kCrowdActsPerTick + Draw(world, "guild battle sides", 0, 1);
    for (std::int64_t one = 0; one < acting; ++one) ActForSomeone(world, match);
  }
}

}  // namespace olvane::server
