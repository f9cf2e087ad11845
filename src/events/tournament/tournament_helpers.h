#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/rec.h"
#include "base/ref.h"
#include "model/tournament/tournament_enum.h"

namespace olvane {

class Label;
class Picture;

namespace TournamentBattle {

struct GuildInfo;
struct TournamentBattleInfos;
struct TournamentData;

// The tournament as the top page read it, shared by the panels that show it.
using SharedData = std::shared_ptr<TournamentData>;

// What the tournament's screens share about the player, the bracket and the pages that they lead to.
std::int64_t MyGuildId();
Rec<GuildInfo> GuildById(const TournamentData& data, std::int64_t id);
Rec<GuildInfo> GuildByPlace(const TournamentData& data, int place);
// The place of the id in the list, from 0; -1 without it.
int IndexIn(const std::vector<std::int64_t>& ids, std::int64_t id);
// The winners and the losers of the matches of one kind, in the order of the list.
std::vector<std::int64_t> Winners(const RecList<TournamentBattleInfos>& matches, TournamentEnum::BATTLE_PHASE phase);
std::vector<std::int64_t> Losers(const RecList<TournamentBattleInfos>& matches, TournamentEnum::BATTLE_PHASE phase);
std::vector<std::int64_t> Winners(const TournamentData& data, TournamentEnum::BATTLE_PHASE phase);
std::vector<std::int64_t> Losers(const TournamentData& data, TournamentEnum::BATTLE_PHASE phase);
bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id);
void OpenWebPage(const std::string& url, bool withBgm);
// The tournament's page again, on the player's own guild.
void ReloadTournamentPage();
void OpenFinalResultPage();
void LoadLeaderFace(const Rec<GuildInfo>& guild, const Ref<Picture>& target);
void LoadRewardIcon(const Ref<Picture>& target);
// The reward item's name, so that a count of it says what it counts.
void NameRewardItem(const Ref<Label>& target);
// A rating for one frame of a guild's flickering rating, "1540": drawn between the rating the guild had and the one it
// has now, so that the flicker never shows a figure beyond either, and written as they are, in whole points or with
// hundredths. Without either, it is drawn from 1000.10 to 3000.99.
std::string FlickerRating(std::mt19937& random, std::string_view from, std::string_view to);
// The draws of one flicker, seeded from the game's shared randomness, so that a run seeded alike flickers alike.
std::mt19937 FlickerStream();

}  // namespace TournamentBattle
}  // namespace olvane
