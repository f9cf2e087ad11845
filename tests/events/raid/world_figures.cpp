#include "tests/support/world_figures.h"

#include "engine/scene/world.h"
#include "events/raid/battle/raid_battle_displays.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/raid_event_support_completion_detail_popup.h"
#include "events/raid/battle/raid_event_support_completion_list_item.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "server/players.h"
#include "server/raid.h"
#include "server/rewards.h"
#include "tests/support/price_watch.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// The boss's HP runs down to a new value, and its trail follows in a second.
constexpr double HP_LAG = 1.3;

// The battle that the page shows, as the server keeps it.
server::Row* ShownBattle(const Seen& seen) {
  const Ref<RaidEventBattleCtrl> page = seen.Row<RaidEventBattleCtrl>();
  return page && page->Battle() ? seen.world["user_raid_boss_battles"].Find(page->Battle()->Id) : nullptr;
}

std::optional<std::int64_t> Column(server::Row* battle, const char* column) {
  return battle ? std::optional((*battle)[column].Int()) : std::nullopt;
}

// The RP that the player has now, with what has come back since it was last spent, and the most it comes to.
std::optional<std::int64_t> Rp(const Seen& seen, bool most) {
  const server::Row* event = server::RunningRaidEvent(seen.world);
  if (!event) return std::nullopt;
  const server::Row* raid = seen.world["user_raids"].FindBy({{"user_id", seen.me}, {"raid_event_id", event->Id()}});
  if (!raid || (*raid)["max_rp"].IsNull()) return std::nullopt;
  return most ? (*raid)["max_rp"].Int() : server::RaidRpNow(seen.world, *raid, *event);
}

// The RP labels read the records again each second.
constexpr double RP_LAG = 1.2;

// A call for help as the server keeps its battle.
server::Row* CalledBattle(const Seen& seen) {
  const Ref<RaidEventSupportRequestListItem> row = seen.Row<RaidEventSupportRequestListItem>();
  return row && row->BattleId() != 0 ? seen.world["user_raid_boss_battles"].Find(row->BattleId()) : nullptr;
}

// The member of the battle that a row of the damage ranking shows.
const server::Row* RankedMember(const Seen& seen) {
  const server::Row* battle = ShownBattle(seen);
  const Ref<RaidEventBattleMvpItem> row = seen.Row<RaidEventBattleMvpItem>();
  if (!battle || !row || row->UserId() == 0) return nullptr;
  return seen.world["raid_battle_members"].FindBy(
      {{"user_raid_boss_battle_id", battle->Id()}, {"user_id", row->UserId()}});
}

// The place of a row's member by the damage dealt in the battle; none for a member level with another, whose order
// the ranking may give either way.
std::optional<std::int64_t> PlaceByDamage(const Seen& seen) {
  const server::Row* member = RankedMember(seen);
  if (!member) return std::nullopt;
  std::int64_t place = 1;
  for (const server::Row& other :
       seen.world["raid_battle_members"].Where({{"user_raid_boss_battle_id", (*member)["user_raid_boss_battle_id"]}})) {
    if (other.Id() == member->Id()) continue;
    if (other["given_damage"].Int() == (*member)["given_damage"].Int()) return std::nullopt;
    if (other["given_damage"].Int() > (*member)["given_damage"].Int()) ++place;
  }
  return place;
}

// The result's figures count up from 0 in half a second.
constexpr double COUNT_UP_LAG = 0.8;

// A member of the battle whose result the page shows: the player, or the participant of a row of the supporters.
std::optional<std::int64_t> OfTheResult(const Seen& seen, const char* column, bool ofTheRow) {
  const Ref<RaidEventBattleCtrl> page = World::FindComponent<RaidEventBattleCtrl>();
  if (!page || !page->Battle()) return std::nullopt;
  std::int64_t userId = seen.me;
  if (ofTheRow) {
    const Ref<RaidBattleResultSupportUserItemCtrl> row = seen.Row<RaidBattleResultSupportUserItemCtrl>();
    if (!row || row->UserId() == 0) return std::nullopt;
    userId = row->UserId();
  }
  const server::Row* member =
      seen.world["raid_battle_members"].FindBy({{"user_raid_boss_battle_id", page->Battle()->Id}, {"user_id", userId}});
  return member ? std::optional((*member)[column].Int()) : std::nullopt;
}

// The player's share of the rescued battle that a detail shows, which ended as it fell.
std::optional<std::int64_t> OfTheRescued(const Seen& seen, const char* column) {
  const Ref<RaidEventSupportCompletionDetailPopup> popup = seen.Row<RaidEventSupportCompletionDetailPopup>();
  if (!popup || popup->BattleId() == 0) return std::nullopt;
  const server::Row* member =
      seen.world["raid_battle_members"].FindBy({{"user_raid_boss_battle_id", popup->BattleId()}, {"user_id", seen.me}});
  return member ? std::optional((*member)[column].Int()) : std::nullopt;
}

// Whether the MVP of the rescued battle that a detail shows, who dealt it the most, came as a rookie; none where two
// dealt it alike, whose order the detail may give either way.
std::optional<std::int64_t> MvpIsRookie(const Seen& seen) {
  const Ref<RaidEventSupportCompletionDetailPopup> popup = seen.Row<RaidEventSupportCompletionDetailPopup>();
  if (!popup || popup->BattleId() == 0) return std::nullopt;
  const server::Row* mvp = nullptr;
  bool isTied = false;
  for (const server::Row& member :
       seen.world["raid_battle_members"].Where({{"user_raid_boss_battle_id", popup->BattleId()}})) {
    if (mvp && member["given_damage"].Int() == (*mvp)["given_damage"].Int()) isTied = true;
    if (!mvp || member["given_damage"].Int() > (*mvp)["given_damage"].Int()) mvp = &member, isTied = false;
  }
  const server::Row* user = mvp && !isTied ? seen.world["users"].Find((*mvp)["user_id"]) : nullptr;
  return user ? std::optional<std::int64_t>((*user)["is_rookie"].Bool()) : std::nullopt;
}

// A rung of a reward ladder that the result shows, from the world's own ladder: the one that this battle's gain
// reached, or else the next one, and what is still missing to it.
struct Rung {
  std::int64_t point = 0;
  bool isReached = false;
  std::int64_t missing = 0;
  // The rung's reward, and whether the world sent it to the player as the boss fell.
  bool isPaid = false;
};

// A present of the reward that the world sent the player as the battle ended.
bool IsPaid(const Seen& seen, const server::Row& reward, const server::Row& battle) {
  for (const server::Row& present : seen.world["presents"].Where({{"user_id", seen.me}})) {
    if (present["created_at"] == battle["_defeated_at"] && present["item_id"] == reward["item_id"] &&
        present["card_id"] == reward["card_id"]) {
      return true;
    }
  }
  return false;
}

// The contribution points' ladder, which climbs by the battle's contribution points alone (a rescuer's rescue points
// are a tally of their own), or the count of bosses felled (a gain of one for each boss the player struck).
std::optional<Rung> RungOfTheResult(const Seen& seen) {
  const Ref<RaidEventBattleCtrl> page = World::FindComponent<RaidEventBattleCtrl>();
  const server::Row* event = server::RunningRaidEvent(seen.world);
  if (!page || !page->Battle() || !event) return std::nullopt;
  const std::string path = seen.label.Path() + "/";
  const bool isPoints = path.find("/eventPointReward/") != std::string::npos;
  if (!isPoints && path.find("/killCountReward/") == std::string::npos) return std::nullopt;
  const server::Row* raid = seen.world["user_raids"].FindBy({{"user_id", seen.me}, {"raid_event_id", event->Id()}});
  const server::Row* member = seen.world["raid_battle_members"].FindBy(
      {{"user_raid_boss_battle_id", page->Battle()->Id}, {"user_id", seen.me}});
  if (!raid || !member) return std::nullopt;
  const std::int64_t total = (*raid)[isPoints ? "point" : "defeated_count"].Int();
  const std::int64_t before = total - (isPoints ? (*member)["point"].Int() : 1);
  const server::Row* battle = seen.world["user_raid_boss_battles"].Find(page->Battle()->Id);
  if (!battle) return std::nullopt;
  std::int64_t last = 0, step = 0;
  const server::Row* loop = nullptr;
  const server::Row* reached = nullptr;
  const server::Row* next = nullptr;
  for (const server::Row& reward :
       seen.world["raid_event_rewards"].Where({{"raid_event_id", event->Id()}}).SortBy("point")) {
    const std::int64_t kind = reward["kind"].Int(), point = reward["point"].Int();
    if (kind == (isPoints ? 3 : 6)) step = point, loop = &reward;
    if (kind != (isPoints ? 1 : 5)) continue;
    last = std::max(last, point);
    if (before < point && point <= total) reached = &reward;
    if (point > total && !next) next = &reward;
  }
  // Past the last rung a loop gives its reward every step.
  if (before >= last && step > 0) {
    const std::int64_t passed = total - last, steps = passed / step;
    if (passed % step < total - before && steps > 0) {
      return Rung{last + step * steps, true, 0, IsPaid(seen, *loop, *battle)};
    }
    return Rung{last + step * (steps + 1), false, last + step * (steps + 1) - total};
  }
  if (reached) return Rung{(*reached)["point"].Int(), true, 0, IsPaid(seen, *reached, *battle)};
  if (next) return Rung{(*next)["point"].Int(), false, (*next)["point"].Int() - total};
  return std::nullopt;
}

// The "reached" stamp stands on a ladder's panel only where the battle reached its rung, and the world sent its reward.
std::optional<std::int64_t> StampsOfTheResult(const Seen& seen) {
  const std::optional<Rung> rung = RungOfTheResult(seen);
  return rung ? std::optional<std::int64_t>(rung->isReached && rung->isPaid ? 1 : 0) : std::nullopt;
}

// The calls for help are listed as the answer gave them, while the other players go on fighting and joining; the
// battle's page reads each afresh. A row is held to the world until someone strikes or joins its battle after the list
// was asked for.
server::Row* CalledBattleAsListed(const Seen& seen) {
  server::Row* battle = CalledBattle(seen);
  const std::optional<std::int64_t> listedAt =
      seen.server ? seen.server->LastReceivedAt("raid_event/rescue_list") : std::nullopt;
  if (!battle || !listedAt) return nullptr;
  const server::Row of{{"user_raid_boss_battle_id", battle->Id()}};
  const auto isSince = [&](const server::Row& row) { return row["created_at"].Int() >= *listedAt; };
  if (!seen.world["raid_battle_logs"].Where(of).Filter(isSince).empty() ||
      !seen.world["raid_battle_members"].Where(of).Filter(isSince).empty()) {
    return nullptr;
  }
  return battle;
}

// The attacks at the lower RP that a call for help still offers the player: the event's number less those made, or,
// for a guild mate's call not yet answered, the one that the guild's call makes free.
std::optional<std::int64_t> BonusAttacksLeft(const Seen& seen) {
  const server::Row* battle = CalledBattleAsListed(seen);
  const server::Row* event = server::RunningRaidEvent(seen.world);
  if (!battle || !event) return std::nullopt;
  const server::Row* member =
      seen.world["raid_battle_members"].FindBy({{"user_raid_boss_battle_id", battle->Id()}, {"user_id", seen.me}});
  const std::int64_t made = member ? (*member)["default_attack_count"].Int() : 0;
  const std::int64_t offered = (*event)["rp_bonus_attack_count"].Int();
  if (made >= offered) return std::nullopt;
  const server::Row* mine = server::MembershipOf(seen.world, seen.me);
  const server::Row* theirs = server::MembershipOf(seen.world, (*battle)["user_id"]);
  const bool isMate = mine && theirs && (*mine)["guild_id"] == (*theirs)["guild_id"];
  return made == 0 && isMate ? 1 : offered - made;
}

WORLD_FIGURES {
  return {
      // The powder held, beside the attacks that use it.
      {"powderCountLabel", "RaidEventBattlePowderPopup",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kPotion)); }},
      {"userRPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Rp(seen, false); }, 0, RP_LAG},
      {"userRPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Rp(seen, true); }, 1},
      {"rpNumLabel", "", [](const Seen& seen) { return Rp(seen, false); }, 0, RP_LAG},
      // The calls for help write the most as well, where the home's panel writes "RP 80".
      {"rpNumLabel", "SupportListPopup", [](const Seen& seen) { return Rp(seen, true); }, 1},
      {"bossHpLabel", "", [](const Seen& seen) { return Column(CalledBattleAsListed(seen), "hp"); }},
      {"bossHpLabel", "", [](const Seen& seen) { return Column(CalledBattle(seen), "max_hp"); }, 1},
      {"supportNumLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* battle = CalledBattleAsListed(seen);
         return battle ? std::optional(server::AttendCount(seen.world, *battle)) : std::nullopt;
       }},
      {"bossLevelNumLabel", "", [](const Seen& seen) { return Column(CalledBattle(seen), "level"); }},
      // A call for help offers the attacks at the lower RP that the player has left in its battle.
      {"bonusAttackCountLabel", "", &BonusAttacksLeft, 1},
      {"bossHPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Column(ShownBattle(seen), "hp"); }, 0,
       HP_LAG},
      {"bossHPLabel", "RaidEventBattlePage", [](const Seen& seen) { return Column(ShownBattle(seen), "max_hp"); }, 1},
      {"memberCountLabel", "RaidEventBattlePage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* battle = ShownBattle(seen);
         return battle ? std::optional(server::AttendCount(seen.world, *battle)) : std::nullopt;
       }},
      // The damage ranking: each row's damage, and its place drawn as a sprite.
      {"damagePoint", "RaidEventBattlePage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* member = RankedMember(seen);
         return member ? std::optional((*member)["given_damage"].Int()) : std::nullopt;
       },
       0, HP_LAG},
      {"rankSprite", "RaidEventBattlePage", &PlaceByDamage, 0, HP_LAG, "", nullptr, Shows::SpriteDigits},
      // Those who take part beyond the ranking's three rows.
      {"mvpOthersLabel", "RaidEventBattlePage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* battle = ShownBattle(seen);
         if (!battle) return std::nullopt;
         const std::int64_t attending = server::AttendCount(seen.world, *battle);
         return attending - std::min<std::int64_t>(attending, 3);
       },
       0, HP_LAG},
      // The result: the player's damage and contribution points, and the rescue points, the player's and each
      // participant's, which are the contribution points times the battle's rescue rate.
      {"damageResult", "", [](const Seen& seen) { return OfTheResult(seen, "given_damage", false); }, 0, COUNT_UP_LAG},
      {"pointResult", "", [](const Seen& seen) { return OfTheResult(seen, "point", false); }, 0, COUNT_UP_LAG},
      {"rescuePoint", "", [](const Seen& seen) { return OfTheResult(seen, "rescue_point", false); }},
      {"rescuePointLabel", "", [](const Seen& seen) { return OfTheResult(seen, "rescue_point", true); }},
      {"mvpUserDamage", "", [](const Seen& seen) { return OfTheResult(seen, "given_damage", true); }},
      // The result's reward ladders: the rung that the battle reached, stamped, or the next one and what it misses.
      {"nextPoint", "RaidEventBattleResult",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const std::optional<Rung> rung = RungOfTheResult(seen);
         return rung ? std::optional(rung->point) : std::nullopt;
       }},
      {"totalPoint", "RaidEventBattleResult",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* event = server::RunningRaidEvent(seen.world);
         const server::Row* raid =
             event ? seen.world["user_raids"].FindBy({{"user_id", seen.me}, {"raid_event_id", event->Id()}}) : nullptr;
         if (!raid) return std::nullopt;
         const bool isPoints = (seen.label.Path() + "/").find("/eventPointReward/") != std::string::npos;
         return (*raid)[isPoints ? "point" : "defeated_count"].Int();
       }},
      {"achievementCount", "RaidEventBattleResult",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const std::optional<Rung> rung = RungOfTheResult(seen);
         return rung && !rung->isReached ? std::optional(rung->missing) : std::nullopt;
       }},
      {"eventPointReward", "RaidEventBattleResult", &StampsOfTheResult, 0, FIGURE_LAG, "", nullptr, Shows::Drawn,
       "stamp"},
      {"killCountReward", "RaidEventBattleResult", &StampsOfTheResult, 0, FIGURE_LAG, "", nullptr, Shows::Drawn,
       "stamp"},
      // A rescued battle's detail: the player's damage and contribution points, and how many took part.
      {"damageLabel", "RaidEventSupportCompletionDetailPopup",
       [](const Seen& seen) { return OfTheRescued(seen, "given_damage"); }},
      {"contributionPointLabel", "RaidEventSupportCompletionDetailPopup",
       [](const Seen& seen) { return OfTheRescued(seen, "point"); }},
      {"helpSupportNumLabel", "RaidEventSupportCompletionDetailPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<RaidEventSupportCompletionDetailPopup> popup = seen.Row<RaidEventSupportCompletionDetailPopup>();
         const server::Row* battle = popup ? seen.world["user_raid_boss_battles"].Find(popup->BattleId()) : nullptr;
         return battle ? std::optional(server::AttendCount(seen.world, *battle)) : std::nullopt;
       }},
      // Its MVP's rookie badge, on the player's own figures or on another's.
      {"mvpMeRoot", "RaidEventSupportCompletionDetailPopup", &MvpIsRookie, 0, FIGURE_LAG, "", nullptr, Shows::Drawn,
       "rookieBadgeMe"},
      {"mvpNotMeRoot", "RaidEventSupportCompletionDetailPopup", &MvpIsRookie, 0, FIGURE_LAG, "", nullptr, Shows::Drawn,
       "rookieBadgeNotMe"},
      {"feverItemAmountLabel", "RaidEventBattlePage",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kRaidFever)); }},
      // The horns held, in the window that blows one.
      {"amountLabel", "RaidEventBattleItemUsePopup",
       [](const Seen& seen) { return std::optional(seen.Holding(server::item::kRaidFever)); }},
  };
}

// The RP that the player has now, as an attack spends it.
std::optional<std::int64_t> HeldRp(server::World& world, server::Id me, const server::Call& /*call*/) {
  const server::Row* event = server::RunningRaidEvent(world);
  const server::Row* raid =
      event ? world["user_raids"].FindBy({{"user_id", me}, {"raid_event_id", event->Id()}}) : nullptr;
  if (!raid || (*raid)["max_rp"].IsNull()) return std::nullopt;
  return server::RaidRpNow(world, *raid, *event);
}

// The powder picked refills the RP first, up to the most it comes to; a boss that fell before the attack came takes
// none.
std::optional<std::int64_t> RpLeft(const Paid& paid) {
  if (paid.answer["log"].IsNull()) return std::nullopt;
  const server::Row* event = server::RunningRaidEvent(paid.world);
  const server::Row* raid =
      event ? paid.world["user_raids"].FindBy({{"user_id", paid.me}, {"raid_event_id", event->Id()}}) : nullptr;
  if (!raid) return std::nullopt;
  const std::int64_t refilled =
      std::min((*raid)["max_rp"].Int(),
               paid.before + paid.call.Int("use_powder_count") * (*event)["rp_recover_by_powder"].Int());
  return refilled - paid.price;
}

// Each attack, on the battle's page and on the powder's popup, in each of its faces: the horn's and the plain one.
PRICED_CONTROLS {
  constexpr const char* kRefills = "the powder picked refills the RP first, and a boss fallen meanwhile takes none";
  std::vector<PricedControl> attacks;
  for (const auto& [button, price] : std::initializer_list<std::pair<const char*, const char*>>{
           {"attackButton", "attackRPLabel"},
           {"attackButtonBonus", "attackBonusRPLabel"},
           {"supportAttackButton", "supportAttackRPLabel"},
           {"supportAttackButtonBonus", "supportAttackBonusRPLabel"},
           {"guildSupportAttackButton", ""},
           {"guildSupportAttackButtonBonus", ""},
           {"attackFullButton", "attackFullRPLabel"},
           {"attackFullButtonBonus", "attackFullBonusRPLabel"}}) {
    // The popup stands beside the page, not within it: its own attack is what the player pays for there, not the one
    // on the page that opened it.
    for (const char* within : {"RaidEventBattlePage", "RaidBattlePowderPopup"})
      attacks.push_back({button, within, price, 0, "raid_event/attack", &HeldRp, &RpLeft, kRefills});
  }
  return attacks;
}

// A call for help, whose entry names its battle, and a fallen boss's row, whose result names its battle.
RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RaidEventSupportRequestListItem> row = touched.GetInParent<RaidEventSupportRequestListItem>();
             return row && row->BattleId() != 0 ? std::optional(row->BattleId()) : std::nullopt;
           },
           "raid_battle_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RaidEventSupportCompletionListItem> row =
                 touched.GetInParent<RaidEventSupportCompletionListItem>();
             return row && row->Defeated() ? std::optional(row->Defeated()->Id) : std::nullopt;
           },
           "raid_battle_id"}};
}

}  // namespace
}  // namespace olvane
