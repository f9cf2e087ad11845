// The king dragons strike back on the clock: the first king at any time, the second only once its barrier has
// fallen. A claw (attack A) rakes one member of the front line; a breath (attack B) burns the whole line.

#include <fmt/format.h>

#include <algorithm>

#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "server/population.h"

namespace olvane::server::king {
namespace {

constexpr int kKindOther = 999;
constexpr int kCommandAttackA = 20;
constexpr int kCommandAttackB = 21;
constexpr char kActor[] = "king attacks";

std::string Comma(std::int64_t number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

bool CanStrike(const Row& king) {
  return king["king_id"].Int() != kAtlas || king["battle_phase"].Int() == kPhaseDefeat;
}

// Takes a share of the member's HP; a member who drops to nothing is stunned.
std::int64_t Wound(Row& seat, Time at, int percent) {
  const std::int64_t hit = std::max<std::int64_t>(1, seat["max_hp"].Int() * percent / 100);
  const std::int64_t taken = std::min(hit, seat["hp"].Int());
  seat["hp"] = seat["hp"].Int() - taken;
  if (seat["hp"].Int() == 0) seat["stun_at"] = at;
  return taken;
}

Row& StrikeBack(World& world, Row& match, Row& king, bool breath, Time at) {
  Rows front = battle::SeatsOf(world, match).Filter([&world](const Row& seat) {
    return battle::IsFrontSeat(world, seat) && seat["hp"].Int() > 0;
  });
  if (!breath && !front.empty()) {
    const std::int64_t pick = Draw(world, kActor, 0, static_cast<std::int64_t>(front.size()) - 1);
    front = front.Slice(pick, 1);
  }
  Row damages;
  List defeated;
  std::string fainted;
  std::int64_t total = 0;
  for (Row& seat : front) {
    const std::int64_t taken = Wound(seat, at, breath ? 25 : 40);
    damages[seat["guild_user_id"].Text()] = taken;
    total += taken;
    if (seat["hp"].Int() > 0) continue;
    defeated.push_back(seat["guild_user_id"]);
    fainted += battle::FaintedLine(world, seat);
  }
  const Row* master = world["kings"].Find(king["king_id"]);
  const std::string name = master ? (*master)["label"].Text() : std::string("竜王");
  const int command = breath ? kCommandAttackB : kCommandAttackA;
  const Row* named = world["king_skills"].FindBy({{"king_id", king["king_id"]}, {"command_kind", command}});
  const Row* skill = named ? world["skills"].Find((*named)["skill_id"]) : nullptr;
  const std::string strike = skill ? (*skill)["label"].Text() : std::string(breath ? "ブレス" : "爪撃");
  // Under the damage, who it knocked out, a line each.
  std::string text = fmt::format("{}の{}！ 前衛に合計{}のダメージ！\n{}", name, strike, Comma(total), fainted);
  text.pop_back();
  // The king's own dragon names and pictures the row. The row belongs to no guild: it is the enemy's, so the
  // players' side raises no balloon for the king's skill.
  Row log = AgainstKing(battle::NewLog(match, 0, master ? (*master)["beast_id"] : Value(), kKindOther, at), king);
  log.Set({{"guild_id", nullptr},
           {"king_commands", command},
           {"skill_id", skill ? Value(skill->Id()) : Value()},
           {"damages", damages},
           {"defeated", defeated},
           {"short_text", fmt::format("{}の{}！", name, strike)},
           {"text", text}});
  return world["guild_battle_logs"].Insert(std::move(log));
}

}  // namespace
}  // namespace olvane::server::king

namespace {

using namespace olvane::server;

ACTOR("king attacks", 45) {
  for (Row& match : king::FightingMatches(world, at)) {
    Row* king = king::KingOf(world, match);
    if (!king || !king::CanStrike(*king)) continue;
    const bool breath = Draw(world, "king attack kinds", 0, 2) == 0;
    const Row& log = king::StrikeBack(world, match, *king, breath, at);
    king::Publish(world, match, List{battle::DescribeLog(log)});
  }
}

}  // namespace
