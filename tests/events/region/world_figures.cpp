#include "tests/support/world_figures.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "events/region/guild_region_battle_map.h"
#include "events/region/guild_region_battle_union_chat_list_item_ctrl.h"
#include "events/region/screens.h"
#include "framework/date_time_util.h"
#include "model/region/battle_info.h"
#include "model/region/guild_region_battle_region.h"
#include "model/region/region_message_data.h"
#include "server/region_battle.h"

namespace olvane {
namespace {

// The standing of the union whose panel holds the label: the panels stand in the order of the unions.
std::optional<std::int64_t> UnionPanel(const Seen& seen, const char* column) {
  const Ref<RegionBattle::GuildRegionBattleUnionInfoCtrl> panel =
      seen.Row<RegionBattle::GuildRegionBattleUnionInfoCtrl>();
  if (!panel) return std::nullopt;
  const server::List unions = server::UnionStandings(seen.world);
  const auto at = static_cast<std::size_t>(panel->Object()->SiblingIndex());
  return at < unions.size() ? std::optional(unions[at][column].Int()) : std::nullopt;
}

// The score of the player's guild in the open region battle.
const server::Row* MyScore(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  return member ? seen.world["guild_region_battle_guild_scores"].FindBy({{"guild_id", (*member)["guild_id"]}})
                : nullptr;
}

std::optional<std::int64_t> MyUnion(const Seen& seen) {
  const server::Row* score = MyScore(seen);
  return score ? std::optional((*score)["union_id"].Int()) : std::nullopt;
}

// The guild that the featured guilds popup shows, by the name it writes.
const server::Row* FeaturedGuild(const Seen& seen) {
  const SceneObject* root = &seen.label;
  while (root && root->Name().find("GuildRegionBattleFeatureGuildPopup") == std::string::npos) {
    root = root->ParentPointer();
  }
  const Ref<SceneObject> name = root ? root->FindDeep("guildNameLabel") : nullptr;
  const Ref<Label> label = name ? name->Get<Label>() : nullptr;
  if (!label || label->PlainText().empty()) return nullptr;
  return seen.world["guilds"].FindBy({{"label", label->PlainText()}});
}

std::optional<std::int64_t> FeaturedScore(const Seen& seen, const char* column) {
  const server::Row* guild = FeaturedGuild(seen);
  const server::Row* score =
      guild ? seen.world["guild_region_battle_guild_scores"].FindBy({{"guild_id", guild->Id()}}) : nullptr;
  return score ? std::optional((*score)[column].Int()) : std::nullopt;
}

// The featured guild's last battle, and what its MVP did in it as its members' records hold it.
const server::Row* FeaturedBattle(const Seen& seen) {
  const server::Row* guild = FeaturedGuild(seen);
  if (!guild) return nullptr;
  const server::Rows histories =
      seen.world["guild_battle_histories"].Where({{"guild_id", guild->Id()}}).SortByDescending("id");
  return histories.empty() ? nullptr : &histories.front().get();
}

std::optional<std::int64_t> FeaturedBattleColumn(const Seen& seen, const char* column) {
  const server::Row* battle = FeaturedBattle(seen);
  return battle ? std::optional((*battle)[column].Int()) : std::nullopt;
}

std::optional<std::int64_t> FeaturedMvp(const Seen& seen, const char* mvp, const char* figure) {
  const server::Row* battle = FeaturedBattle(seen);
  const server::Row* member = battle ? seen.world["user_guild_battle_histories"].FindBy(
                                           {{"guild_battle_history_id", battle->Id()}, {"user_id", (*battle)[mvp]}})
                                     : nullptr;
  return member ? std::optional((*member)[figure].Int()) : std::nullopt;
}

// The rank of the union that a row of the battle's result names by the sprite of its name, as the standings hold it.
std::optional<std::int64_t> ResultRowRank(const Seen& seen) {
  const SceneObject* row = seen.label.ParentPointer();
  const Ref<SceneObject> name = row ? row->Find("battleResultUnionNameSpriteList") : nullptr;
  const Ref<Sprite> sprite = name ? name->Get<Sprite>() : nullptr;
  constexpr std::string_view STEM = "RegionBattle_ResultTeamText_";
  if (!sprite || !sprite->SpriteName().starts_with(STEM)) return std::nullopt;
  const std::int64_t unionId = std::strtoll(sprite->SpriteName().c_str() + STEM.size(), nullptr, 10);
  for (const server::Value& standing : server::UnionStandings(seen.world)) {
    if (standing["union_id"].Int() == unionId) return standing["rank"].Int();
  }
  return std::nullopt;
}

// The object named so that holds the label: its popup, its row.
const SceneObject* Holding(const SceneObject& label, std::string_view name) {
  const SceneObject* at = &label;
  while (at && at->Name().find(name) == std::string::npos) at = at->ParentPointer();
  return at;
}

// The battle whose outcome the page's map shows: one picked from the history, else the last fought.
std::optional<server::RegionBattleFought> ShownBattle() {
  const Ref<RegionBattle::GuildRegionBattleCtrl> page = World::FindComponent<RegionBattle::GuildRegionBattleCtrl>();
  if (!page || !page->ShowsHistory() || !page->ShownBattle() || page->ShownBattle()->GuildBattleScheduleId == 0) {
    return std::nullopt;
  }
  return server::RegionBattleFought{DateTimeUtil::UnixTime(page->ShownBattle()->Date),
                                    page->ShownBattle()->GuildBattleScheduleId};
}

// A region as the battle that the map shows left it, by its place in the order of the regions.
std::optional<server::Value> StatusAt(const Seen& seen, std::size_t at) {
  const server::List statuses = server::RegionStatusesAfter(seen.world, ShownBattle());
  return at < statuses.size() ? std::optional(statuses[at]) : std::nullopt;
}

std::optional<std::size_t> PlaceOfRegion(const Seen& seen, const char* column, const server::Value& value) {
  const server::Rows regions = seen.world["guild_region_battle_regions"].All().SortBy("id");
  for (std::size_t at = 0; at < regions.size(); ++at) {
    if (regions[at].get()[column] == value) return at;
  }
  return std::nullopt;
}

// The region whose detail holds the label, by the number that the detail names it by.
std::optional<server::Value> DetailStatus(const Seen& seen) {
  const SceneObject* popup = Holding(seen.label, "GuildRegionBattleRegionDetailPopup");
  const Ref<SceneObject> name = popup ? popup->FindDeep("regionNameLabel") : nullptr;
  const Ref<Label> label = name ? name->Get<Label>() : nullptr;
  if (!label || label->PlainText().empty()) return std::nullopt;
  const std::optional<std::size_t> at =
      PlaceOfRegion(seen, "display_number", server::Value(std::strtoll(label->PlainText().c_str(), nullptr, 10)));
  return at ? StatusAt(seen, *at) : std::nullopt;
}

// The union of a row of the region's detail: the one whose emblem the row shows.
std::optional<std::int64_t> DetailRowUnion(const Seen& seen) {
  const SceneObject* row = seen.label.ParentPointer();
  const Ref<SceneObject> roots = row ? row->Find("unionRoots") : nullptr;
  if (!roots) return std::nullopt;
  for (const Ref<SceneObject>& team : roots->Children()) {
    if (team->ActiveSelf() && team->Name().starts_with("Team_")) {
      return std::strtoll(team->Name().c_str() + std::string_view("Team_").size(), nullptr, 10);
    }
  }
  return std::nullopt;
}

std::int64_t ContestOf(const server::Value& status, std::int64_t unionId) {
  return status["union_contest_p"][std::to_string(unionId)].Int();
}

std::optional<std::int64_t> DetailContest(const Seen& seen) {
  const std::optional<server::Value> status = DetailStatus(seen);
  const std::optional<std::int64_t> unionId = DetailRowUnion(seen);
  return status && unionId ? std::optional(ContestOf(*status, *unionId)) : std::nullopt;
}

// The union's place among the region's contestants: one more than the unions with more points than it.
std::optional<std::int64_t> DetailRank(const Seen& seen) {
  const std::optional<server::Value> status = DetailStatus(seen);
  const std::optional<std::int64_t> unionId = DetailRowUnion(seen);
  if (!status || !unionId) return std::nullopt;
  std::int64_t rank = 1;
  for (const auto& [other, points] : (*status)["union_contest_p"].Fields().Columns()) {
    if (points.Int() > ContestOf(*status, *unionId)) ++rank;
  }
  return rank;
}

// A union's share of a region's contest points under its button on the map, in hundredths; the bars stand in the
// order of the unions.
std::optional<std::int64_t> ContestShare(const Seen& seen) {
  const Ref<RegionBattle::GuildRegionBattleRegionListItem2d> button =
      seen.Row<RegionBattle::GuildRegionBattleRegionListItem2d>();
  if (!button || !button->Region()) return std::nullopt;
  const std::optional<std::size_t> at = PlaceOfRegion(seen, "id", server::Value(button->Region()->Id));
  const std::optional<server::Value> status = at ? StatusAt(seen, *at) : std::nullopt;
  if (!status) return std::nullopt;
  std::int64_t sum = 0;
  for (const auto& [unionId, points] : (*status)["union_contest_p"].Fields().Columns()) sum += points.Int();
  const auto unionId = static_cast<std::int64_t>(seen.label.SiblingIndex()) + 1;
  return sum == 0 ? 0 : std::lround(static_cast<float>(ContestOf(*status, unionId)) / static_cast<float>(sum) * 100.0f);
}

// The same share in whole percents as the strip's figures read them: the region's percents add up to 100, the
// hundredth that the floors leave going to the largest remainders (the earlier union on a tie).
std::optional<std::int64_t> ContestSharePercent(const Seen& seen) {
  const Ref<RegionBattle::GuildRegionBattleRegionListItem2d> button =
      seen.Row<RegionBattle::GuildRegionBattleRegionListItem2d>();
  if (!button || !button->Region()) return std::nullopt;
  const std::optional<std::size_t> at = PlaceOfRegion(seen, "id", server::Value(button->Region()->Id));
  const std::optional<server::Value> status = at ? StatusAt(seen, *at) : std::nullopt;
  if (!status) return std::nullopt;
  std::map<std::int64_t, double> exact;
  double sum = 0;
  for (const auto& [unionId, points] : (*status)["union_contest_p"].Fields().Columns()) {
    exact[std::strtoll(std::string(unionId).c_str(), nullptr, 10)] = static_cast<double>(points.Int());
    sum += static_cast<double>(points.Int());
  }
  const auto unionId = static_cast<std::int64_t>(seen.label.SiblingIndex()) + 1;
  if (sum == 0) return 0;
  std::int64_t floors = 0;
  for (auto& [id, share] : exact) floors += static_cast<std::int64_t>(std::floor(share = share * 100 / sum));
  const auto rest = [](double share) { return share - std::floor(share); };
  const double mine = exact.contains(unionId) ? exact[unionId] : 0;
  std::int64_t before = 0;  // unions whose remainder is served first
  for (const auto& [id, share] : exact)
    before += rest(share) > rest(mine) || (rest(share) == rest(mine) && id < unionId);
  return static_cast<std::int64_t>(std::floor(mine)) + (before < 100 - floors && exact.contains(unionId) ? 1 : 0);
}

// The rank of the union whose emblem stands beside the rank in the panel of a past battle.
std::optional<std::int64_t> HistoryRank(const Seen& seen) {
  const std::optional<server::RegionBattleFought> battle = ShownBattle();
  const SceneObject* slot = seen.label.ParentPointer();
  const Ref<SceneObject> emblem = slot ? slot->Find("unionSpriteList") : nullptr;
  const Ref<Sprite> sprite = emblem ? emblem->Get<Sprite>() : nullptr;
  constexpr std::string_view STEM = "RegionBattle_Emblem_";
  if (!battle || !sprite || !sprite->SpriteName().starts_with(STEM)) return std::nullopt;
  const std::int64_t unionId = std::strtoll(sprite->SpriteName().c_str() + STEM.size(), nullptr, 10);
  for (const server::Value& standing : server::UnionStandingsAfter(seen.world, *battle)) {
    if (standing["union_id"].Int() == unionId) return standing["rank"].Int();
  }
  return std::nullopt;
}

WORLD_FIGURES {
  return {
      // Each union's rank on the battle's result, which its production shows while the story holds the screen.
      {"battleResultRankSpriteList", "battleResultPanel", &ResultRowRank, 0, FIGURE_LAG, "", nullptr,
       Shows::SpriteDigits, "", "RegionBattle_ResultRanking", true},
      // Each union's regions, contest points and rank on the top of the region battle, and the own guild's rank.
      {"haveRegionCountLabel", "", [](const Seen& seen) { return UnionPanel(seen, "region_count"); }},
      {"contestPointLabel", "guildRegionBattleUnionInfoList",
       [](const Seen& seen) { return UnionPanel(seen, "total_contest_p"); }},
      {"rankSprite", "guildRegionBattleUnionInfoList", [](const Seen& seen) { return UnionPanel(seen, "rank"); }, 0,
       FIGURE_LAG, "", nullptr, Shows::SpriteDigits, "", "RegionBattle_Ranking"},
      // The guild's place among all, which reads "- 位" before the first battle has given it one.
      {"rankLabel", "guildRegionBattleGuildInfoCtrl",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* score = MyScore(seen);
         return score && (*score)["rank"].Int() > 0 ? std::optional((*score)["rank"].Int()) : std::nullopt;
       }},
      // The union of the player's guild, by its emblem and its name.
      {"unionEmblemSprite", "guildRegionBattleGuildInfoCtrl", &MyUnion, 0, FIGURE_LAG, "", nullptr,
       Shows::SpriteDigits},
      {"unionNameSprite", "guildRegionBattleGuildInfoCtrl", &MyUnion, 0, FIGURE_LAG, "", nullptr, Shows::SpriteDigits},
      // A featured guild: its standing and score in the battle, its last guild battle and what its MVPs did there.
      {"rankLabel", "GuildRegionBattleFeatureGuildPopup", [](const Seen& seen) { return FeaturedScore(seen, "rank"); }},
      {"guildPointLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedScore(seen, "point"); }},
      {"guildBPLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedScore(seen, "total_battle_p"); }},
      {"allyGuildBPLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedBattleColumn(seen, "battle_p"); }},
      {"enemyGuildBPLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedBattleColumn(seen, "enemy_battle_p"); }},
      {"vanguardTotalDamageLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedMvp(seen, "front_mvp_user_id", "given_damage"); }},
      {"rearguardTotalYellLabel", "GuildRegionBattleFeatureGuildPopup",
       [](const Seen& seen) { return FeaturedMvp(seen, "back_mvp_user_id", "given_yell"); }},
      // A region's detail, and the shares of its points under its button, as the battle that the map shows left it:
      // who holds it, each union's contest points and its place by them.
      {"contestPoints", "GuildRegionBattleRegionDetailPopup", &DetailContest},
      {"rankSprites", "GuildRegionBattleRegionDetailPopup", &DetailRank, 0, FIGURE_LAG, "", nullptr,
       Shows::SpriteDigits, "", "RegionBattle_Ranking"},
      {"regionOwnerSprite", "GuildRegionBattleRegionDetailPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const std::optional<server::Value> status = DetailStatus(seen);
         return status ? std::optional((*status)["owning_union_id"].Int()) : std::nullopt;
       },
       0, FIGURE_LAG, "", nullptr, Shows::SpriteDigits},
      {"contestPBars", "", &ContestShare, 0, FIGURE_LAG, "", nullptr, Shows::Fill},
      // And in figures, each in its union's colour.
      {"contestShareLabels", "", &ContestSharePercent},
      // The unions' ranks after a past battle, over the map that shows it.
      {"rankSpriteList", "guildRegionBattleRegionHistoryCtrl", &HistoryRank, 0, FIGURE_LAG, "", nullptr,
       Shows::SpriteDigits, "", "RegionBattle_Ranking"},
  };
}

// A line of the union's talk opens its sender's profile.
// A slot of the region history's window, "Select_02" the day's second battle, which its choice names.
std::optional<std::int64_t> SlotChosen(const SceneObject& touched) {
  const SceneObject* slot = nullptr;
  for (const SceneObject* at = &touched; at; at = at->ParentPointer()) {
    if (!slot && at->Name().starts_with("Select_")) slot = at;
    if (slot && at->Name().ends_with("GuildRegionBattleRegionHistoryPopup")) {
      return std::strtoll(slot->Name().c_str() + std::string_view("Select_").size(), nullptr, 10);
    }
  }
  return std::nullopt;
}

// The area that the detail window shows, as the player reads it: by the number it names, or, for a union's base, by
// the union whose base icon it shows.
std::optional<std::int64_t> RegionInTheDetail() {
  const Ref<SceneObject> popup = World::Find(ScreenOf<RegionBattle::GuildRegionBattleRegionDetailPopup>::PATH);
  if (!popup || !popup->ActiveInHierarchy()) return std::nullopt;
  const Ref<SceneObject> normal = popup->FindDeep("normalRegionRoot");
  if (normal && normal->ActiveInHierarchy()) {
    const Ref<SceneObject> number = popup->FindDeep("regionNameLabel");
    const std::vector<std::int64_t> shown =
        number && number->Get<Label>() ? FiguresOf(number->Get<Label>()->PlainText()) : std::vector<std::int64_t>{};
    if (shown.size() != 1) return std::nullopt;
    const Rec<GuildRegionBattleRegion> region = GuildRegionBattleRegion::First(
        [&](const GuildRegionBattleRegion& each) { return each.DisplayNumber == shown.front(); });
    return region ? std::optional(region->Id) : std::nullopt;
  }
  const Ref<SceneObject> icon = popup->FindDeep("baseRegionIcon");
  const Ref<Sprite> sprite = icon ? icon->Get<Sprite>() : nullptr;
  constexpr std::string_view stem = "RegionBattle_BaseIcon_";
  if (!sprite || !sprite->SpriteName().starts_with(stem)) return std::nullopt;
  const std::int64_t home = ParseInt(sprite->SpriteName().substr(stem.size()));
  const Rec<GuildRegionBattleRegion> region = GuildRegionBattleRegion::First(
      [&](const GuildRegionBattleRegion& each) { return each.HomeUnionId && *each.HomeUnionId == home; });
  return region ? std::optional(region->Id) : std::nullopt;
}

RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RegionBattle::GuildRegionBattleRegionListItem2d> base =
                 touched.GetInParent<RegionBattle::GuildRegionBattleRegionListItem2d>();
             return base && base->Region() ? std::optional(base->Region()->Id) : std::nullopt;
           },
           "region_id"},
          // Its detail opens the window of that area: its number, or for a union's base the base's icon.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RegionBattle::GuildRegionBattleRegionListItem2d> base =
                 touched.GetInParent<RegionBattle::GuildRegionBattleRegionListItem2d>();
             return base && base->Region() ? std::optional(base->Region()->Id) : std::nullopt;
           },
           "", &RegionInTheDetail},
          {&SlotChosen, "guild_battle_schedule_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RegionBattle::GuildRegionBattleUnionChatListItemCtrl> row =
                 touched.GetInParent<RegionBattle::GuildRegionBattleUnionChatListItemCtrl>();
             return row && row->Message() ? std::optional(row->Message()->UserId) : std::nullopt;
           },
           "user_id"}};
}

}  // namespace
}  // namespace olvane
