// The player's actions in a battle against a king dragon: skills, dragon breaks and the hero. The king and the
// guild's other members go on by themselves on the clock.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "server/players.h"
#include "server/route.h"

namespace olvane::server {
namespace {

Row& MyKingMatch(Request& request) {
  Row* member = MembershipOf(request.world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  Row* match = king::KingMatchOf(request.world, (*member)["guild_id"]);
  Require(match != nullptr, "竜王戦は開催されていません。");
  Require(battle::IsFighting(request.world, *match), "竜王戦は終了しました。");
  return *match;
}

Row& MySeat(Request& request, Row& match) {
  Row* seat = battle::SeatOf(request.world, match, request.userId);
  Require(seat != nullptr, "このバトルには参加していません。");
  (*seat)["_real"] = true;
  return *seat;
}

void RequireStanding(World& world, const Row& seat) {
  Require(!(battle::IsFrontSeat(world, seat) && seat["hp"].Int() <= 0), "気絶中のため使用できません。");
}

}  // namespace

ROUTE("guild_battles/action_king") {
  Row& match = MyKingMatch(request);
  king::Advance(world, match, world.Now());
  Row& seat = MySeat(request, match);
  List told = king::RecoverAp(world, match, seat, request.Me());
  const std::string kind = request.Field("kind");
  Row* log = nullptr;
  if (kind == "heart") {
    RequireStanding(world, seat);
    log = &king::InvokeHeart(world, match, seat, request.Int("heart_id"));
  } else if (kind == "subbreak") {
    RequireStanding(world, seat);
    log = &battle::InvokeSubbreak(world, match, seat, request.Int("subbreak_id"));
  } else if (kind == "special") {
    // A fainted player calls no hero, as the game tells him before it asks.
    RequireStanding(world, seat);
    log = &king::CallHero(world, match, seat);
  } else {
    battle::KindNamed(kind);
    const int phase = king::PhaseNamed(request.Field("phase"));
    Require(phase >= 0, "フェーズが正しくありません。");
    const Row* skill = world["skills"].Find(request.Int("skill_id"));
    Require(skill != nullptr, "このスキルは使えません。");
    Require((*skill)["fire_status"].Int() != 1 || seat["hp"].Int() > 0 || !battle::IsFrontSeat(world, seat),
            "気絶中のため使用できません。");
    // A skill chosen against a phase of the second king that has ended since is refused and costs nothing: the
    // player chooses again against what the king does now.
    Require(!king::IsPhaseOver(*king::KingOf(world, match), *skill, phase),
            "竜王の様子が変わったため、スキルは使われませんでした。\nAPと回数は減っていません。");
    Row& slot = battle::UsableDeckSkill(request.world, request.userId, *skill, seat);
    Row& me = request.Me();
    const std::int64_t cost = king::CostOf(world, match, seat, *skill);
    Require(me["ap"].Int() >= cost, "AP不足のため使用できません。");
    // Each skill used while the hero's gift lasts is one of its uses, as its count tells the player: one that costs
    // nothing anyway too, where the spell of no cost left 「あと2回」 standing under two casts.
    const bool usesGift = seat["_free_skill_count"].Int() > 0;
    log = &king::Strike(world, match, seat, *skill, phase);
    me["ap"] = me["ap"].Int() - cost;
    if (usesGift) seat["_free_skill_count"] = seat["_free_skill_count"].Int() - 1;
    if (!battle::IsUnlimited(*skill)) slot["usable_num"] = slot["usable_num"].Int() - 1;
  }
  const Row shown = battle::DescribeLog(*log);
  answer["log"] = shown;
  answer["status"] = king::DescribeKingStatus(world, match);
  answer["enemy_king"] = king::DescribeKing(world, *king::KingOf(world, match));
  answer["sended_at"] = world.NextStamp();
  // The second at which the server took the request: a minute of AP that the game counts after it is not in the
  // answer's AP.
  answer["_beginning_of_request"] = world.Now();
  told.push_back(shown);
  king::Publish(world, match, told);
}

// The member lists of the king term, also before the battle: the line-up of the match to come.
ROUTE("guild_battles/ally") {
  Row* member = MembershipOf(world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  Row* match = battle::CurrentMatch(world, (*member)["guild_id"]);
  for (Row& candidate : world["guild_battle_matches"].Where({{"guild_id", (*member)["guild_id"]}})) {
    const Row* battle = world["guild_battles"].Find(candidate["guild_battle_id"]);
    if (!match && battle && !(*battle)["totaled"].Bool() && !(*battle)["cancelled"].Bool()) match = &candidate;
  }
  Require(match != nullptr, "竜王戦は開催されていません。");
  answer.Set(battle::DescribeMemberLists(world, *match, request.userId));
  // The AP of the answer holds the minutes that came back until now; one that the game counts after it does not.
  answer["_beginning_of_request"] = world.Now();
}

namespace {

// The requests of the battle's own windows, some of which other screens send too: they leave the player where he was.
// Any other request is that of another screen, which the player's game has gone to.
constexpr std::string_view kRequestsOfTheBattle[] = {"guild_battles/init",
                                                     "guild_battles/action_king",
                                                     "guild_battles/recover_ap_daily",
                                                     "guild_battles/ally",
                                                     "guild_battles/recover_ap_battle",
                                                     "guild_battles/users",
                                                     "guild_battles/cheer",
                                                     "guild_battles/notify",
                                                     "my_guilds/message",
                                                     "my_guilds/guild_messages"};

Row* RunningKingMatchOf(World& world, const Value& userId) {
  const Row* member = MembershipOf(world, userId);
  Row* match = member ? king::KingMatchOf(world, (*member)["guild_id"]) : nullptr;
  return match && battle::IsFighting(world, *match) ? match : nullptr;
}

// The AP that comes back to the player by itself, which the server gives him as it tells him of it: on the minute,
// with its rows on the guild's channel, while his game is in the battle, which counts them as they come; otherwise
// with the next answer that he is sent, on whatever page, so that no page shows less than the world holds while no
// request is on its way.
void GiveBackTheKingsAp(World& world, Row& match, Row& seat) {
  if (battle::IsPlayedByWorld(world, seat) || battle::HasLeft(world, seat)) return;
  const List told = king::RecoverAp(world, match, seat, world["users"].At(seat["user_id"]));
  if (seat["_in_the_battle"].Bool() && !told.empty()) king::Publish(world, match, told);
}

}  // namespace

// The battle's page listens to the guild's channel from its opening, and polls again after every push.
ON_POLL {
  for (const Row& kingRow : world["guild_battle_kings"].All()) {
    Row* match = world["guild_battle_matches"].Find(kingRow["guild_battle_match_id"]);
    if (!match || !battle::IsFighting(world, *match) ||
        world["guilds"].At((*match)["guild_id"])["secret"].Text() != channel)
      continue;
    for (Row& seat : battle::SeatsOf(world, *match)) {
      if (!battle::IsPlayedByWorld(world, seat) && !seat["_in_the_battle"].Bool()) seat["_in_the_battle"] = true;
    }
  }
}

BEFORE_ANSWER {
  Row* match = RunningKingMatchOf(world, user.Id());
  Row* seat = match ? battle::SeatOf(world, *match, user.Id()) : nullptr;
  if (!seat) return;
  if ((*seat)["_in_the_battle"].Bool() &&
      std::ranges::find(kRequestsOfTheBattle, path) == std::end(kRequestsOfTheBattle)) {
    (*seat)["_in_the_battle"] = false;
  }
  GiveBackTheKingsAp(world, *match, *seat);
}

// A game that opens a web page has left the battle's page, which no longer counts its minutes: they wait for the
// next answer, as on any other page.
ON_PAGE {
  Row* match = RunningKingMatchOf(world, user.Id());
  if (Row* seat = match ? battle::SeatOf(world, *match, user.Id()) : nullptr) (*seat)["_in_the_battle"] = false;
}

ON_TICK {
  for (const Row& kingRow : world["guild_battle_kings"].All()) {
    Row* match = world["guild_battle_matches"].Find(kingRow["guild_battle_match_id"]);
    if (!match || !battle::IsFighting(world, *match)) continue;
    for (Row& seat : battle::SeatsOf(world, *match)) {
      if (seat["_in_the_battle"].Bool()) GiveBackTheKingsAp(world, *match, seat);
    }
    king::Advance(world, *match, world.Now());
  }
}

}  // namespace olvane::server
