#include "tests/support/world_figures.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include "common/chat/guild_chat_ctrl.h"
#include "engine/scene/world.h"
#include "guild/guild_page.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/position/position_rows.h"
#include "guild/search/base_search_popup.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/guild_search_popup.h"
#include "guild/search/recruit_popup.h"
#include "guild/search/rookie_user_search_item_ctrl.h"
#include "guild/search/rookie_user_search_page.h"
#include "guild/search/user_search_item_ctrl.h"
#include "guild/search/user_search_popup.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/needed_battle_position.h"
#include "model/guild/other_guild.h"
#include "model/guild/rookie.h"
#include "model/masters/global_setting.h"
#include "model/masters/grade.h"
#include "model/preferences/setting_social.h"
#include "model/search/appeal.h"
#include "model/search/guild_search_order.h"
#include "model/search/mood.h"
#include "model/search/needed_atk_dfn_sum.h"
#include "model/search/needed_rating.h"
#include "model/search/needed_users_count.h"
#include "model/search/rookie_sesrch_seting.h"
#include "model/search/stay_term.h"
#include "model/search/user_search_order.h"
#include "server/players.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// The guild that the guild page shows, as the server keeps it.
const server::Row* ShownGuild(const Seen& seen) {
  const Ref<GuildPage> page = seen.Row<GuildPage>();
  return page && page->ShownGuild() ? seen.world["guilds"].Find(page->ShownGuild()->Id) : nullptr;
}

// The guild talk's unread messages, as the tab of the player's guild page counts them.
std::optional<std::int64_t> UnreadTalk(const Seen& seen) {
  const server::Row* guild = ShownGuild(seen);
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!guild || !member || (*member)["guild_id"] != guild->Id()) return std::nullopt;
  return UnreadGuildTalk(seen, guild->Id(), {"guilds/show", "my_guilds/guild_messages", "my_guilds/message"});
}

// A count of the shown guild's record of battles.
std::optional<std::int64_t> SummaryOf(const Seen& seen, const char* column) {
  const server::Row* guild = ShownGuild(seen);
  const server::Row* summary = guild ? seen.world["guild_summaries"].FindBy({{"guild_id", guild->Id()}}) : nullptr;
  return summary ? std::optional((*summary)[column].Int()) : std::nullopt;
}

std::optional<std::int64_t> GuildColumn(const Seen& seen, const char* column) {
  const server::Row* guild = ShownGuild(seen);
  return guild ? std::optional((*guild)[column].Int()) : std::nullopt;
}

// A column of the guild that a row of a search lists.
std::optional<std::int64_t> OfTheListedGuild(const Seen& seen, const char* column) {
  const Ref<GuildSearchItem> row = seen.Row<GuildSearchItem>();
  const server::Row* guild = row && row->Shown() ? seen.world["guilds"].Find(row->Shown()->Id) : nullptr;
  return guild ? std::optional((*guild)[column].Int()) : std::nullopt;
}

// The average level of a guild's members, whole levels rounded down: each at the level that the player has now.
std::optional<std::int64_t> AverageLevelOf(server::World& world, const server::Value& guildId) {
  const server::Rows members = world["guild_users"].Where({{"guild_id", guildId}});
  if (members.empty()) return std::nullopt;
  std::int64_t levels = 0;
  for (const server::Row& member : members) {
    const server::Row* player = world["users"].Find(member["user_id"]);
    levels += (player ? (*player)["level"] : member["level"]).Int();
  }
  return levels / std::ssize(members);
}

// A count of the record of battles of the guild that a row of a search lists.
constexpr char WINS[] = "current_wins_count", LOSES[] = "current_loses_count", DRAWS[] = "current_draws_count";
template <const char* COLUMN>
std::optional<std::int64_t> ListedSummary(const Seen& seen) {
  const Ref<GuildSearchItem> row = seen.Row<GuildSearchItem>();
  if (!row || !row->Shown()) return std::nullopt;
  const server::Row* summary = seen.world["guild_summaries"].FindBy({{"guild_id", row->Shown()->Id}});
  return std::optional<std::int64_t>(summary ? (*summary)[COLUMN].Int() : 0);
}

// A member's share of the guild's last battles that he joined, in whole hundredths, as his row in the list shows it.
std::optional<std::int64_t> AttendRateOfTheRow(const Seen& seen) {
  const Ref<ListItemMemberCtrl> row = seen.Row<ListItemMemberCtrl>();
  return row && row->Member() ? AttendRateOf(seen.world["guild_users"].FindBy({{"user_id", row->Member()->UserId}}))
                              : std::nullopt;
}

// How many of a day's three battles a rookie on the search's board joins, as her search record counts them.
std::optional<std::int64_t> AttendCountOfTheRookie(const Seen& seen) {
  const Ref<RookieUserSearchItemCtrl> row = seen.Row<RookieUserSearchItemCtrl>();
  const server::Row* record = row ? seen.world["user_rookie_searches"].FindBy({{"user_id", row->UserId()}}) : nullptr;
  return record ? std::optional((*record)["attend_count"].Int()) : std::nullopt;
}

// The places of the shown guild.
std::optional<std::int64_t> PlacesOf(const Seen& seen) {
  const server::Row* guild = ShownGuild(seen);
  return guild ? std::optional((*guild)["capacity"].Int()) : std::nullopt;
}

// How many members the world gives the shown guild.
std::optional<std::int64_t> MembersOf(const Seen& seen) {
  const server::Row* guild = ShownGuild(seen);
  return guild ? std::optional(seen.world["guild_users"].Count({{"guild_id", guild->Id()}})) : std::nullopt;
}

// A member's place by power among those whom the world counts in the member's guild, the first three being medals.
std::optional<std::int64_t> PlaceByPower(const Seen& seen, const Rec<GuildUser>& shown) {
  const server::Row* member = shown ? seen.world["guild_users"].FindBy({{"user_id", shown->UserId}}) : nullptr;
  if (!member) return std::nullopt;
  const auto power = [](const server::Row& row) {
    return Rookie::GetRookieAtkDfnSum(row["is_rookie"].Bool(), static_cast<int>(row["atk_dfn_sum"].Int()));
  };
  const int own = power(*member);
  std::int64_t above = 0;
  for (const server::Row& other : seen.world["guild_users"].Where({{"guild_id", (*member)["guild_id"]}})) {
    if (power(other) > own) ++above;
  }
  return 1 + above;
}

// The shown guild's rating and its last change, where it shows its own.
std::optional<std::int64_t> RatingOf(const Seen& seen, const char* column) {
  const server::Row* guild = ShownGuild(seen);
  if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
  return (*guild)[column].Int();
}

// A member's column as the world keeps the member that a row of the position pages shows.
template <class Row>
std::optional<std::int64_t> PositionRowMember(const Seen& seen, const char* column) {
  const Ref<Row> row = seen.Row<Row>();
  const server::Row* member =
      row && row->Member() ? seen.world["guild_users"].FindBy({{"user_id", row->Member()->UserId}}) : nullptr;
  if (!member) return std::nullopt;
  if (std::string_view(column) == "power") {
    return Rookie::GetRookieAtkDfnSum((*member)["is_rookie"].Bool(), static_cast<int>((*member)["atk_dfn_sum"].Int()));
  }
  return (*member)[column].Int();
}

// The position that a member of the member list holds in the world, by its place among the list's words for it; a
// member of none reads 「役職未設定」, the first.
constexpr char POSITION_WORDS[] = "役職未設定|ギルドマスター|サブマスター|教官|金庫番|占い師|見習い";
std::optional<std::int64_t> PositionOfTheRow(const Seen& seen) {
  const Ref<ListItemMemberCtrl> row = seen.Row<ListItemMemberCtrl>();
  const server::Row* member =
      row && row->Member() ? seen.world["guild_users"].FindBy({{"user_id", row->Member()->UserId}}) : nullptr;
  if (!member) return std::nullopt;
  const server::Row* seat = seen.world["guild_positions"].FindBy({{"guild_user_id", member->Id()}});
  if (!seat) return 0;
  const server::Row* position = seen.world["positions"].Find((*seat)["position_id"]);
  if (!position) return std::nullopt;
  std::int64_t place = 0;
  for (const auto word : std::views::split(std::string_view(POSITION_WORDS), '|')) {
    if (std::string_view(word.begin(), word.end()) == (*position)["label"].Text()) return place;
    ++place;
  }
  return std::nullopt;
}

// The figures of a member on both rows of the position pages.
template <class Row>
void AddPositionRowFigures(std::vector<WorldFigure>& figures) {
  figures.push_back({"Label_AtkDfnSum", "", [](const Seen& seen) { return PositionRowMember<Row>(seen, "power"); }});
  figures.push_back({"Label_Num_Lv", "", [](const Seen& seen) { return PositionRowMember<Row>(seen, "level"); }});
  figures.push_back(
      {"Label_Num_GuildServicePoint", "", [](const Seen& seen) { return PositionRowMember<Row>(seen, "serve_p"); }});
}

WORLD_FIGURES {
  std::vector<WorldFigure> figures{
      // How many members it has, and each member's place by power on its card and in its row.
      {"usersCountLabel", "GuildPage", MembersOf},
      {"CurrentUserCount", "GuildPage", MembersOf},
      // And how many it may have.
      {"maxUsersCountLabel", "GuildPage", PlacesOf},
      {"MaxUserCount", "GuildPage", PlacesOf},
      {"RankLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<MemberLoopCtrl> card = seen.Row<MemberLoopCtrl>();
         return card ? PlaceByPower(seen, card->guildUser()) : std::nullopt;
       }},
      {"RankLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<ListItemMemberCtrl> row = seen.Row<ListItemMemberCtrl>();
         return row ? PlaceByPower(seen, row->Member()) : std::nullopt;
       }},
      // Each member's level and contribution in the member list (a join request's row shows what the player brings).
      {"LevelLabel", "GuildPage",
       [](const Seen& seen) { return PositionRowMember<ListItemMemberCtrl>(seen, "level"); }},
      {"ServicePLabel", "GuildPage",
       [](const Seen& seen) { return PositionRowMember<ListItemMemberCtrl>(seen, "serve_p"); }},
      // The position that each member holds.
      {.label = "PositionLabel",
       .within = "GuildPage",
       .reads = &PositionOfTheRow,
       .shows = Shows::Words,
       .words = POSITION_WORDS},
      // How often each member joined the guild's last battles.
      {"BattleRateLabel", "GuildPage", &AttendRateOfTheRow},
      // And a rookie's, in a day's three, on her card of the search.
      {"battleLoginLabel", "UserSearchItem", &AttendCountOfTheRookie},
      // Its trophies.
      {"medalCountLabel", "GuildPage", [](const Seen& seen) { return GuildColumn(seen, "guild_trophies_count"); }},
      // Each member's power in the member list.
      {"AtkDfnSumLabel", "GuildPage",
       [](const Seen& seen) { return PositionRowMember<ListItemMemberCtrl>(seen, "power"); }},
      // Its rating, and how far the last battle moved it.
      {"ratingLabel", "GuildPage", [](const Seen& seen) { return RatingOf(seen, "rating"); }},
      // Its best rating of the term, kept in hundredths and shown in whole points ("----" while it is provisional).
      {"maxRatingLabel", "GuildPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* guild = ShownGuild(seen);
         if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
         const std::optional<std::int64_t> best = SummaryOf(seen, "max_rating");
         return best ? std::optional(*best / 100) : std::nullopt;
       }},
      {"ratingDiffLabel", "GuildPage", [](const Seen& seen) { return RatingOf(seen, "diff_rating"); }},
      // Its funds, which the members' rewards of them fill.
      {"guildMoneyLabel", "GuildPage", [](const Seen& seen) { return GuildColumn(seen, "guild_penny"); }},
      // Its place among the ratings.
      {"ratingRankLabel", "GuildPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const std::optional<std::int64_t> rank = GuildColumn(seen, "rank");
         return rank && *rank > 0 ? rank : std::nullopt;
       }},
  };
  // Its records of the week, the term and all time.
  figures.push_back(
      {"winCountLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "weekly_wins_count"); }});
  figures.push_back(
      {"loseCountLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "weekly_loses_count"); }});
  figures.push_back(
      {"drawCountLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "weekly_draws_count"); }});
  figures.push_back(
      {"currentWinLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "current_wins_count"); }});
  figures.push_back(
      {"currentLoseLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "current_loses_count"); }});
  figures.push_back(
      {"currentDrawLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "current_draws_count"); }});
  figures.push_back({"totalWinLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "wins_count"); }});
  figures.push_back({"totalLoseLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "loses_count"); }});
  figures.push_back({"totalDrawLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "draws_count"); }});
  // And its bests since the founding: the most BP of one battle, and the strongest blow.
  figures.push_back({"maxGetBpLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "max_gained_bp"); }});
  figures.push_back({"maxDamageLabel", "GuildPage", [](const Seen& seen) { return SummaryOf(seen, "max_damage"); }});
  // The badges of the search's top page: the requests to join the player's guild that wait for an answer, and the
  // guilds' invitations that wait for the player's.
  // The talk tab's badge, which goes while the talk is in view: its messages are then read.
  figures.push_back(
      {.label = "chatBadgeLabel", .within = "GuildPage", .reads = &UnreadTalk, .hidesAtZero = "chatBadgeObj"});
  // Each button goes with its badge, and its greyed form shows in its place, while nothing waits.
  figures.push_back({.label = "waitingSubmitButtonBadgeText",
                     .within = "GuildSearchTopPage",
                     .reads = [](const Seen& seen) -> std::optional<std::int64_t> {
                       const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
                       if (!member) return std::nullopt;
                       return seen.world["guild_user_requests"].Count({{"guild_id", (*member)["guild_id"]}});
                     },
                     .hidesAtZero = "waitingSubmitButton"});
  figures.push_back({.label = "scountedsButtonBadgeText",
                     .within = "GuildSearchTopPage",
                     .reads =
                         [](const Seen& seen) {
                           return std::optional(seen.world["guild_user_scouts"].Count({{"scouted_user_id", seen.me}}));
                         },
                     .hidesAtZero = "scountedsButton"});
  // The members in the seats and those without one, on the position pages, and how many seats of each kind wait for a
  // member.
  AddPositionRowFigures<ListItemPositionUserCtrl>(figures);
  AddPositionRowFigures<ListItemUserCtrl>(figures);
  figures.push_back({"countLabel", "", [](const Seen& seen) -> std::optional<std::int64_t> {
                       const Ref<ListItemPositionCtrl> row = seen.Row<ListItemPositionCtrl>();
                       if (!row || !row->Seat()) return std::nullopt;
                       // A seat is vacant while no member holds it.
                       std::int64_t vacant = 0;
                       for (const server::Row& seat : seen.world["guild_positions"].Where(
                                {{"guild_id", row->Seat()->GuildId}, {"position_id", row->Seat()->PositionId}})) {
                         if (seat["guild_user_id"].IsNull() || !seen.world["guild_users"].Find(seat["guild_user_id"])) {
                           ++vacant;
                         }
                       }
                       return vacant;
                     }});
  // A listed guild's members, the player among them once they have joined it, and its places.
  figures.push_back(
      {"MemberAmount", "GuildSearchItem", [](const Seen& seen) { return OfTheListedGuild(seen, "users_count"); }});
  figures.push_back(
      {"MemberAmount", "GuildSearchItem", [](const Seen& seen) { return OfTheListedGuild(seen, "capacity"); }, 1});
  // And its rating, unless it is provisional.
  figures.push_back({"ratingLabel", "GuildSearchItem", [](const Seen& seen) -> std::optional<std::int64_t> {
                       const Ref<GuildSearchItem> row = seen.Row<GuildSearchItem>();
                       const server::Row* guild =
                           row && row->Shown() ? seen.world["guilds"].Find(row->Shown()->Id) : nullptr;
                       if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
                       return (*guild)["rating"].Int();
                     }});
  // And its 参加率, in whole percent before its tenth, which its members' 出席率 on its page average.
  figures.push_back({"AverageJoinLabel", "GuildSearchItem", [](const Seen& seen) -> std::optional<std::int64_t> {
                       const Ref<GuildSearchItem> row = seen.Row<GuildSearchItem>();
                       const server::Row* guild =
                           row && row->Shown() ? seen.world["guilds"].Find(row->Shown()->Id) : nullptr;
                       if (!guild) return std::nullopt;
                       return static_cast<std::int64_t>((*guild)["attend_rate"].Real());
                     }});
  // And its results of the term, as a listed guild's row writes them: won, lost and drawn.
  figures.push_back({"RecentResultlLabel", "GuildSearchItem", &ListedSummary<WINS>, 0});
  figures.push_back({"RecentResultlLabel", "GuildSearchItem", &ListedSummary<LOSES>, 1});
  figures.push_back({"RecentResultlLabel", "GuildSearchItem", &ListedSummary<DRAWS>, 2});
  // And their average level, whole levels rounded down, of a guild that is registered in the search ("-" otherwise).
  figures.push_back({"AverageLevel", "GuildSearchItem", [](const Seen& seen) -> std::optional<std::int64_t> {
                       const Ref<GuildSearchItem> row = seen.Row<GuildSearchItem>();
                       if (!row || !row->Shown()) return std::nullopt;
                       if (!seen.world["guild_searches"].FindBy({{"guild_id", row->Shown()->Id}})) return std::nullopt;
                       return AverageLevelOf(seen.world, row->Shown()->Id);
                     }});
  // The guild that a removed player is in now, as its window tells it.
  figures.push_back({"levelLabel", "ResignPopup", [](const Seen& seen) -> std::optional<std::int64_t> {
                       const server::Row* member = server::MembershipOf(seen.world, seen.me);
                       return member ? AverageLevelOf(seen.world, (*member)["guild_id"]) : std::nullopt;
                     }});
  return figures;
}

std::optional<std::int64_t> MemberOfTheRow(const SceneObject& touched) {
  const Ref<ListItemMemberCtrl> row = touched.GetInParent<ListItemMemberCtrl>();
  return row && row->Member() ? std::optional(row->Member()->UserId) : std::nullopt;
}

// A member's row, whose expulsion and profile name the member; a guild's row of a search or of the scouts, whose
// application, approval or refusal names the guild; a player found by the player search, whose scout and profile name
// the player; a line of the chat, whose writer's profile names the writer.
RECORD_ROWS {
  return {{MemberOfTheRow, "target_user_id"},
          {MemberOfTheRow, "user_id"},
          // A member of the hand-over's list, whose question names the member that it hands the guild to.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListItemMemberCtrl> row = touched.GetInParent<ListItemMemberCtrl>();
             if (!row || row->Type() != ListItemMemberCtrl::DISPLAY_TYPE::MasterChangeList || !row->Member()) {
               return std::nullopt;
             }
             return row->Member()->UserId;
           },
           "",
           []() -> std::optional<std::int64_t> {
             for (const Ref<ListItemMemberCtrl>& asked : World::FindComponents<ListItemMemberCtrl>()) {
               if (asked->ActiveInHierarchy() && asked->Type() == ListItemMemberCtrl::DISPLAY_TYPE::MasterChangePopup &&
                   asked->Member()) {
                 return asked->Member()->UserId;
               }
             }
             return std::nullopt;
           }},
          // A member's card on the guild page's strip, and a rookie found, whose profiles name them.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<MemberLoopCtrl> card = touched.GetInParent<MemberLoopCtrl>();
             return card && card->guildUser() ? std::optional(card->guildUser()->UserId) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<RookieUserSearchItemCtrl> row = touched.GetInParent<RookieUserSearchItemCtrl>();
             return row && row->UserId() != 0 ? std::optional(row->UserId()) : std::nullopt;
           },
           "user_id"},
          // A seat's holder, whom its removal names with the seat, and a member without one, whom the appointment
          // names.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListItemPositionUserCtrl> row = touched.GetInParent<ListItemPositionUserCtrl>();
             return row && row->Member() ? std::optional(row->Member()->UserId) : std::nullopt;
           },
           "user_id"},
          // The seat only for its removal: a member moved names the vacant seat chosen before.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListItemPositionUserCtrl> row = touched.GetInParent<ListItemPositionUserCtrl>();
             if (!row || !row->Seat()) return std::nullopt;
             for (const SceneObject* at = &touched; at != row->Object(); at = at->ParentPointer()) {
               if (at->Name() == "RemoveButton") return row->Seat()->Id;
             }
             return std::nullopt;
           },
           "guild_position_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListItemUserCtrl> row = touched.GetInParent<ListItemUserCtrl>();
             return row && row->Member() ? std::optional(row->Member()->UserId) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<UserSearchItemCtrl> row = touched.GetInParent<UserSearchItemCtrl>();
             return row && row->UserId() != 0 ? std::optional(row->UserId()) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListGuildChatCtrl> row = touched.GetInParent<ListGuildChatCtrl>();
             return row && row->Message() ? std::optional(row->Message()->UserId) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<GuildSearchItem> row = touched.GetInParent<GuildSearchItem>();
             return row && row->Shown() ? std::optional(row->Shown()->Id) : std::nullopt;
           },
           "guild_id"}};
}

// The record of a table that a condition's text names: the one whose label, after the prefix, the text begins with
// (the longest where several do, as a label shows a suffix after it), as the request writes its id; "0" for no
// condition.
template <class T>
std::optional<std::string> RecordLabelled(std::string_view text, std::string_view prefix = "") {
  if (text == BaseSearchPopup::NO_CONDITION) return "0";
  std::optional<std::int64_t> found;
  std::size_t longest = 0;
  for (const Rec<T>& row : T::All()) {
    const std::string label = std::string(prefix) + row->Label;
    if (!row->Label.empty() && text.starts_with(label) && label.size() > longest) {
      found = row->Id;
      longest = label.size();
    }
  }
  return found ? std::optional(std::to_string(*found)) : std::nullopt;
}

template <class Popup, class T>
std::optional<std::string> ConditionOf(const SceneObject& label, std::string_view text) {
  return label.GetInParent<Popup>() ? RecordLabelled<T>(text) : std::nullopt;
}

// Whether the label stands in a window of the component of that name, for a window whose class only its own file
// knows.
bool InWindowOf(const SceneObject& label, std::string_view component) {
  for (Ref<SceneObject> at = label.Parent(); at; at = at->Parent()) {
    for (const auto& owned : at->OwnedComponents()) {
      if (owned->Class().name == component) return true;
    }
  }
  return false;
}

// What a request writes for the text at a place of a list of texts, from the list of values beside it.
template <class Texts, class Values>
std::optional<std::string> ValueBeside(std::string_view text, const Texts& texts, const Values& values) {
  for (std::size_t at = 0; at < std::size(texts) && at < std::size(values); ++at) {
    if (text == std::string_view(texts[at])) return fmt::format("{}", values[at]);
  }
  return std::nullopt;
}

// A rookie's condition of at least a figure, whose texts the rules make of their values.
template <const auto& Values>
std::optional<std::string> RookieAtLeast(const SceneObject& label, std::string_view text) {
  if (!label.GetInParent<RookieUserSearchPopup>()) return std::nullopt;
  std::vector<std::string> texts;
  for (const int value : Values)
    texts.push_back(RookieSesrchSeting::StringFormat(value, RookieSesrchSeting::STATUS_LABEL));
  return ValueBeside(text, texts, Values);
}

// The conditions that the search windows show as the player sends them: each names the record, or the value, that the
// search or the registration asks for.
CHOSEN_VALUES {
  namespace Rules = RookieSesrchSeting;
  return {
      {"FirstMoodLabel", "first_mood_id", &ConditionOf<BaseSearchPopup, Mood>},
      {"MoodLabel", "first_mood_id", &ConditionOf<BaseSearchPopup, Mood>},
      {"SecondMoodLabel", "second_mood_id", &ConditionOf<BaseSearchPopup, Mood>},
      {"MoodSecondLabel", "second_mood_id", &ConditionOf<BaseSearchPopup, Mood>},
      {"FirstAppealLabel", "first_appeal_id", &ConditionOf<BaseSearchPopup, Appeal>},
      {"SecondAppealLabel", "second_appeal_id", &ConditionOf<BaseSearchPopup, Appeal>},
      {"atkDfnSumLabel", "needed_atk_dfn_sum_id", &ConditionOf<BaseSearchPopup, NeededAtkDfnSum>},
      {"battlePositionLabel", "needed_battle_position_id", &ConditionOf<BaseSearchPopup, NeededBattlePosition>},
      {"stayTermLabel", "stay_term_id", &ConditionOf<BaseSearchPopup, StayTerm>},
      {"usersCountLabel", "needed_users_count_id", &ConditionOf<BaseSearchPopup, NeededUsersCount>},
      {"ratingLabel", "needed_rating_id", &ConditionOf<GuildSearchPopup, NeededRating>},
      {"OrderLabel", "guild_search_order_id", &ConditionOf<GuildSearchPopup, GuildSearchOrder>},
      {"OrderLabel", "user_search_order_id", &ConditionOf<UserSearchPopup, UserSearchOrder>},
      {"RankLabel", "grade",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         return label.GetInParent<GuildSearchPopup>() ? RecordLabelled<Grade>(text, "ギルドランク") : std::nullopt;
       }},
      // The guild search asks for rookies and the approval by the place of the choice; a recruitment takes rookies
      // or not.
      {"RookieLabel", "rookie",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (label.GetInParent<GuildSearchPopup>()) {
           return ValueBeside(text, std::array{BaseSearchPopup::NO_CONDITION, "OK", "NG"}, std::array{0, 1, 2});
         }
         if (label.GetInParent<RecruitPopup>()) return ValueBeside(text, std::array{"OK", "NG"}, std::array{1, 0});
         return std::nullopt;
       }},
      // The guild search asks for the approval by the place of the choice; the master's approval window sends the
      // guild's policy, and whether other guilds' players may ask to join from the guild page.
      {"ApprovalLabel", "auto_approval",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (InWindowOf(label, "ApprovalPopup")) {
           return ValueBeside(text, std::array{"自動承認", "手動承認"}, std::array{1, 0});
         }
         if (!label.GetInParent<GuildSearchPopup>()) return std::nullopt;
         return ValueBeside(text, std::array{BaseSearchPopup::NO_CONDITION, "自動承認", "手動承認"},
                            std::array{0, 1, 2});
       }},
      {"ApprovalFromTopLabel", "accept_request_at_top",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (!InWindowOf(label, "ApprovalPopup")) return std::nullopt;
         return ValueBeside(text, std::array{"許可する", "許可しない"}, std::array{1, 0});
       }},
      {"rookieLevelLabel", "level", &RookieAtLeast<Rules::Level>},
      {"rookieMaxDamageLabel", "max_damage", &RookieAtLeast<Rules::MaxDamage>},
      {"rookieMaxYellLabel", "max_yell", &RookieAtLeast<Rules::MaxYell>},
      {"rookieMaxYellCountLabel", "max_yell_count", &RookieAtLeast<Rules::MaxYellCount>},
      {"rookieAttendCountLabel", "attend_count",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (!label.GetInParent<RookieUserSearchPopup>()) return std::nullopt;
         return ValueBeside(text, Rules::STATUS_BATTLE_LABEL, Rules::AttendCount);
       }},
      {"rookieMaxAtkDfnSumLabel", "max_atk_dfn_sum",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (!label.GetInParent<RookieUserSearchPopup>()) return std::nullopt;
         if (GlobalSetting::IsRookieSupport1stUpdateStart()) {
           return ValueBeside(text, Rules::MaxAtkDfnSumDisp1stUpdateAfter, Rules::MaxAtkDfnSum1stUpdateAfter);
         }
         return ValueBeside(text, Rules::MaxAtkDfnSumDisp, Rules::MaxAtkDfnSum);
       }},
      {"rookieSearchOrderLabel", "order",
       [](const SceneObject& label, std::string_view text) -> std::optional<std::string> {
         if (!label.GetInParent<RookieUserSearchPopup>()) return std::nullopt;
         return ValueBeside(text, Rules::Order, Rules::OrderKey);
       }},
  };
}

}  // namespace
}  // namespace olvane
