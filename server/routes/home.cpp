// The entry to the home page, and the gains of its field.

#include <algorithm>

#include "server/capture.h"
#include "server/dragon_battles.h"
#include "server/login_rewards.h"
#include "server/missions.h"
#include "server/monthly_packs.h"
#include "server/players.h"
#include "server/raid.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/special_slimes.h"

namespace olvane::server {
namespace {

constexpr int kLevelsPerPresent = 10;
constexpr int kJewelsPerPresent = 50;
// The banner kind of the home screen's own banner, and ids apart from the world's banners.
constexpr int kHomeBanner = 12;
constexpr Id kRegionBattleResultBannerIds = 900000;
// The slimes of a new player's lesson on the field. A game started again in the middle of the tutorial plays the
// lesson again from its first slime: until the tutorial is over, no more than these are paid.
constexpr std::int64_t kLessonSlimes = 16;

Rows LatestGuildMessage(World& world, Id userId) {
  const Row* member = MembershipOf(world, userId);
  if (!member) return {};
  return world["guild_messages"].Where({{"guild_id", (*member)["guild_id"]}}).SortByDescending("id").Slice(0, 1);
}

bool IsGuildItem(World& world, const Row& reward) {
  const Row* item = reward["item_id"].IsNull() ? nullptr : world["items"].Find(reward["item_id"]);
  return item && (*item)["guild_item"].Bool();
}

// The result a reward was paid for: that of the battle it names, as its guild's history keeps it. A reward of a battle
// that leaves no history (a king's) carries its own.
Value WinKindOf(World& world, const Row& reward) {
  if (reward["guild_battle_history_id"].IsNull()) return reward["win_kind"];
  const Row* history = world["guild_battle_histories"].Find(reward["guild_battle_history_id"]);
  return history ? (*history)["judge"] : reward["win_kind"];
}

// A row of "unclaimed_battle_rewards" is handed out at the player's next entry. What goes to the guild, as its funds,
// is paid into them and is none of the player's rewards: the result's list of them leaves it out too.
void ClaimBattleRewards(World& world, Id userId, Row& answer) {
  Table& unclaimed = world["unclaimed_battle_rewards"];
  for (const Row& reward : unclaimed.Where({{"user_id", userId}})) {
    Grant(world, userId, reward);
    if (IsGuildItem(world, reward)) continue;
    answer["guild_battle_rewards"].Add(reward.Only({"item_id", "card_id", "amount"}));
    answer["guild_battle_win_kind"] = WinKindOf(world, reward);
  }
  unclaimed.EraseWhere({{"user_id", userId}});
  // The stamp card's progress that the same battle made, which the client shows after the rewards, and the box that
  // the stamp reached, which the card then says the player gets: it is paid with it.
  Table& stamps = world["unshown_battle_stamps"];
  for (const Row& stamp : stamps.Where({{"user_id", userId}})) {
    const Row* progress = world["user_guild_battle_stamps"].Find(stamp["user_guild_battle_stamp_id"]);
    answer["user_guild_battle_stamp"] = progress;
    if (!progress) continue;
    for (const Row& box : world["guild_battle_stamp_rewards"].Where(
             {{"guild_battle_stamp_id", (*progress)["guild_battle_stamp_id"]}, {"counter", (*progress)["counter"]}})) {
      Grant(world, userId, box);
    }
  }
  stamps.EraseWhere({{"user_id", userId}});
}

void LevelUp(World& world, Row& user, std::int64_t levelBefore, Row& answer) {
  user["stamina"] = world["home_settings"].First()["max_stamina"];
  user["last_update_stamina"] = world.Now();
  if (user["level"].Int() / kLevelsPerPresent == levelBefore / kLevelsPerPresent) return;
  const Row reward{{"item_id", item::kJewel}, {"amount", kJewelsPerPresent}};
  answer["levelup_reward"] = SendPresent(world, user.Id(), reward, "10レベルUP達成報酬です。");
}

// Once the battles of a region battle are over, its results stay on view until it closes, though the home screen no
// longer offers the event: a banner of the home screen leads there meanwhile.
List RegionBattleResultBanners(World& world) {
  List banners;
  for (const Row& event : world["guild_region_battles"].All()) {
    if (event["end_at"].IsNull() || event["close_at"].IsNull()) continue;
    if (world.Now() < event["end_at"].Int() || event["close_at"].Int() <= world.Now()) continue;
    banners.push_back(Row{{"id", kRegionBattleResultBannerIds + event.Id()},
                          {"kind", kHomeBanner},
                          {"page_name", "event_region_top"},
                          {"link_url", ""},
                          {"image_url", "/banners/region_battle_results.png"},
                          {"weight", 10},
                          {"publish_from", event["end_at"]},
                          {"publish_to", event["close_at"]}});
  }
  return banners;
}

}  // namespace

// The client asks for this one without a form.
GET_ROUTE("home/init") {
  answer["informations"] = world["informations"].All();
  GrantMonthlyPackItems(request);
  answer["native_banners"] = world["native_banners"].All();
  answer["banners"] = RegionBattleResultBanners(world);
  answer["native_landing_pages"] = world["native_landing_pages"].All();
  answer["latest_guild_message"] = LatestGuildMessage(world, request.userId);
  answer["user_login_rewards"] = GrantLoginRewards(world, request.userId);
  answer["guerrilla"] = Guerrilla(world);
  // The client passes over battle rewards that come with login rewards.
  if (answer["user_login_rewards"].Items().empty()) ClaimBattleRewards(world, request.userId, answer);
}

ROUTE("home/get_items") {
  Row& user = world["users"].At(request.userId);
  const std::int64_t sent = request.Int("slime_p");
  std::int64_t hunted = sent;
  if (user["tutorial_finished_at"].IsNull())
    hunted = std::max<std::int64_t>(0, std::min(sent, kLessonSlimes - user["slime_p"].Int()));
  // Of what the slimes dropped, the share of those paid.
  const auto paid = [&](std::int64_t amount) { return sent > 0 ? amount * hunted / sent : amount; };
  user["slime_p"] += hunted;
  GrantItem(world, user.Id(), item::kHomePoint, hunted);
  AdvanceMissions(world, user.Id(), MissionKind::Slime, hunted);
  const std::int64_t gachap = paid(request.Int("gachap"));
  GrantItem(world, user.Id(), item::kGachap, gachap);
  AdvanceMissions(world, user.Id(), MissionKind::Gachap, gachap);
  GrantItem(world, user.Id(), item::kPenny, paid(request.Int("penny")));
  SettleSpecialSlimes(world, request, answer);
  SettleCapture(world, request, answer);
  SettleRaid(world, request, answer);

  const std::int64_t levelBefore = user["level"].Int();
  if (GrantExp(world, user.Id(), paid(request.Int("exp"))) > 0) LevelUp(world, user, levelBefore, answer);
  answer["latest_guild_message"] = LatestGuildMessage(world, user.Id());
}

ROUTE("home/recover_ap") {
  Row& user = world["users"].At(request.userId);
  user["ap"] = std::min(user["ap"].Int() + request.Int("ap"), std::max(user["ap"].Int(), user["max_ap"].Int()));
}

// A banner's tap is counted; a banner that names a page to open next has it as "url".
ROUTE("campaign/banner_tracker") {
  std::string link;
  for (const std::string& name : request.FieldNames())
    link += (link.empty() ? "" : "&") + name + "=" + request.Field(name);
  world["banner_taps"].Insert({{"user_id", request.userId}, {"tapped_at", world.Now()}, {"link", link}});
  if (request.Has("url")) answer["redirect_url"] = request.Field("url");
}

}  // namespace olvane::server
