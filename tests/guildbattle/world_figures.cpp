#include "tests/support/world_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/live/battle_skill_select_popup.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/member_hearts_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/prepare/battle_result_detail_count_popup.h"
#include "guildbattle/prepare/battle_result_items.h"
#include "guildbattle/prepare/guild_battle_prepare_page.h"
#include "guildbattle/prepare/schedule_items.h"
#include "model/guild/guild.h"
#include "model/guild/rookie.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/support/price_watch.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// The battle points count up to a new value in 0.8 s.
constexpr double POINTS_LAG = 1.2;
// A time left reads anew each second: a figure that stands off for longer than this is wrong, whatever it has counted
// down through meanwhile, as one drawn on a clock of its own stands a second behind.
constexpr double COMBO_TIME_LAG = 0.5;
// A mate's heal and a strike of the enemy's that the server makes in the same moment come in pushes of their own, a
// poll apart, and the player's HP counts to each in turn: up to what the heal left and down to what the strike did.
// A window's time left is a clock: it steps down once a second, and an action that renews the window sets it back up
// to its whole length, so on a slow machine its seconds step down from the renewed value within a frame or two of it.
constexpr char WINDOW_RENEWED[] = "an action renews the window, and its clock steps down from there at once";
constexpr char HEAL_AND_STRIKE[] = "a heal and a strike of one moment come a push apart, and the HP counts to each";
// The points wait while a presentation plays, and count up to the battle's as it ends. None plays longer than this,
// so that a presentation that never ends, seen or not, cannot hold the figures for good.
constexpr double LONGEST_PRESENTATION = 15;
bool IsHeldByAPresentation() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return state && !state->EnableUIUpdate() && state->UIUpdateHeldSeconds() < LONGEST_PRESENTATION;
}

// The running battle of the player's guild, and the side that it faces.
server::Row* MyMatch(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  return member ? server::battle::CurrentMatch(seen.world, (*member)["guild_id"]) : nullptr;
}

std::optional<std::int64_t> PointsOf(const server::Row* match) {
  return match ? std::optional((*match)["battle_p"].Int()) : std::nullopt;
}

// The battle that the history's row at that place stands for, as the server lists the guild's battles, the latest
// first.
server::Row* HistoryInItsPlace(const Seen& seen) {
  const Ref<BattleResultItemCtrl> row = seen.Row<BattleResultItemCtrl>();
  if (!row || !row->History()) return nullptr;
  const std::string& name = row->Object()->Name();
  const std::size_t digits = name.rfind('_');
  if (!name.starts_with("21BattleResultItemCtrl_") || digits == std::string::npos) return nullptr;
  const auto place = static_cast<std::size_t>(ParseInt(name.substr(digits + 1)));
  server::Rows histories =
      seen.world["guild_battle_histories"].Where({{"guild_id", row->History()->GuildId}}).SortByDescending("start_at");
  return place < histories.size() ? &histories[place].get() : nullptr;
}

// How many battles the history page lists: the latest of the guild that it asked for, as many as it asks for at most.
std::optional<std::int64_t> BattlesListed(const Seen& seen) {
  constexpr std::int64_t ASKED_FOR = 10;
  const std::vector<server::Call> asked =
      seen.server ? seen.server->Calls("my_guilds/histories") : std::vector<server::Call>{};
  if (asked.empty()) return std::nullopt;
  const std::int64_t fought =
      std::ssize(seen.world["guild_battle_histories"].Where({{"guild_id", asked.back().Int("guild_id")}}));
  return std::min(fought, ASKED_FOR);
}

// A column of the player's seat in the running battle: the guild battle's, or the king's; none in the tutorial's
// scripted battle.
std::optional<std::int64_t> MySeatColumn(const Seen& seen, const char* column) {
  if (TutorialManager::NowTutorial()) return std::nullopt;
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!member) return std::nullopt;
  server::Row* match = server::battle::CurrentMatch(seen.world, (*member)["guild_id"]);
  if (!match) match = server::king::KingMatchOf(seen.world, (*member)["guild_id"]);
  const server::Row* seat = match ? server::battle::SeatOf(seen.world, *match, seen.me) : nullptr;
  return seat ? std::optional((*seat)[column].Int()) : std::nullopt;
}

// The player's AP in the running battle; none in the tutorial's scripted battle, whose gauges show its own script's
// values (AP 100 of 100, HP 30000 of 30000) and not the player's.
std::optional<std::int64_t> MyBattleAp(const Seen& seen) {
  if (TutorialManager::NowTutorial()) return std::nullopt;
  return std::optional(seen.Me()["ap"].Int());
}

// The cheers that the player has left to give in the running battle, the guild battle's or the king's.
std::optional<std::int64_t> CheersLeft(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!member) return std::nullopt;
  server::Row* match = server::battle::CurrentMatch(seen.world, (*member)["guild_id"]);
  if (!match) match = server::king::KingMatchOf(seen.world, (*member)["guild_id"]);
  if (!match) return std::nullopt;
  const std::int64_t given =
      seen.world["guild_battle_cheers"].Count({{"guild_battle_id", (*match)["guild_battle_id"]}, {"user_id", seen.me}});
  return std::max<std::int64_t>(0, server::battle::kCheersPerBattle - given);
}

// A column of the guild whose card the preparation page shows, the player's or the one it faces, or of its summary.
const server::Row* TheCardsGuild(const Seen& seen) {
  const Ref<MatchGuildItemCtrl> card = seen.Row<MatchGuildItemCtrl>();
  return card && card->Shown() ? seen.world["guilds"].Find(card->Shown()->Id) : nullptr;
}
std::optional<std::int64_t> OfTheCardsGuild(const Seen& seen, const char* column) {
  const server::Row* guild = TheCardsGuild(seen);
  return guild ? std::optional((*guild)[column].Int()) : std::nullopt;
}
std::optional<std::int64_t> OfTheCardsSummary(const Seen& seen, const char* column) {
  const Ref<MatchGuildItemCtrl> card = seen.Row<MatchGuildItemCtrl>();
  const server::Row* summary =
      card && card->Shown() ? seen.world["guild_summaries"].FindBy({{"guild_id", card->Shown()->Id}}) : nullptr;
  return summary ? std::optional((*summary)[column].Int()) : std::nullopt;
}

// The power of the strongest member of the card's guild, its ace, as the world holds the members: a rookie's is the
// power that counts in battle.
std::optional<std::int64_t> PowerOfTheCardsAce(const Seen& seen) {
  const server::Row* guild = TheCardsGuild(seen);
  if (!guild) return std::nullopt;
  std::optional<std::int64_t> strongest;
  for (const server::Row& member : seen.world["guild_users"].Where({{"guild_id", guild->Id()}})) {
    const std::int64_t power =
        Rookie::GetRookieAtkDfnSum(member["is_rookie"].Bool(), static_cast<int>(member["atk_dfn_sum"].Int()));
    strongest = std::max(strongest.value_or(power), power);
  }
  return strongest;
}

// The king that the player's guild fights now, and the seats of that battle.
server::Row* TheKing(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  server::Row* match = member ? server::king::KingMatchOf(seen.world, (*member)["guild_id"]) : nullptr;
  return match ? server::king::KingOf(seen.world, *match) : nullptr;
}
server::Rows SeatsAgainstTheKing(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  server::Row* match = member ? server::king::KingMatchOf(seen.world, (*member)["guild_id"]) : nullptr;
  return match ? server::battle::SeatsOf(seen.world, *match) : server::Rows{};
}

// The second king's shields left, which the meteor counter shows and as many meteors as stand on the stage (of five).
std::optional<std::int64_t> ShieldsLeft(const Seen& seen) {
  const server::Row* king = TheKing(seen);
  if (!king || (*king)["battle_phase"].Int() != server::king::kPhaseMeteor) return std::nullopt;
  return (*king)["shield_count"].Int();
}

// The king's HP, as its number writes it (none below 0, none beyond its most), and its most.
std::optional<std::int64_t> KingHp(const Seen& seen) {
  const server::Row* king = TheKing(seen);
  if (!king) return std::nullopt;
  return std::clamp<std::int64_t>((*king)["hp"].Int(), 0, std::max<std::int64_t>((*king)["max_hp"].Int(), 0));
}
std::optional<std::int64_t> KingColumn(const Seen& seen, const char* column) {
  const server::Row* king = TheKing(seen);
  return king ? std::optional((*king)[column].Int()) : std::nullopt;
}

// The king's barrier on its gauge, in hundredths of its most: the second king's while it holds one up before its
// finisher, the first king's while it stands (a barrier that the server has not raised again once its restore time
// has come stands whole). A whole barrier of the second king's is left out: its gauge reads empty as one just broken
// until the next level's comes.
std::optional<std::int64_t> BarrierShare(const Seen& seen, bool second) {
  const server::Row* king = TheKing(seen);
  if (!king || (*king)["max_barrier_hp"].Int() <= 0) return std::nullopt;
  std::int64_t hp = (*king)["barrier_hp"].Int();
  const std::int64_t most = (*king)["max_barrier_hp"].Int();
  if (second) {
    if ((*king)["battle_phase"].Int() != server::king::kPhaseDefend || hp >= most) return std::nullopt;
  } else {
    const server::Value& restore = (*king)["barrier_restore_at"];
    if (!restore.IsNull() && restore.Int() >= seen.world.Now()) return std::nullopt;
    if (hp < 1) hp = most;
  }
  return std::lround(100.0 * static_cast<double>(std::clamp<std::int64_t>(hp, 0, most)) / static_cast<double>(most));
}

// Whether the head's line names the king's HP, as it does only beside the king's gauge.
bool NamesHp(const Seen& seen) {
  const Ref<Label> line = seen.label.Get<Label>();
  return line && line->PlainText().find("HP ") != std::string::npos;
}

// The members standing against the king (each is in the front), of all who sit in the battle.
std::optional<std::int64_t> StandingAgainstTheKing(const Seen& seen) {
  const server::Rows seats = SeatsAgainstTheKing(seen);
  if (seats.empty()) return std::nullopt;
  return std::ranges::count_if(seats, [](const server::Row& seat) { return seat["hp"].Int() > 0; });
}

// The king's panels and its stage wait while a phase changes, and show the new phase as it ends.
bool IsHeldByTheKing() {
  const Ref<KingDragonInfoCtrlForAtlas> display = World::FindComponent<KingDragonInfoCtrlForAtlas>();
  return IsHeldByAPresentation() || (display && display->IsPhaseChanging());
}

// The first king's gauge stays empty, and its level the fallen one's, until its death and its banner have played.
bool IsHeldByTheKingsFall() {
  const Ref<KingDragonInfoCtrlForVuvevu> display = World::FindComponent<KingDragonInfoCtrlForVuvevu>();
  return IsHeldByTheKing() || (display && display->IsShowingAFall());
}

// The blessing's uses are the player's own, and only the player's action spends one: its presentation holds the aim's
// count as it holds the other displays, but the king's own motions (a phase that changes, its strike) do not, as the
// count cannot change under them.
bool IsHeldByTheActionsPresentation() {
  const SceneObject* motion = World::Find("DisplayBlockForDragonMotion").Get();
  return IsHeldByAPresentation() && !(motion && motion->ActiveInHierarchy());
}

std::optional<std::int64_t> ColumnOf(const server::Row* row, const char* column) {
  return row ? std::optional((*row)[column].Int()) : std::nullopt;
}

// The hero's blessing: the player's skills left that cost no AP in the king's battle.
std::optional<std::int64_t> HeroBonusLeft(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  server::Row* match = member ? server::king::KingMatchOf(seen.world, (*member)["guild_id"]) : nullptr;
  if (!match) return std::nullopt;
  for (const server::Row& seat : server::battle::SeatsOf(seen.world, *match)) {
    if (seat["user_id"] == seen.me) return seat["_free_skill_count"].Int();
  }
  return std::nullopt;
}

// What the members dealt in a battle against a king, to the king and to its barrier, as the battle's log holds it:
// the guild's whole, or one seat's ("" for the whole); and the meteors that they broke.
std::int64_t DealtToTheKing(server::World& world, const server::Value& battleId, const std::string& seat,
                            std::initializer_list<const char*> columns) {
  std::int64_t sum = 0;
  for (const server::Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", battleId}})) {
    // The king's own strikes name the members that they hurt.
    if (log["user_id"].Int() == 0) continue;
    for (const char* column : columns) {
      if (log[column].IsNull()) continue;
      for (const auto& [who, amount] : log[column].Fields().Columns()) {
        if (seat.empty() || who == seat) sum += amount.Int();
      }
    }
  }
  return sum;
}

// The last battle against a king, on the preparation page, a row of figures each: levels felled, the level reached,
// the guild's damage, then the player's damage, meteors and scales. The damage and the meteors are added up from the
// battle's log, the guild's from every member's blows, so that a row that shows another row's figure fails wherever
// the mates struck too.
std::optional<std::int64_t> LastKingBattleFigure(const Seen& seen, int at) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!member) return std::nullopt;
  server::Row last = server::king::LastResultOf(seen.world, (*member)["guild_id"], seen.me);
  if (last.Columns().empty()) return std::nullopt;
  const server::Value& battle = last["guild_battle_id"];
  const std::string mine = std::to_string(member->Id());
  switch (at) {
    case 0: return last["levels"].Int();
    case 1: return last["level_reached"].Int();
    case 2: return DealtToTheKing(seen.world, battle, "", {"damages", "barrier_damages"});
    case 3: return DealtToTheKing(seen.world, battle, mine, {"damages", "barrier_damages"});
    case 4: return DealtToTheKing(seen.world, battle, mine, {"meteors"});
    case 5: return last["scales"].Int();
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> OfTheLastKingBattle(const Seen& seen) {
  const SceneObject* row = seen.label.ParentPointer();
  const std::string name = row ? row->Name() : "";
  if (!name.starts_with("row") || name.size() != 4 || name[3] < '0' || name[3] > '9') return std::nullopt;
  return LastKingBattleFigure(seen, name[3] - '0');
}

// The king term's web page tells the same result in a table, a figure beside each heading.
std::optional<std::int64_t> OnTheKingsPage(const Seen& seen) {
  static constexpr std::array HEADINGS{"撃破した竜王",     "最後に戦った竜王",     "ギルドの総ダメージ",
                                       "あなたのダメージ", "あなたが壊したメテオ", "獲得した竜王のウロコ"};
  const std::optional<WebCell> cell = WebCellOf(seen.label, {"guild_battle_event_king/index"});
  if (!cell || cell->column != 1) return std::nullopt;
  const auto at = std::ranges::find(HEADINGS, cell->heading);
  return at == HEADINGS.end() ? std::nullopt : LastKingBattleFigure(seen, static_cast<int>(at - HEADINGS.begin()));
}

// A web page's ranking, each row's figure after the place and the name: the guild's or the player's that the row's
// link names, as the world keeps the figure that the ranking ranks by.
std::optional<std::int64_t> RankedOnAWebPage(const Seen& seen) {
  const std::optional<WebCell> cell =
      WebCellOf(seen.label, {"bravery_ranking/index", "guilds/rating_rankings", "guild_ranking_battle/index",
                             "guild_region_battle/ranking/show"});
  if (!cell || cell->column != 2 || !seen.server) return std::nullopt;
  // The ranking is the world as the page was served: held to it until the clock has moved on a second, as the other
  // players' battles move the guilds' figures on.
  const std::optional<std::int64_t> servedAt = seen.server->LastReceivedAt("web/" + cell->page);
  if (!servedAt || seen.world.Now() > *servedAt + 1) return std::nullopt;
  const std::optional<std::int64_t> guildId = LinkQueryInt(cell->link, "guild_id");
  if (cell->page == "bravery_ranking/index") {
    const std::optional<std::int64_t> userId = LinkQueryInt(cell->link, "user_id");
    const server::Row* user = userId ? seen.world["users"].Find(*userId) : nullptr;
    return user ? std::optional((*user)["atk_dfn_sum"].Int()) : std::nullopt;
  }
  const auto ofTheGuild = [&](const char* table, const char* column) -> std::optional<std::int64_t> {
    const server::Row* row = guildId ? seen.world[table].FindBy({{"guild_id", *guildId}}) : nullptr;
    return row ? std::optional((*row)[column].Int()) : std::nullopt;
  };
  if (cell->page == "guilds/rating_rankings") {
    const server::Row* guild = guildId ? seen.world["guilds"].Find(*guildId) : nullptr;
    return guild ? std::optional((*guild)["rating"].Int()) : std::nullopt;
  }
  if (cell->page == "guild_ranking_battle/index") return ofTheGuild("guild_ratings", "total_battle_p");
  if (cell->page == "guild_region_battle/ranking/show") return ofTheGuild("guild_region_battle_guild_scores", "point");
  return std::nullopt;
}

// The battle whose result the detail shows, as the world keeps it, and the player's own figures of it.
const server::Row* TheDetailsBattle(const Seen& seen) {
  const Ref<BattleResultDetailCountPopup> popup = seen.Row<BattleResultDetailCountPopup>();
  return popup && popup->History() ? seen.world["guild_battle_histories"].Find(popup->History()->Id) : nullptr;
}
const server::Row* MyFiguresOfTheDetailsBattle(const Seen& seen) {
  const server::Row* history = TheDetailsBattle(seen);
  return history ? seen.world["user_guild_battle_histories"].FindBy(
                       {{"guild_battle_history_id", history->Id()}, {"user_id", seen.me}})
                 : nullptr;
}

// The faints that a guild's members dealt in a battle, as its log tells of each blow and dragon break that struck one
// down: the whole guild's, or one member's. A log that names no one struck down (a battle that the world began with,
// told in words only) tells nothing, and the result's own count stands.
std::optional<std::int64_t> FaintsTold(server::World& world, const server::Row& history,
                                       std::optional<server::Id> user) {
  std::optional<std::int64_t> count;
  for (const server::Row& log : world["guild_battle_logs"].Where(
           {{"guild_battle_id", history["guild_battle_id"]}, {"guild_id", history["guild_id"]}})) {
    if (log["defeated"].IsNull()) continue;
    count = count.value_or(0);
    if (!user || log["user_id"].Int() == *user) *count += std::ssize(log["defeated"].Items());
  }
  return count;
}

// The damage that a guild's members dealt in a battle, as its log keeps what each blow and each dragon break struck
// in all, beside what a line-up that the world began with had dealt before the log began: the sum of one member's, or
// his best; the guild's best without one. A break strikes for the member who called it, as his blows do. A battle that
// the world began with ended tells nothing, and the result's own figure stands.
std::optional<std::int64_t> DamageTold(server::World& world, const server::Row& history, std::optional<server::Id> user,
                                       bool best) {
  std::optional<std::int64_t> told;
  if (!history["_played"].Bool()) return told;
  for (const server::Row& log : world["guild_battle_logs"].Where(
           {{"guild_battle_id", history["guild_battle_id"]}, {"guild_id", history["guild_id"]}})) {
    if (log["_dealt"].IsNull()) continue;
    told = told.value_or(0);
    if (user && log["user_id"].Int() != *user) continue;
    *told = best ? std::max(*told, log["_dealt"].Int()) : *told + log["_dealt"].Int();
  }
  if (!told) return told;
  for (const server::Row& member :
       world["user_guild_battle_histories"].Where({{"guild_battle_history_id", history.Id()}})) {
    if (user && member["user_id"].Int() != *user) continue;
    const std::int64_t before = member[best ? "_best_before" : "_dealt_before"].Int();
    *told = best ? std::max(*told, before) : *told + before;
  }
  return told;
}

// The guild's longest combo of a kind in a battle, as its log tells it: the highest count that a row of that kind
// names, since a chain's count only grows until it breaks. The other guild's rows, which the same log shows, are its
// own. None where the log tells of no combo of that kind, or for a battle that the world began with ended.
std::optional<std::int64_t> LongestComboTold(server::World& world, const server::Row& history, int kind) {
  std::optional<std::int64_t> longest;
  if (!history["_played"].Bool()) return longest;
  for (const server::Row& log : world["guild_battle_logs"].Where(
           {{"guild_battle_id", history["guild_battle_id"]}, {"guild_id", history["guild_id"]}, {"kind", kind}})) {
    if (!log["combos"].IsNull()) longest = std::max(longest.value_or(0), log["combos"].Int());
  }
  return longest;
}

// The guild's records of the battle in the detail, each beside its heading: the faints, the best damage and the longest
// combos as the log tells them.
std::optional<std::int64_t> GuildRecordOfTheDetail(const Seen& seen, const char* column) {
  const server::Row* history = TheDetailsBattle(seen);
  if (!history) return std::nullopt;
  const std::string_view name = column;
  std::optional<std::int64_t> told;
  if (name == "stun_count") told = FaintsTold(seen.world, *history, std::nullopt);
  if (name == "max_damage") told = DamageTold(seen.world, *history, std::nullopt, true);
  if (name == "max_assault_combo") told = LongestComboTold(seen.world, *history, server::battle::kKindAssault);
  if (name == "max_yell_combo") told = LongestComboTold(seen.world, *history, server::battle::kKindYell);
  return told ? told : std::optional((*history)[column].Int());
}

// The player's figures in the detail, a row each, in the order of the line he fought in, and his place among the
// guild's members beside each (none where he has no place, which reads "-").
std::optional<std::int64_t> MyRecordOfTheDetail(const Seen& seen, bool rank) {
  static constexpr std::array<const char*, 7> FRONT{
      "given_damage", "received_damage", "max_damage", "given_stun_count", "assault_count", "magic_count", ""};
  static constexpr std::array<const char*, 7> BACK{"given_yell",       "max_yell",    "given_damage", "max_damage",
                                                   "given_stun_count", "shoot_count", "yell_count"};
  const server::Row* mine = MyFiguresOfTheDetailsBattle(seen);
  const SceneObject* row = seen.label.ParentPointer();
  if (!mine || (*mine)["joined_at"].IsNull() || !row) return std::nullopt;
  const auto at = static_cast<std::size_t>(row->SiblingIndex());
  const bool front = (*mine)["index"].Int() < UserGuildBattleHistory::FRONT_SLOT_COUNT;
  const char* column = at < FRONT.size() ? (front ? FRONT : BACK)[at] : "";
  if (!*column) return std::nullopt;
  if (rank) {
    const std::int64_t place = (*mine)[fmt::format("{}_rank", column)].Int();
    return place > 0 ? std::optional(place) : std::nullopt;
  }
  const server::Row* history = TheDetailsBattle(seen);
  const std::string_view name = column;
  std::optional<std::int64_t> told;
  if (name == "given_stun_count") told = FaintsTold(seen.world, *history, seen.me);
  if (name == "given_damage" || name == "max_damage") {
    told = DamageTold(seen.world, *history, seen.me, name == "max_damage");
  }
  return told ? told : std::optional((*mine)[column].Int());
}

// The best of either line beside a battle's result: the front's by the damage that he dealt, the back's by his cheer.
std::optional<std::int64_t> OfTheMvp(const Seen& seen) {
  const Ref<ListItemMvpUserCtrl> item = seen.Row<ListItemMvpUserCtrl>();
  const server::Row* mvp =
      item && item->Shown() ? seen.world["user_guild_battle_histories"].Find(item->Shown()->Id) : nullptr;
  const server::Row* history =
      mvp ? seen.world["guild_battle_histories"].Find((*mvp)["guild_battle_history_id"]) : nullptr;
  if (!history) return std::nullopt;
  if (!item->IsFront()) return (*mvp)["given_yell"].Int();
  const std::optional<std::int64_t> told = DamageTold(seen.world, *history, (*mvp)["user_id"].Int(), false);
  return told ? told : std::optional((*mvp)["given_damage"].Int());
}

// A guild's rating where a battle of its names it: a past battle's row of the schedule, the guild's and the enemy's
// after it, as its history keeps them; the result that the page shows after a battle, each guild's as it stands now.
std::optional<std::int64_t> RatingBesideABattle(const Seen& seen, bool ally) {
  if (const Ref<ListItemBattleScheduleCtrl> row = seen.Row<ListItemBattleScheduleCtrl>()) {
    const server::Row* history =
        row->History() ? seen.world["guild_battle_histories"].Find(row->History()->Id) : nullptr;
    return ColumnOf(history, ally ? "_rating" : "_enemy_rating");
  }
  const Ref<GuildBattlePreparePage> page = seen.Row<GuildBattlePreparePage>();
  const Rec<GuildBattleHistory> shown = page ? page->currentGuildBattleHistory() : nullptr;
  const server::Row* guild = shown ? seen.world["guilds"].Find(ally ? shown->GuildId : shown->EnemyGuildId) : nullptr;
  if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
  return (*guild)["rating"].Int();
}

// The whole seconds left, rounded up as the game counts them, of a combo's window, as the server keeps the combo of
// that kind
// ("assault"): from its last action for five minutes, and no longer than the battle with its loss time; none once the
// window has closed.
std::optional<std::int64_t> ComboSecondsLeft(const Seen& seen, std::string_view kind) {
  if (TutorialManager::NowTutorial()) return std::nullopt;
  server::Row* match = MyMatch(seen);
  if (!match) return std::nullopt;
  const server::Value& at = (*match)[fmt::format("{}_combo_at", kind)];
  if (at.IsNull() || (*match)[fmt::format("{}_combos", kind)].Int() == 0) return std::nullopt;
  // A window that the game has not heard of yet (an action whose answer or push is on its way) is none to hold it to:
  // the time is held to the window that the game knows, as the world keeps it.
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleStatus> own = state && state->GuildBattle ? state->GuildBattle->Status : nullptr;
  if (!own) return std::nullopt;
  const std::optional<DateTime> known = kind == "assault" ? own->AssaultComboAt
                                        : kind == "magic" ? own->MagicComboAt
                                        : kind == "shoot" ? own->ShootComboAt
                                                          : own->YellComboAt;
  if (!known || DateTimeUtil::UnixTime(*known) != at.Int()) return std::nullopt;
  const server::Row& battle = server::battle::BattleOf(seen.world, *match);
  const std::int64_t end =
      std::min(at.Int() + server::battle::kComboSeconds, battle["end_at"].Int() + battle["loss_time"].Int());
  const std::int64_t left = end * 1000 - DateTimeUtil::UnixTimeMilliseconds(Times::Now());
  return left > 0 ? std::optional(CountedSecondsLeft(left)) : std::nullopt;
}

// Minutes (0) or seconds (1) of the wait until the guild's readied dragon break acts against a king, as its panel
// counts it down: from the break's start for its latency, within the battle, and against the second king two seconds
// longer, as that king's breaks act only once the server has published them. None until the game knows the break.
template <int part>
std::optional<std::int64_t> KingBreakWaitPart(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  server::Row* match = member ? server::king::KingMatchOf(seen.world, (*member)["guild_id"]) : nullptr;
  const server::Row* king = match ? server::king::KingOf(seen.world, *match) : nullptr;
  if (!king || (*match)["heart_start_at"].IsNull()) return std::nullopt;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleStatus> own = state && state->GuildBattle ? state->GuildBattle->Status : nullptr;
  if (!own || !own->HeartStartAt || DateTimeUtil::UnixTime(*own->HeartStartAt) != (*match)["heart_start_at"].Int()) {
    return std::nullopt;
  }
  const server::Row& battle = server::battle::BattleOf(seen.world, *match);
  const std::int64_t reactAt = (*match)["heart_start_at"].Int() + (*match)["heart_latency_secs"].Int();
  const std::int64_t publishWait = (*king)["king_id"].Int() == server::king::kAtlas ? 2000 : 0;
  const std::int64_t end =
      std::min(reactAt * 1000 + publishWait, (battle["end_at"].Int() + battle["loss_time"].Int()) * 1000);
  const std::int64_t left = CountedSecondsLeft(end - DateTimeUtil::UnixTimeMilliseconds(Times::Now()));
  return part == 0 ? left / 60 : left % 60;
}

// The kind of combo that an action button's time stands on, by the button's name.
std::string_view ComboOfTheButton(const Seen& seen) {
  const std::string path = seen.label.Path();
  for (const auto& [button, kind] : {std::pair{"AssaultButton", "assault"}, std::pair{"MagicButton", "magic"},
                                     std::pair{"ShootButton", "shoot"}, std::pair{"YellButton", "yell"}}) {
    if (path.find(button) != std::string::npos) return kind;
  }
  return "";
}

// Minutes (0) or seconds (1) of a time left, as "4:38" and "4分38秒" write it. The button follows the clock on the
// battle's tick, and may stand a second behind it as its second turns; the skill window's hint is drawn in every frame,
// and reads the second of the frame.
template <std::string_view (*kindOf)(const Seen&), int part, bool onTheTick = true>
std::optional<std::int64_t> ComboTimePart(const Seen& seen) {
  const std::string_view kind = kindOf(seen);
  const std::optional<std::int64_t> left = kind.empty() ? std::nullopt : ComboSecondsLeft(seen, kind);
  if (!left) return std::nullopt;
  const Ref<Label> label = seen.label.Get<Label>();
  const std::vector<std::int64_t> shown = label ? FiguresOf(label->PlainText()) : std::vector<std::int64_t>{};
  std::int64_t told = *left;
  if (onTheTick && shown.size() >= 2 && std::abs(shown[0] * 60 + shown[1] - *left) <= 1) {
    told = shown[0] * 60 + shown[1];
  }
  return part == 0 ? told / 60 : told % 60;
}

// The kind of combo that the skill window's hint counts down, by the kind of skills it shows: none where the hint
// names no time, as while the window is the player's own to wait out for a mate.
std::string_view ComboOfTheHint(const Seen& seen) {
  const Ref<GuildBattleSkillSelectPopup> popup = seen.Row<GuildBattleSkillSelectPopup>();
  const std::optional<Skill::KIND> shown = popup ? popup->KindShown() : std::nullopt;
  if (!shown) return "";
  using KIND = Skill::KIND;
  const std::string_view kind = *shown == KIND::Assault || *shown == KIND::Backup ? "assault"
                                : *shown == KIND::Magic                           ? "magic"
                                : *shown == KIND::Shoot                           ? "shoot"
                                : *shown == KIND::Yell                            ? "yell"
                                                                                  : "";
  const server::Row* match = MyMatch(seen);
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (kind.empty() || !match || !member) return "";
  return (*match)[fmt::format("{}_combo_guild_user_id", kind)] == (*member)["id"] ? "" : kind;
}

WORLD_FIGURES {
  return {
      {"AsyncPlayerBP", "GuildBattlePage", [](const Seen& seen) { return PointsOf(MyMatch(seen)); }, 0, POINTS_LAG, "",
       &IsHeldByAPresentation},
      {"AsyncEnemyBP", "GuildBattlePage",
       [](const Seen& seen) {
         server::Row* mine = MyMatch(seen);
         return PointsOf(mine ? server::battle::EnemyMatchOf(seen.world, *mine) : nullptr);
       },
       0, POINTS_LAG, "", &IsHeldByAPresentation},
      // Each row of the battle history shows the battle in its place.
      {"BattleMyPoint", "GuildBattleHistoryPage",
       [](const Seen& seen) { return ColumnOf(HistoryInItsPlace(seen), "battle_p"); }},
      {"BattleEnemyPoint", "GuildBattleHistoryPage",
       [](const Seen& seen) { return ColumnOf(HistoryInItsPlace(seen), "enemy_battle_p"); }},
      // And the guild's rating after it.
      {"myRatingLabel", "GuildBattleHistoryPage",
       [](const Seen& seen) { return ColumnOf(HistoryInItsPlace(seen), "_rating"); }},
      // As many rows as the guild has fought battles, up to the ten that the page asks for.
      {"HistoryTable", "GuildBattleHistoryPage", &BattlesListed, 0, 1, "", nullptr, Shows::Drawn,
       "21BattleResultItemCtrl_"},
      // Each guild's card before a battle: its members, its term's results and its rating, a provisional one not shown.
      {"guildMemberNumLabel", "", [](const Seen& seen) { return OfTheCardsGuild(seen, "users_count"); }},
      {"aceAtkDfnLabel", "", &PowerOfTheCardsAce},
      {"winCountLabel", "", [](const Seen& seen) { return OfTheCardsSummary(seen, "current_wins_count"); }},
      {"loseCountLabel", "", [](const Seen& seen) { return OfTheCardsSummary(seen, "current_loses_count"); }},
      {"drawCountLabel", "", [](const Seen& seen) { return OfTheCardsSummary(seen, "current_draws_count"); }},
      {"ratingLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* guild = TheCardsGuild(seen);
         if (!guild || (*guild)["apply_dummy_rating"].Bool()) return std::nullopt;
         return (*guild)["rating"].Int();
       }},
      // The player's HP and its most in either battle, which count to a new value as the AP does.
      {.label = "PlayerHpValue",
       .within = "",
       .reads = [](const Seen& seen) { return MySeatColumn(seen, "hp"); },
       .lagsBy = POINTS_LAG,
       .isHeld = &IsHeldByAPresentation,
       .passesThrough = HEAL_AND_STRIKE},
      {"PlayerHpValue", "", [](const Seen& seen) { return MySeatColumn(seen, "max_hp"); }, 1, POINTS_LAG, "",
       &IsHeldByAPresentation},
      // The player's AP in the guild battle, which counts to a new value as the header's does, and the cheers he has
      // left in the window that recovers it.
      {"PlayerApValue", "GuildBattlePage", &MyBattleAp, 0, POINTS_LAG, "", &IsHeldByAPresentation},
      // The time left of each combo's window on its action button.
      {.label = "Time",
       .within = "ComboInfo",
       .reads = &ComboTimePart<&ComboOfTheButton, 0>,
       .nth = 0,
       .lagsBy = COMBO_TIME_LAG,
       .isHeld = &IsHeldByAPresentation,
       .passesThrough = WINDOW_RENEWED},
      {.label = "Time",
       .within = "ComboInfo",
       .reads = &ComboTimePart<&ComboOfTheButton, 1>,
       .nth = 1,
       .lagsBy = COMBO_TIME_LAG,
       .isHeld = &IsHeldByAPresentation,
       .passesThrough = WINDOW_RENEWED},
      // And the skill window's hint of the combo that is the player's chance: 「4分38秒以内に攻撃でコンボ発生！」.
      {.label = "comboInfoLabel",
       .within = "",
       .reads = &ComboTimePart<&ComboOfTheHint, 0, false>,
       .nth = 0,
       .lagsBy = COMBO_TIME_LAG,
       .passesThrough = WINDOW_RENEWED},
      {.label = "comboInfoLabel",
       .within = "",
       .reads = &ComboTimePart<&ComboOfTheHint, 1, false>,
       .nth = 1,
       .lagsBy = COMBO_TIME_LAG,
       .passesThrough = WINDOW_RENEWED},
      // The wait of the dragon break that the guild readies against a king, on the player's panel.
      {.label = "PlayerDragonTimeLabel",
       .within = "",
       .reads = &KingBreakWaitPart<0>,
       .nth = 0,
       .lagsBy = COMBO_TIME_LAG,
       .isHeld = &IsHeldByAPresentation},
      {.label = "PlayerDragonTimeLabel",
       .within = "",
       .reads = &KingBreakWaitPart<1>,
       .nth = 1,
       .lagsBy = COMBO_TIME_LAG,
       .isHeld = &IsHeldByAPresentation},
      {"remainYellNumLabel", "ApHealPopup", &CheersLeft},
      // The gauges that the battle's windows borrow: the player's AP, and his HP and its most.
      {"ApValue", "GuildBattle", &MyBattleAp, 0, POINTS_LAG, "", &IsHeldByAPresentation},
      {.label = "HpValue",
       .within = "GuildBattle",
       .reads = [](const Seen& seen) { return MySeatColumn(seen, "hp"); },
       .lagsBy = POINTS_LAG,
       .isHeld = &IsHeldByAPresentation,
       .passesThrough = HEAL_AND_STRIKE},
      {"HpValue", "GuildBattle", [](const Seen& seen) { return MySeatColumn(seen, "max_hp"); }, 1, POINTS_LAG, "",
       &IsHeldByAPresentation},
      // The player's AP in the battle against the king, which counts to a new value as the header's does.
      {"PlayerApValue", "GuildBattleEventKingPage",
       [](const Seen& seen) { return std::optional(seen.Me()["ap"].Int()); }, 0, 1},
      // The meteor counter steps down a shield at a time, in a third of a second each.
      {"meteoriteCount", "KingInfoForAtlas", &ShieldsLeft, 0, 1, "", &IsHeldByTheKing, Shows::SpriteDigits},
      {"KDMeteo(Clone)", "",
       [](const Seen& seen) {
         const std::optional<std::int64_t> left = ShieldsLeft(seen);
         return left ? std::optional(std::clamp<std::int64_t>(*left, 0, KingDragonInfoCtrlForAtlas::METEORS))
                     : std::nullopt;
       },
       0, 1, "", &IsHeldByTheKing, Shows::Drawn, "Meteo"},
      // The king's HP and its most, its level, and the members still standing against it of all who sit in the
      // battle: what the king's pushes bring, which an older push may not put back.
      {"kingHpValueLabel", "KingInfoFor", &KingHp, 0, 1, "", &IsHeldByTheKingsFall},
      {"kingHpValueLabel", "KingInfoFor", [](const Seen& seen) { return KingColumn(seen, "max_hp"); }, 1, 1, "",
       &IsHeldByTheKingsFall},
      {"kingLevelLabel", "KingInfoFor", [](const Seen& seen) { return KingColumn(seen, "level"); }, 0, 1, "",
       &IsHeldByTheKingsFall},
      // The header's line names the king, its level and, beside the king's gauge, its HP, as the battle knows them:
      // counted from the end, as the king's name comes first. Beside the gauge it names what the gauge's panel does,
      // the fallen king's while its fall plays.
      {"KingLineLabel", "GuildBattleEventKingPage",
       [](const Seen& seen) { return NamesHp(seen) ? KingColumn(seen, "level") : std::nullopt; }, -3, 1, "",
       &IsHeldByTheKingsFall},
      {"KingLineLabel", "GuildBattleEventKingPage",
       [](const Seen& seen) { return NamesHp(seen) ? std::nullopt : KingColumn(seen, "level"); }, -1, 1, "",
       &IsHeldByTheKingsFall},
      {"KingLineLabel", "GuildBattleEventKingPage",
       [](const Seen& seen) { return NamesHp(seen) ? KingHp(seen) : std::nullopt; }, -2, 1, "", &IsHeldByTheKingsFall},
      {"KingLineLabel", "GuildBattleEventKingPage",
       [](const Seen& seen) { return NamesHp(seen) ? KingColumn(seen, "max_hp") : std::nullopt; }, -1, 1, "",
       &IsHeldByTheKingsFall},
      {"MemberCountLabel", "GuildBattleEventKingPage", &StandingAgainstTheKing, 0, 1, "", &IsHeldByAPresentation},
      {"MemberCountLabel", "GuildBattleEventKingPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Rows seats = SeatsAgainstTheKing(seen);
         return seats.empty() ? std::nullopt : std::optional(std::ssize(seats));
       },
       1, 1, "", &IsHeldByAPresentation},
      {"allyRatingLabel", "GuildBattlePreparePage", [](const Seen& seen) { return RatingBesideABattle(seen, true); }},
      {"enemyRatingLabel", "GuildBattlePreparePage", [](const Seen& seen) { return RatingBesideABattle(seen, false); }},
      {"kingResultValueLabels", "GuildBattlePreparePage", &OfTheLastKingBattle},
      // A battle's result in detail: the guild's records, and the player's own figures and places.
      {"guildMaxDamageLabel", "", [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "max_damage"); }},
      {"guildMaxYellLabel", "", [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "max_yell"); }},
      {"guildMaxAssaultCombosLabel", "",
       [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "max_assault_combo"); }},
      {"guildMaxYellCombosLabel", "", [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "max_yell_combo"); }},
      {"guildStunCountLabel", "", [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "stun_count"); }},
      {"guildCriticalCountLabel", "", [](const Seen& seen) { return GuildRecordOfTheDetail(seen, "critical_count"); }},
      {"personalResultLabel", "", [](const Seen& seen) { return MyRecordOfTheDetail(seen, false); }},
      {"personalRankingLabel", "", [](const Seen& seen) { return MyRecordOfTheDetail(seen, true); }},
      {"damegeLabel", "", &OfTheMvp},
      {"piece", "", &OnTheKingsPage},
      {"piece", "", &RankedOnAWebPage},
      // A member's AP on the list of a running battle, which asks again as the battle's log moves on while it stands
      // open: a few seconds after a mate's move, cheer or recovery. The list stood on the AP of its opening.
      {"Current", "MemberListPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<MemberListItemCtrl> row = seen.Row<MemberListItemCtrl>();
         const Ref<GuildDataManager> state = GuildDataManager::Instance();
         if (!row || !row->guildUser || !state || !state->GuildBattle || state->GuildBattle->IsBattleEnd()) {
           return std::nullopt;
         }
         // The player's AP is his own record's; a mate's, his seat's in the battle.
         if (row->guildUser->UserId == seen.me) return seen.Me()["ap"].Int();
         const server::Row* seat = nullptr;
         for (const server::Row& each :
              seen.world["guild_battle_members"].Where({{"user_id", row->guildUser->UserId}})) {
           if (!seat || each.Id() > seat->Id()) seat = &each;
         }
         if (!seat) return std::nullopt;
         return (*seat)["ap"].Int();
       },
       0, MemberListPopup::FOLLOW_SECONDS + 2},
      // A member's power on the battle's member list: the power that the battle counts, a rookie's doubled up to the
      // bound, which the row's badge says.
      {"atkDfnSumLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<MemberListItemCtrl> row = seen.Row<MemberListItemCtrl>();
         const server::Row* member =
             row && row->guildUser ? seen.world["guild_users"].Find(row->guildUser->Id) : nullptr;
         if (!member) return std::nullopt;
         return Rookie::GetRookieAtkDfnSum((*member)["is_rookie"].Bool(),
                                           static_cast<int>((*member)["atk_dfn_sum"].Int()));
       }},
      // The barrier's gauge of either king, which moves to a new value at once and trails it in a second.
      {"barrierMainColorProgressBar", "KingInfoForAtlas", [](const Seen& seen) { return BarrierShare(seen, true); }, 0,
       1, "", &IsHeldByTheKing, Shows::Fill},
      {"kingBarrierMainColorProgressBar", "KingInfoFor", [](const Seen& seen) { return BarrierShare(seen, false); }, 0,
       1, "", &IsHeldByTheKingsFall, Shows::Fill},
      // The level of the barrier that the second king holds up: one past the barriers broken before it.
      {"barrierLevelLabel", "KingInfoForAtlas",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* king = TheKing(seen);
         if (!king || (*king)["battle_phase"].Int() != server::king::kPhaseDefend) return std::nullopt;
         return (*king)["block_count"].Int() + 1;
       },
       0, 1, "", &IsHeldByTheKing},
      // The blessing's uses left, beside the player's HP against the first king and in each phase's aim against the
      // second.
      {"HeroBonusInfoLabel", "GuildBattleEventKingPage", &HeroBonusLeft, 0, 1, "", &IsHeldByAPresentation},
      {"meteoritePurposeDescriptionAP0CountSprite", "KingInfoForAtlas", &HeroBonusLeft, 0, 1, "",
       &IsHeldByTheActionsPresentation, Shows::SpriteDigits},
      {"barrierPurposeDescriptionAP0CountSprite", "KingInfoForAtlas", &HeroBonusLeft, 0, 1, "",
       &IsHeldByTheActionsPresentation, Shows::SpriteDigits},
      {"barrierBreakAP0NormalCountSprite", "KingInfoForAtlas", &HeroBonusLeft, 0, 1, "",
       &IsHeldByTheActionsPresentation, Shows::SpriteDigits},
      {"barrierBreakAP0BBCountSprite", "KingInfoForAtlas", &HeroBonusLeft, 0, 1, "", &IsHeldByTheActionsPresentation,
       Shows::SpriteDigits},
  };
}

// The meteors left, beside the meteors that stand on the second king's stage for them (five at most).
COUNTS_BESIDE {
  return {{.counter = "meteoriteCount",
           .shows = Shows::SpriteDigits,
           .things = "KDMeteo(Clone)",
           .drawn = "Meteo",
           .most = KingDragonInfoCtrlForAtlas::METEORS}};
}

// The head's line names the king, its level and its HP beside the king's own panels: the level that the gauge's panel
// or the band of a king that rises names, and the HP only beside the gauge that shows it, as it reads.
FIGURES_BESIDE {
  return {{{"KingLineLabel", "Lv.", 0}, {"kingLevelLabel", "", 0}},
          {{"KingLineLabel", "Lv.", 0}, {"kingInfoResurrectionLevelLabel", "", 0}},
          {{"KingLineLabel", "HP ", 0}, {"kingHpValueLabel", "", 0}, true},
          {{"KingLineLabel", "HP ", 1}, {"kingHpValueLabel", "", 1}, true},
          // The lesson's guide names the readied dragon break's wait as its panel shows it, minutes and seconds.
          {{"TextLabel", "待機時間の", 0}, {"PlayerDragonTimeLabel", "", 0}, true},
          {{"TextLabel", "待機時間の", 1}, {"PlayerDragonTimeLabel", "", 1}, true},
          // A skill window's faint notice counts to the same moment as the strip above it, minutes and seconds.
          {{"stunNoticeWhen", "あと", 0}, {"GaugeStunLabel", "あと", 0}},
          {{"stunNoticeWhen", "あと", 1}, {"GaugeStunLabel", "あと", 1}}};
}

// The player's AP as a skill spends it: against a king, with the minutes that the server counts back as it takes the
// request.
std::optional<std::int64_t> ApToSpend(server::World& world, server::Id me, const server::Call& /*call*/) {
  const server::Row& user = world["users"].At(me);
  const server::Row* member = world["guild_users"].FindBy({{"user_id", me}});
  server::Row* match = member ? server::king::KingMatchOf(world, (*member)["guild_id"]) : nullptr;
  const server::Row* seat = match ? server::battle::SeatOf(world, *match, me) : nullptr;
  const server::Row* king = match ? server::king::KingOf(world, *match) : nullptr;
  if (!seat || !king || (*king)["ap_recover_interval"].Int() <= 0) return user["ap"].Int();
  const std::int64_t start = (*seat)["_ap_recovered_at"].IsNull()
                                 ? server::battle::BattleOf(world, *match)["start_at"].Int()
                                 : (*seat)["_ap_recovered_at"].Int();
  const std::int64_t times = std::max<std::int64_t>(0, (world.Now() - start) / (*king)["ap_recover_interval"].Int());
  return std::min(server::king::ApCeiling(world, user), user["ap"].Int() + times * (*king)["ap_recover_amount"].Int());
}

// A recovery gives what its button says, up to the ceiling of the player's AP.
std::optional<std::int64_t> ApRecovered(const Paid& paid) {
  return std::min(server::king::ApCeiling(paid.world, paid.world["users"].At(paid.me)), paid.before + paid.price);
}

std::optional<std::int64_t> PlainAp(server::World& world, server::Id me, const server::Call& /*call*/) {
  return world["users"].At(me)["ap"].Int();
}

// Each skill of the skill windows, of the guild battle and of the king's, at the AP that it says (0 against a king
// while the hero's gift holds a free use, which takes none); and the recoveries of either battle, which give what
// they say.
PRICED_CONTROLS {
  constexpr const char* kGives = "a recovery adds to the AP, up to its ceiling";
  std::vector<PricedControl> controls = {
      {"", "GuildBattleSkillSelectPopupForEventKing", "LabelNumCost", 0, "guild_battles/action_king", &ApToSpend},
      {"", "BattleSkillSelectPopup", "LabelNumCost", 0, "guild_battles/action", &ApToSpend},
  };
  for (const auto& [button, path] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ap50HealButton", "guild_battles/recover_ap_daily"},
           {"ap80HealButton", "guild_battles/recover_ap_battle"}}) {
    controls.push_back({button, "", kOwnText, 0, path, &PlainAp, &ApRecovered, kGives});
  }
  return controls;
}

// A mate's row of the battle's member list, whose cheer names the mate; a battle of the history, whose 詳細 opens that
// battle's detail; a skill of either battle's skill window, which the player fires at a tap; a row of the deck's
// dragon breaks, whose 発動する invokes that break.
RECORD_ROWS {
  return {
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<GuildBattleHeartItemCtrl> row = touched.GetInParent<GuildBattleHeartItemCtrl>();
         return row && row->HeartId() != 0 ? std::optional(row->HeartId()) : std::nullopt;
       },
       "heart_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<BattleSkillSelectPopup> popup = touched.GetInParent<BattleSkillSelectPopup>();
         const Rec<Skill> skill = popup ? popup->SkillOfItemHolding(touched) : nullptr;
         return skill ? std::optional(skill->Id) : std::nullopt;
       },
       "skill_id"},
      // A slot of the prepare page's grid, whose member rank names it.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemBattleScheduleCtrl> row = touched.GetInParent<ListItemBattleScheduleCtrl>();
         return row && row->Schedule() ? std::optional(row->Schedule()->Id) : std::nullopt;
       },
       "guild_battle_schedule_id"},
      // A past battle's row of the schedule: its 戦況履歴 opens that battle's log, its 相手ギルド the enemy's guild.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemBattleScheduleCtrl> row = touched.GetInParent<ListItemBattleScheduleCtrl>();
         const bool isLog = row && row->History() && touched.IsWithin(*row->Object()->FindById("resultButtons"));
         return isLog ? std::optional(row->History()->GuildBattleId) : std::nullopt;
       },
       "guild_battle_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<ListItemBattleScheduleCtrl> row = touched.GetInParent<ListItemBattleScheduleCtrl>();
         const bool isEnemy = row && row->EnemyGuild() && touched.IsWithin(*row->Object()->FindById("enemyButtons"));
         return isEnemy ? std::optional(row->EnemyGuild()->Id) : std::nullopt;
       },
       "guild_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MemberListItemCtrl> row = touched.GetInParent<MemberListItemCtrl>();
         return row && row->guildUser ? std::optional(row->guildUser->UserId) : std::nullopt;
       },
       "user_id"},
      // Its 詳細 of the mate's dragon breaks, or sub breaks, opens the window of that mate's.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MemberListItemCtrl> row = touched.GetInParent<MemberListItemCtrl>();
         return row && row->guildUser ? std::optional(row->guildUser->UserId) : std::nullopt;
       },
       "",
       []() -> std::optional<std::int64_t> {
         for (const Ref<MemberHeartsPopup>& hearts : World::FindComponents<MemberHeartsPopup>()) {
           if (hearts->ActiveInHierarchy() && hearts->UserId() != 0) return hearts->UserId();
         }
         return std::nullopt;
       }},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<BattleResultItemCtrl> row = touched.GetInParent<BattleResultItemCtrl>();
         return row && row->History() ? std::optional(row->History()->Id) : std::nullopt;
       },
       "",
       [] {
         const Ref<BattleResultDetailCountPopup> detail = World::FindComponent<BattleResultDetailCountPopup>();
         return detail && detail->History() ? std::optional(detail->History()->Id) : std::nullopt;
       }}};
}

}  // namespace
}  // namespace olvane
