#include "tests/support/world_figures.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/guild_tournament_battle_final_result.h"
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"
#include "events/tournament/guild_tournament_battle_rank_select.h"
#include "events/tournament/guild_tournament_battle_top_qualifying_ctrl.h"
#include "server/guild_world.h"
#include "server/tournament.h"

namespace olvane {
namespace {

using TournamentBattle::GuildTournamentBattleTopQualifyingCtrl;

// The arena shows the standings before the latest battle, and then the new ones.
bool IsArenaPlaying() {
  for (const Ref<GuildTournamentBattleTopQualifyingCtrl>& top :
       World::FindComponents<GuildTournamentBattleTopQualifyingCtrl>()) {
    if (top->ActiveInHierarchy() && top->IsPlayingArena()) return true;
  }
  return false;
}

// The qualifying's standing of a guild, or of the guild at a place.
const server::Row* Standing(const Seen& seen, const char* column, std::int64_t value) {
  return seen.world["tournament_standings"].FindBy({{column, value}});
}

const server::Row* MyStanding(const Seen& seen) {
  const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  return member ? Standing(seen, "guild_id", (*member)["guild_id"].Int()) : nullptr;
}

// The place of the slot that holds the label, from "Slot_01".
std::int64_t PlaceOf(const Seen& seen) {
  const std::string path = seen.label.Path();
  const std::size_t at = path.rfind("Slot_");
  return at == std::string::npos ? 0 : ParseInt(path.substr(at + 5, 2));
}

// A guild's rating, as every screen writes it: its whole points, "1584".
std::optional<std::int64_t> RatingOf(const server::Row* guild) {
  if (!guild) return std::nullopt;
  return ParseInt(server::DecimalRating(*guild));
}

// The guild of a standing.
const server::Row* GuildOf(const Seen& seen, const server::Row* standing) {
  return standing ? seen.world["guilds"].Find((*standing)["guild_id"]) : nullptr;
}

// A guild's rating before its latest battle, as the arena first shows the standings.
std::optional<std::int64_t> BeforeRatingOf(const server::Row* guild) {
  if (!guild) return std::nullopt;
  return ParseInt(server::DecimalBeforeRating(*guild));
}

// While the arena waits for the tap that brings the new standings, it shows those before the latest battle, which
// are held to the world then; at every other moment of its production the figures run. Nothing plays meanwhile: the
// figures read none where it does not show them.
bool ShowsTheLastStandings() {
  for (const Ref<GuildTournamentBattleTopQualifyingCtrl>& top :
       World::FindComponents<GuildTournamentBattleTopQualifyingCtrl>()) {
    if (top->ActiveInHierarchy() && top->ShowsTheLastStandings()) return true;
  }
  return false;
}

// The rating of the guild at the slot's place; and the one before the latest battle of the guild at its place in the
// standings before it.
std::optional<std::int64_t> SlotRating(const Seen& seen) {
  const std::int64_t place = PlaceOf(seen);
  return place > 0 ? RatingOf(GuildOf(seen, Standing(seen, "rank", place))) : std::nullopt;
}

std::optional<std::int64_t> LastSlotRating(const Seen& seen) {
  if (!ShowsTheLastStandings()) return std::nullopt;
  const std::int64_t place = PlaceOf(seen);
  return place > 0 ? BeforeRatingOf(GuildOf(seen, Standing(seen, "before_rank", place))) : std::nullopt;
}

// The qualifying place of the guild named on the line of the bracket that holds the label, as the tournament's entries
// keep it.
std::optional<std::int64_t> EntrantsPlace(const Seen& seen) {
  const SceneObject* line = seen.label.ParentPointer();
  const Ref<SceneObject> name = line ? line->Find("name") : nullptr;
  const Ref<Label> label = name ? name->Get<Label>() : nullptr;
  if (!label || label->PlainText().empty()) return std::nullopt;
  const server::Row* guild = seen.world["guilds"].FindBy({{"label", label->PlainText()}});
  const server::Row* entry = guild ? seen.world["tournament_entries"].FindBy({{"guild_id", guild->Id()}}) : nullptr;
  return entry ? std::optional((*entry)["qualifying_rank"].Int()) : std::nullopt;
}

// The guild that the label named `nameId` beside the figure names, as the tournament's windows write a guild's name
// beside its figures.
const server::Row* GuildNamedBeside(const Seen& seen, const char* nameId) {
  const SceneObject* around = seen.label.ParentPointer();
  const Ref<SceneObject> name = around ? around->FindById(nameId) : nullptr;
  const Ref<Label> label = name ? name->Get<Label>() : nullptr;
  if (!label || label->PlainText().empty()) return nullptr;
  return seen.world["guilds"].FindBy({{"label", label->PlainText()}});
}

// The rating of the guild named beside the label, as the tournament's lists and windows write it: "Rt 1880".
template <const char* nameId>
std::optional<std::int64_t> RatingBeside(const Seen& seen) {
  return RatingOf(GuildNamedBeside(seen, nameId));
}
constexpr char QUALIFYING_NAME[] = "qrName", FINAL_NAME[] = "rankGuildLabel", PRODUCTION_NAME[] = "frName",
               NEXT_BATTLE_NAME[] = "nbGuildName", RESULT_NAME[] = "rbGuildName", DETAIL_NAME[] = "guildNameLabel";

std::optional<std::int64_t> MembersOf(const server::Row* guild, const Seen& seen) {
  if (!guild) return std::nullopt;
  return std::ssize(seen.world["guild_users"].Where({{"guild_id", guild->Id()}}));
}

// A figure that is only declared reads nothing of the world.
std::optional<std::int64_t> Undeclared(const Seen&) { return std::nullopt; }

// The items that the prediction of the final places earned, as the server sent them to the present box, once.
std::optional<std::int64_t> PredictionsReward(const Seen& seen) {
  if (!seen.Row<TournamentBattle::GuildTournamentBattleResultForecast>()) return std::nullopt;
  std::int64_t sent = 0;
  for (const server::Row& present :
       seen.world["presents"].Where({{"user_id", seen.me}, {"reason", "トーナメント予想の報酬です。"}})) {
    sent += present["amount"].Int();
  }
  return sent;
}

// The server's odds for the guild that a row of the prediction names at the row's place, read from the place's sprite
// ("TournamentTop_Rank_03") and the guild's name: none for a row that names no guild of the tournament.
std::optional<double> OddsOfPredictionRow(const Seen& seen, const SceneObject& row) {
  int place = 0;
  const server::Row* guild = nullptr;
  for (const Ref<SceneObject>& child : row.Children()) {
    if (const Ref<Sprite> sprite = child->Get<Sprite>()) {
      constexpr std::string_view stem = "TournamentTop_Rank_";
      if (sprite->SpriteName().starts_with(stem)) place = ParseInt(sprite->SpriteName().substr(stem.size()));
    }
    if (child->Id() == "rowGuildName") {
      if (const Ref<Label> name = child->Get<Label>())
        guild = seen.world["guilds"].FindBy({{"label", name->PlainText()}});
    }
  }
  const server::Row* entry = guild ? seen.world["tournament_entries"].FindBy({{"guild_id", guild->Id()}}) : nullptr;
  if (place < 1 || !entry) return std::nullopt;
  return server::TournamentOdds(static_cast<int>((*entry)["qualifying_rank"].Int()), place);
}

// A row's odds as the prediction writes them: whole from 100 on, and never above 999.
std::optional<std::int64_t> PredictionRowOdds(const Seen& seen) {
  const SceneObject* row = seen.label.ParentPointer();
  const std::optional<double> odds = row ? OddsOfPredictionRow(seen, *row) : std::nullopt;
  if (!odds) return std::nullopt;
  return std::min<std::int64_t>(static_cast<std::int64_t>(*odds), 999);
}

// The most that the prediction as it stands earns: the odds of every row added up, as a float adds them, rounded up
// and held to the server's most.
std::optional<std::int64_t> PredictionMostReward(const Seen& seen) {
  const Ref<TournamentBattle::GuildTournamentBattleRankSelect> page =
      seen.label.GetInParent<TournamentBattle::GuildTournamentBattleRankSelect>();
  if (!page) return std::nullopt;
  float sum = 0;
  int rows = 0;
  for (const Ref<Animator>& row : page->Object()->GetAllInChildren<Animator>(Inactive::Include)) {
    if (row->Object()->Id() != "rowAnimator") continue;
    const std::optional<double> odds = OddsOfPredictionRow(seen, *row->Object());
    if (!odds) return std::nullopt;
    sum += static_cast<float>(*odds);
    ++rows;
  }
  if (rows == 0) return std::nullopt;
  return std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(sum)), server::MostPredictionReward(seen.world));
}

WORLD_FIGURES {
  return {
      // A guild's detail: its qualifying place and its members; and the members of the two guilds of the next match.
      {"guildQualifyingRankLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* guild = GuildNamedBeside(seen, "guildNameLabel");
         const server::Row* entry =
             guild ? seen.world["tournament_entries"].FindBy({{"guild_id", guild->Id()}}) : nullptr;
         return entry ? std::optional((*entry)["qualifying_rank"].Int()) : std::nullopt;
       }},
      {"uildMemberCountLabel", "",
       [](const Seen& seen) { return MembersOf(GuildNamedBeside(seen, "guildNameLabel"), seen); }},
      {"nbGuildMemberCount", "",
       [](const Seen& seen) { return MembersOf(GuildNamedBeside(seen, "nbGuildName"), seen); }},
      // The prediction's odds of each row, and the most it earns, from the server's odds of each guild for its place.
      {"rowOdds", "RankSelect", &PredictionRowOdds},
      {"oddsRewardLabel", "RankSelect", &PredictionMostReward},
      // The reward of the prediction, beside the final places.
      {"rfRewardCount", "", &PredictionsReward},
      // Each place of the qualifying's top eight, and the own guild's place and rating, as the standings hold them.
      {"ratingLabel", "TopQualifying", &SlotRating, 0, FIGURE_LAG, "", &IsArenaPlaying},
      {"ratingLabel", "TopQualifying", &SlotRating, -1, FIGURE_LAG, "", &IsArenaPlaying},
      {"myRankLabel", "TopQualifying",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* mine = MyStanding(seen);
         return mine && (*mine)["rank"].Int() > 0 ? std::optional((*mine)["rank"].Int()) : std::nullopt;
       },
       0, FIGURE_LAG, "", &IsArenaPlaying},
      {"myRatingLabel", "TopQualifying", [](const Seen& seen) { return RatingOf(GuildOf(seen, MyStanding(seen))); }, 0,
       FIGURE_LAG, "", &IsArenaPlaying},
      {"myRatingLabel", "TopQualifying", [](const Seen& seen) { return RatingOf(GuildOf(seen, MyStanding(seen))); }, -1,
       FIGURE_LAG, "", &IsArenaPlaying},
      // The standings before the latest battle, as the arena shows them until the tap: each place's guild with its
      // rating then, and the own guild's place and rating then.
      {"ratingLabel", "TopQualifying", &LastSlotRating},
      {"myRankLabel", "TopQualifying",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* mine = ShowsTheLastStandings() ? MyStanding(seen) : nullptr;
         return mine && (*mine)["before_rank"].Int() > 0 ? std::optional((*mine)["before_rank"].Int()) : std::nullopt;
       }},
      {"myRatingLabel", "TopQualifying",
       [](const Seen& seen) {
         return ShowsTheLastStandings() ? BeforeRatingOf(GuildOf(seen, MyStanding(seen))) : std::nullopt;
       }},
      // Every other list and window of the tournament that names a guild's rating beside its name: the qualifying's
      // result, each of the eight with its rating after the last battle, the final places, the final's production,
      // the next battle's two guilds, a battle's result and a guild's detail: the rating that the guild's page and the
      // rating list show, in whole points alone, its first figure and its last (a rating written with its hundredths,
      // "Rt 1880.35", ends in a figure of its own).
      {"qrRate", "", &RatingBeside<QUALIFYING_NAME>},
      {"qrRate", "", &RatingBeside<QUALIFYING_NAME>, -1},
      {"rankRateLabel", "", &RatingBeside<FINAL_NAME>},
      {"rankRateLabel", "", &RatingBeside<FINAL_NAME>, -1},
      {"frRate", "", &RatingBeside<PRODUCTION_NAME>},
      {"frRate", "", &RatingBeside<PRODUCTION_NAME>, -1},
      {"nbGuildRt", "", &RatingBeside<NEXT_BATTLE_NAME>},
      {"nbGuildRt", "", &RatingBeside<NEXT_BATTLE_NAME>, -1},
      {"rbGuildRt", "", &RatingBeside<RESULT_NAME>},
      {"rbGuildRt", "", &RatingBeside<RESULT_NAME>, -1},
      {"guildRtLabel", "", &RatingBeside<DETAIL_NAME>},
      {"guildRtLabel", "", &RatingBeside<DETAIL_NAME>, -1},
      // While the arena counts, the own guild's place runs from the old one to the new, and every rating flickers
      // through random ones for five seconds before the new standings show: the production draws them so.
      {"myIncrementRankLabel", "TopQualifying", &Undeclared, 0, FIGURE_LAG,
       "the counter runs from the old place to the new while the arena plays"},
      {"myRandomRatingLabel", "TopQualifying", &Undeclared, 0, FIGURE_LAG,
       "a random rating drawn every frame for five seconds while the arena plays, then hidden for the new one"},
      {"randomRatingLabel", "TopQualifying", &Undeclared, 0, FIGURE_LAG,
       "a random rating drawn every frame for five seconds while the arena plays, then hidden for the new one"},
      // Each guild of the bracket with its qualifying place, drawn as a sprite.
      {"pre", "TournamentTable", &EntrantsPlace, 0, FIGURE_LAG, "", nullptr, Shows::SpriteDigits},
  };
}

// A guild's slot of the qualifying's arena, "Slot_02" the second, whose tap opens that guild.
RECORD_ROWS {
  return {
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<GuildTournamentBattleTopQualifyingCtrl> arena =
             touched.GetInParent<GuildTournamentBattleTopQualifyingCtrl>();
         if (!arena) return std::nullopt;
         for (const SceneObject* at = &touched; at && at != arena->Object(); at = at->ParentPointer()) {
           if (!at->Name().starts_with("Slot_")) continue;
           const long n = std::strtol(at->Name().c_str() + std::string_view("Slot_").size(), nullptr, 10);
           const std::int64_t guild = n >= 1 ? arena->GuildOfSlot(static_cast<std::size_t>(n - 1)) : 0;
           return guild != 0 ? std::optional(guild) : std::nullopt;
         }
         return std::nullopt;
       },
       "guild_id"},
      // A row of the prediction, whose long press opens the detail of that row's guild.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<TournamentBattle::GuildTournamentBattleRankSelect> page =
             touched.GetInParent<TournamentBattle::GuildTournamentBattleRankSelect>();
         return page ? page->GuildOfRowAt(touched) : std::nullopt;
       },
       "",
       []() -> std::optional<std::int64_t> {
         for (const auto& detail : World::FindComponents<TournamentBattle::GuildTournamentBattleGuildDetailPopup>()) {
           if (detail->ActiveInHierarchy() && detail->GuildId() != 0) return detail->GuildId();
         }
         return std::nullopt;
       }}};
}

}  // namespace
}  // namespace olvane
