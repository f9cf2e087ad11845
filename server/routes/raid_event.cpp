// The raid event's battles: summoning a boss with the four orbs, joining, attacking, calling for help and the result.

#include <algorithm>
#include <array>

#include "server/players.h"
#include "server/raid.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr Time kRescueInterval = 5 * kMinute;
// Each decimal digit is a switch that CanSee reads: hundreds for everybody, tens for followers,
// ones for the guild. A new battle starts with 0, which calls nobody.
constexpr std::array kRescueTypes{0, 1, 10, 11, 100, 101, 110, 111};
// Has to keep the order of kRaidOrbColumns, since summoning pairs the two by index.
const std::array<std::string_view, 4> kOrbCosts{"use_raid_orb_red", "use_raid_orb_yellow", "use_raid_orb_green",
                                                "use_raid_orb_blue"};

Row& RequireBattle(World& world, const Request& request) {
  Row* battle = world["user_raid_boss_battles"].Find(request.Int("raid_battle_id"));
  Require(battle != nullptr, "バトルが見つかりません。");
  return *battle;
}

// A player has one undefeated battle at most, because summoning refuses while this finds one.
Row* RunningBattleOf(World& world, Id userId) {
  return world["user_raid_boss_battles"].FindBy({{"user_id", userId}, {"defeated", false}});
}

// The deck that the player brings must be theirs.
void RequireParty(const Request& request) {
  for (const std::int64_t id : request.Ints("user_card_ids")) request.Mine("user_cards", id);
  for (const std::int64_t id : request.Ints("user_beast_ids")) request.Mine("user_beasts", id);
  for (const std::int64_t id : request.Ints("sub_user_beast_ids")) request.Mine("user_beasts", id);
}

// Gives the rare boss, kind 2, only if the guild's raid row announces one. When the event has no
// such boss, the draw falls back to the ordinary ones.
const Row& DrawBoss(World& world, const Row& event, Row* guildRaid) {
  if (guildRaid && (*guildRaid)["appearing_rare_raid"].Bool()) {
    if (const Row* rare = world["raid_bosses"].FindBy({{"raid_event_id", event.Id()}, {"kind", 2}})) return *rare;
  }
  const Rows bosses = world["raid_bosses"].Where({{"raid_event_id", event.Id()}, {"kind", 1}});
  Require(!bosses.empty(), "ボスがいません。");
  return world.PickWeighted(bosses, "rate_up_weight");
}

// Tells whether the owner's call reaches this player. Type 100 reaches everybody, 11 guild mates
// and followers of the owner, 1 guild mates alone. Type 0 fails all three tests.
bool CanSee(World& world, const Row& battle, Id userId) {
  const int type = static_cast<int>(battle["rescue_type"].Int());
  const Value owner = battle["user_id"];
  if (type / 100 % 10 != 0) return true;
  const Row* mine = MembershipOf(world, userId);
  const Row* theirs = MembershipOf(world, owner);
  // Both memberships must exist before they are compared, so two players without a guild do not
  // count as mates.
  if (type % 10 != 0 && mine && theirs && (*mine)["guild_id"] == (*theirs)["guild_id"]) return true;
  return type / 10 % 10 != 0 && Follows(world, userId, owner);
}

Row DescribeCall(World& world, const Row& battle, Id userId) {
  const Row& owner = world["users"].At(battle["user_id"]);
  const Row* mine = MembershipOf(world, userId);
  const Row* theirs = MembershipOf(world, owner.Id());
  const Row* member = MemberOf(world, battle, userId);
  // A player who has not joined gets an attack count of 0.
  return DescribeRaidBattle(world, battle)
      .With({{"owner_leader_card_id", owner["leader_card_id"]},
             {"owner_label", owner["label"]},
             {"has_guild_user", mine && theirs && (*mine)["guild_id"] == (*theirs)["guild_id"]},
             {"has_follower_user", Follows(world, userId, owner.Id())},
             {"defeated_at", battle["_defeated_at"]},
             {"me", Row{{"default_attack_count", member ? (*member)["default_attack_count"].Int() : 0}}}});
}

}  // namespace

ROUTE("raid_event/summon") {
  const Row& event = RequireRaidEvent(world);
  RequireParty(request);
  Require(!RunningBattleOf(world, request.userId), "召喚中のボスがいます。");
  Row& userRaid = UserRaidOf(world, request.userId, event);
  // All four colors are checked before any orb is taken, so a lack of the last one costs nothing.
  for (std::size_t color = 0; color < kRaidOrbColumns.size(); ++color) {
    Require(userRaid[kRaidOrbColumns[color]].Int() >= event[kOrbCosts[color]].Int(), "召喚石が足りません。");
  }
  Row* guildRaid = nullptr;
  if (const Row* membership = MembershipOf(world, request.userId)) {
    guildRaid = world["guild_raids"].FindBy({{"_guild_id", (*membership)["guild_id"]}});
  }
  // Can still refuse for want of a boss, so it too comes before the orbs are spent.
  const Row& boss = DrawBoss(world, event, guildRaid);
  for (std::size_t color = 0; color < kRaidOrbColumns.size(); ++color) {
    userRaid[kRaidOrbColumns[color]] = userRaid[kRaidOrbColumns[color]].Int() - event[kOrbCosts[color]].Int();
  }
  userRaid["summon_count"] = userRaid["summon_count"].Int() + 1;
  // The level is the player's count of summons in this event, this one included.
  const std::int64_t level = userRaid["summon_count"].Int();
  // The first summon has just the base hp. With a base of 1000 and a factor of 150.5, level 3 has
  // 1000 + 301 = 1301.
  const std::int64_t hp = boss["hp_up_base"].Int() +
                          static_cast<std::int64_t>(boss["hp_up_factor"].Real() * static_cast<double>(level - 1));
  const bool isRare = boss["kind"].Int() == 2;
  // The pointer is set here, since DrawBoss returns kind 2 only for a guild raid that is there.
  // Clearing the flag uses up the announcement, so the guild's next summon draws an ordinary boss.
  if (isRare) guildRaid->Set({{"appearing_rare_raid", false}, {"rare_raid_summoned_user_id", request.userId}});
  Row& battle = world["user_raid_boss_battles"].Insert({{"user_id", request.userId},
                                                        {"raid_boss_id", boss.Id()},
                                                        {"hp", hp},
                                                        {"max_hp", hp},
                                                        {"level", level},
                                                        {"combo", 0},
                                                        {"rescue_type", 0},
                                                        {"rare", isRare},
                                                        {"rare_rate_up_reserved", false},
                                                        {"defeated", false},
                                                        {"attend_count", 0},
                                                        {"_secret", world.RandomToken()},
                                                        {"_created_at", world.Now()}});
  // The owner becomes a member like any other; attacking and the result both ask for that row.
  JoinBattle(world, battle, request.userId)["_player"] = true;
  answer.Set(BattleAnswer(world, battle, request.userId));
}

ROUTE("raid_event/entry") {
  const Row& event = RequireRaidEvent(world);
  RequireParty(request);
  Row& battle = RequireBattle(world, request);
  const bool isOwner = battle["user_id"] == request.userId;
  // These checks are for newcomers only. The owner and those who have already joined may come back
  // at any time, even after the boss has fallen or the battle is full.
  if (!isOwner && !MemberOf(world, battle, request.userId)) {
    Require(!battle["defeated"].Bool(), "このボスはすでに討伐されました。");
    Require(CanSee(world, battle, request.userId), "このバトルには参加できません。");
    Require(AttendCount(world, battle) < event["rescue_max_join_count"].Int(), "参加人数が上限に達しています。");
  }
  JoinBattle(world, battle, request.userId)["_player"] = true;
  answer.Set(BattleAnswer(world, battle, request.userId));
}

ROUTE("raid_event/attack") {
  const Row& event = RequireRaidEvent(world);
  Row& battle = RequireBattle(world, request);
  Row* member = MemberOf(world, battle, request.userId);
  Require(member != nullptr, "このバトルに参加していません。");
  // Anything but 2 reads as a normal attack here, and the next line refuses what is neither 1 nor
  // 2 before the kind is used.
  const RaidAttack kind = request.Int("attack_skill") == 2 ? RaidAttack::Full : RaidAttack::Normal;
  Require(request.Int("attack_skill") == 1 || request.Int("attack_skill") == 2, "攻撃の種類が正しくありません。");
  // Stands before the RP and the powder are touched, so a late attack costs nothing.
  if (battle["defeated"].Bool() || battle["hp"].Int() <= 0) {
    // The boss fell before this attack arrived: no log, the battle as it stands.
    answer.Set(BattleAnswer(world, battle, request.userId));
    return;
  }
  // A member has one full attack in a battle.
  Require(kind == RaidAttack::Normal || (*member)["full_attack_at"].IsNull(), "全力攻撃はすでに使いました。");
  const std::int64_t powder = request.Int("use_powder_count");
  Require(powder >= 0 && powder <= AmountOf(world, request.userId, item::kPotion), "スライムパウダーが足りません。");
  Row& userRaid = UserRaidOf(world, request.userId, event);
  const std::int64_t cost = RaidAttackRp(world, event, battle, *member, kind);
  const std::int64_t rpBefore = RaidRpNow(world, userRaid, event);
  // Powder does not lift RP above the maximum: at 8 of 10, three powders worth 2 each end at 10.
  const std::int64_t rp = std::min(userRaid["max_rp"].Int(), rpBefore + powder * event["rp_recover_by_powder"].Int());
  // Tested with the powder counted in but not yet taken, so an attack that is still too dear
  // leaves the powder alone.
  Require(rp >= cost, "RPが足りません。");
  if (powder > 0) SpendItem(world, request.userId, item::kPotion, powder);
  // The time gathered towards the next RP is kept.
  const std::int64_t interval = std::max<std::int64_t>(1, event["rp_recover_interval"].Int());
  // The remainder after whole intervals, which are already part of rpBefore. With an interval of
  // 300 and 700 gone by, 100 are kept and the new stamp is set 100 back. A full bar, or one never
  // stamped, gathers nothing. The least interval of 1 prevents a division by zero.
  const std::int64_t gathered =
      rpBefore >= userRaid["max_rp"].Int() || userRaid["rp_updated_at"].IsNull()
          ? 0
          : std::max<std::int64_t>(0, world.Now() - userRaid["rp_updated_at"].Int()) % interval;
  userRaid["rp"] = rp - cost;
  userRaid["rp_updated_at"] = world.Now() - gathered;
  // Must come before the answer is built, so that it shows the battle after the blow.
  const Row& log = DealRaidAttack(world, battle, *member, kind, cost);
  answer.Set(BattleAnswer(world, battle, request.userId));
  answer["log"] = [&] {
    // The player's name and icon are added to a copy, which leaves the stored log as it is.
    Row described = log;
    const Row& user = world["users"].At(request.userId);
    return described.With({{"user_label", user["label"]}, {"leader_card_id", user["leader_card_id"]}});
  }();
}

// A defeated battle's rewards are paid the first time its member looks.
ROUTE("raid_event/result") {
  Row& battle = RequireBattle(world, request);
  Row* member = MemberOf(world, battle, request.userId);
  Require(member != nullptr, "このバトルに参加していません。");
  answer.Set(BattleAnswer(world, battle, request.userId));
  List rewards;
  for (const Row& reward : world["raid_battle_rewards"].Where({{"member_id", member->Id()}})) {
    rewards.push_back(reward.Only({"item_id", "card_id", "beast_id", "amount", "rarity"}));
    // Lists the rewards on every look but grants them only while the member is unpaid. The mark is
    // set after the loop, because setting it inside would stop the payment after the first reward.
    if (!(*member)["_paid"].Bool()) Grant(world, request.userId, reward);
  }
  // Looking at a battle that still runs does not use up the payment.
  if (battle["defeated"].Bool()) (*member)["_paid"] = true;
  answer["battle_rewards"] = rewards;
}

ROUTE("raid_event/rescue_request") {
  RequireRaidEvent(world);
  Row& battle = RequireBattle(world, request);
  Require(battle["user_id"] == request.userId, "自分のボスにだけ救援を頼めます。");
  Require(!battle["defeated"].Bool(), "このボスはすでに討伐されました。");
  const std::int64_t type = request.Int("rescue_type");
  // Type 0 is in the list as the state of a battle without a call, so it has to be ruled out here.
  Require(type != 0 && std::ranges::find(kRescueTypes, type) != kRescueTypes.end(), "救援先を選んでください。");
  const Row* member = MemberOf(world, battle, request.userId);
  // The owner must have struck at least once before calling for help.
  Require(member && (*member)["combo_count"].Int() >= 1, "一度攻撃してから救援を頼めます。");
  // The first call passes because no time is stored yet; later ones must be five minutes apart.
  Require(battle["_last_rescue_at"].IsNull() || world.Now() - battle["_last_rescue_at"].Int() >= kRescueInterval,
          "救援依頼はしばらくしてから送れます。");
  battle["rescue_type"] = type;
  battle["_last_rescue_at"] = world.Now();
  request.Say("救援依頼を送りました。");
}

ROUTE("raid_event/rescue_list") {
  RequireRaidEvent(world);
  List joined;
  List calling;
  for (const Row& battle : world["user_raid_boss_battles"].Where({{"defeated", false}})) {
    if (battle["user_id"] == request.userId) continue;
    // Battles the player has joined go to their own list, whether or not their call would reach
    // this player. The player's own battle is in neither.
    if (MemberOf(world, battle, request.userId)) {
      joined.push_back(DescribeCall(world, battle, request.userId));
    } else if (battle["rescue_type"].Int() != 0 && CanSee(world, battle, request.userId)) {
      calling.push_back(DescribeCall(world, battle, request.userId));
    }
  }
  answer["joined_battles"] = joined;
  answer["rescue_battles"] = calling;
}

ROUTE("raid_event/defeated_list") {
  List defeated;
  // Ordered by the time of defeat, latest first. Unlike the rescue list, it also holds the
  // player's own battles.
  for (const Row& battle :
       world["user_raid_boss_battles"].Where({{"defeated", true}}).SortByDescending("_defeated_at")) {
    if (MemberOf(world, battle, request.userId)) defeated.push_back(DescribeCall(world, battle, request.userId));
  }
  answer["defeated_battles"] = defeated;
}

// The horn starts the item fever for the whole guild.
ROUTE("raid_event/use_fever_item") {
  const Row& event = RequireRaidEvent(world);
  const Row* membership = MembershipOf(world, request.userId);
  Require(membership != nullptr, "ギルドに所属していないと使えません。");
  Require(AmountOf(world, request.userId, item::kRaidFever) >= 1, "熱狂の角笛を持っていません。");
  // A guild without a raid row gets one here, with no fever time yet.
  Row& guildRaid = world["guild_raids"].FindOrInsert({{"_guild_id", (*membership)["guild_id"]}});
  // The fever ends exactly at its length: one of 30 minutes begun at 12:00 blocks another horn
  // until 12:30.
  const bool isRunning = !guildRaid["fever_used_at"].IsNull() &&
                         world.Now() < guildRaid["fever_used_at"].Int() + event["special_minutes"].Int() * kMinute;
  Require(!isRunning, "フィーバー中です。");
  // Spent only after the check for a running fever, so a second horn blown too early is not lost.
  SpendItem(world, request.userId, item::kRaidFever, 1);
  guildRaid.Set({{"fever_used_at", world.Now()}, {"fever_used_user_id", request.userId}});
  answer["guild_raid"] = guildRaid;
}

}  // namespace olvane::server
