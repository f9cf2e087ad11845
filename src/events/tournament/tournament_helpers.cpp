/*
 * Gives the tournament's screens their lookups, page jumps, picture loading and flickering
 * ratings. The lookups read loaded tournament data and answer an absent guild with null, 0, -1 or
 * an empty list, so callers have to test the result. The loaders go from guild to leader to card,
 * or from a fixed id to an item, and leave the target as it was when a link is missing. For a
 * flicker, FlickerStream makes one generator, which is then passed to FlickerRating for each
 * figure.
 */
#include "events/tournament/tournament_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "assets/image_download_manager.h"
#include "base/params.h"
#include "base/random.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/tournament/screens.h"
#include "framework/ks_const.h"
#include "model/guild/guild.h"
#include "model/items/item.h"
#include "model/tournament/data_name.h"
#include "model/tournament/tournament_data.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_PHASE;

namespace {

// The icon and the name both start from this id, so they describe the same item.
constexpr std::int64_t REWARD_ITEM_ID = 30102;

}  // namespace

// 0 stands for a player without a guild. Winners and Losers leave out ids that are not above 0, so
// it is not found in their lists.
std::int64_t MyGuildId() {
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  return guild ? guild->Id : 0;
}

Rec<GuildInfo> GuildById(const TournamentData& data, std::int64_t id) {
  return Seq::FirstOrNull(data.GuildInfos, [id](const auto& guild) { return guild->GuildId == id; });
}

// Null when no guild holds the place; the first in the list when several do.
Rec<GuildInfo> GuildByPlace(const TournamentData& data, int place) {
  return Seq::FirstOrNull(data.GuildInfos, [place](const auto& guild) { return guild->QualifyingRank == place; });
}

int IndexIn(const std::vector<std::int64_t>& ids, std::int64_t id) {
  const auto found = std::ranges::find(ids, id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// A match without a positive winner id is skipped, so a position here is not the number of the
// match: winner ids 7, 0, 9 give {7, 9}, and IndexIn finds 9 at 1.
std::vector<std::int64_t> Winners(const RecList<TournamentBattleInfos>& matches, BATTLE_PHASE phase) {
  std::vector<std::int64_t> ids;
  for (const auto& match : matches)
    if (match->BattlePhase() == phase && match->WinGuildId > 0) ids.push_back(match->WinGuildId);
  return ids;
}

std::vector<std::int64_t> Losers(const RecList<TournamentBattleInfos>& matches, BATTLE_PHASE phase) {
  std::vector<std::int64_t> ids;
  for (const auto& match : matches)
    if (match->BattlePhase() == phase && match->LoseGuildId > 0) ids.push_back(match->LoseGuildId);
  return ids;
}

std::vector<std::int64_t> Winners(const TournamentData& data, BATTLE_PHASE phase) {
  return Winners(data.BattleInfos, phase);
}

std::vector<std::int64_t> Losers(const TournamentData& data, BATTLE_PHASE phase) {
  return Losers(data.BattleInfos, phase);
}

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::ranges::find(ids, id) != ids.end(); }

void OpenWebPage(const std::string& url, bool withBgm) {
  PageManager::GoScene<WebViewPage>({.url = url, .bgm = withBgm ? AudioManager::CurrenBGMName() : std::string()},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
}

void OpenFinalResultPage() {
  PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
      {.openResult = true}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

void ReloadTournamentPage() {
  PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
      {.openGuild = MyGuildId()}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

// Each link is tested before the next is followed, so the guild and the target may both be null.
void LoadLeaderFace(const Rec<GuildInfo>& guild, const Ref<Picture>& target) {
  const Rec<GuildMember> leader = guild ? guild->LeaderMember() : nullptr;
  const Rec<Card> card = leader ? Card::Find(leader->LeaderCardId) : nullptr;
  if (card && target) ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, target);
}

void LoadRewardIcon(const Ref<Picture>& target) {
  if (const Rec<Item> item = Item::Find(REWARD_ITEM_ID))
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, target);
}

void NameRewardItem(const Ref<Label>& target) {
  if (const Rec<Item> item = Item::Find(REWARD_ITEM_ID)) target->SetText(item->Label);
}

std::mt19937 FlickerStream() {
  // The seed is not negative, so the cast to the generator's unsigned type keeps its value. The
  // shared randomness is drawn from once here, however many figures the flicker then takes.
  return std::mt19937{static_cast<std::mt19937::result_type>(Random::Range(0, std::numeric_limits<int>::max()))};
}

std::string FlickerRating(std::mt19937& random, std::string_view from, std::string_view to) {
  // Drawn in hundredths, and written in the form of the ratings that it runs between: whole points for whole points.
  const auto hundredths = [](std::string_view text) -> std::optional<std::int64_t> {
    const std::optional<double> rating = TryParseDouble(text);
    // The upper limit keeps the product below at 1e14 or less, well within 64 bits. NaN,
    // infinities and negative ratings count as no rating.
    if (!rating || !std::isfinite(*rating) || *rating < 0 || *rating > 1e12) return std::nullopt;
    // Rounded, as the product can fall just short: 1.15 * 100 is slightly below 115 and would be
    // cut to 114.
    return std::llround(*rating * 100);
  };
  std::optional<std::int64_t> low = hundredths(from);
  std::optional<std::int64_t> high = hundredths(to);
  // With one usable rating both ends become equal, and the figure stands still at it. After these
  // two lines, an empty low means that neither text was usable.
  if (!low) low = high;
  if (!high) high = low;
  if (!low) {
    // The fraction starts at 10, so it has two digits without padding.
    return fmt::format("{}.{}", std::uniform_int_distribution(1000, 3000)(random),
                       std::uniform_int_distribution(10, 99)(random));
  }
  // The rating may have fallen, and the distribution requires its lower end first.
  if (*low > *high) std::swap(low, high);
  const std::int64_t drawn = std::uniform_int_distribution<std::int64_t>(*low, *high)(random);
  // An empty text has no point, so the other one then decides the form.
  const bool whole = from.find('.') == std::string_view::npos && to.find('.') == std::string_view::npos;
  // The fraction is cut off, not rounded: between "1540" and "1550" a draw of 154987 gives "1549",
  // and only 155000 itself gives "1550".
  if (whole) return std::to_string(drawn / 100);
  // The padding keeps 154005 as "1540.05" and not "1540.5".
  return fmt::format("{}.{:02}", drawn / 100, drawn % 100);
}

}  // namespace olvane::TournamentBattle
