/*
 * Shows the end of the qualifying round and draws the tournament bracket. The first component
 * fills the guild rows, then plays four clips in turn with the announcer's lines, each line
 * waiting for a tap. The second gathers flat lists of wired pieces into one record per guild,
 * gives each record its guild by qualifying rank, and then lights lines by looking up the winners
 * and losers of the finished phases by guild id. That order is needed, since the lines can be
 * matched only once the ids are set.
 */
#include "events/tournament/guild_tournament_battle_bracket.h"

#include <random>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/world3d/particles.h"
#include "events/tournament/tournament_helpers.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/tournament/tournament_data.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

namespace {

// Pieces that each guild owns in the flat lists: guild 0 has 0 to 3, guild 2 has 8 to 11.
constexpr std::size_t LINE_LEVELS = 4;
constexpr float RANDOM_RATING_TIME = 5.0f;

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattleQualifyingResultCtrl);
DEFINE_COMPONENT(GuildTournamentBattleTournamentCtrl);

Routine GuildTournamentBattleQualifyingResultCtrl::Init(std::shared_ptr<TopQualifyingData> qualifying,
                                                        SharedData data) {
  topQualifyingData = std::move(qualifying);
  tournamentData = std::move(data);
  // The root is active only while the production runs. The rows are filled before the first clip
  // starts, and the second `SetActive` waits for the last one to be started.
  productionRoot->SetActive(true);
  viewGuildInfo();
  co_await animatorCtrl();
  productionRoot->SetActive(false);
}

void GuildTournamentBattleQualifyingResultCtrl::viewGuildInfo() {
  const auto& current = topQualifyingData->CurrentGuildInfos;
  for (std::size_t k = 0; k < nameLabels.size(); ++k) {
    // The list may be shorter than the rows or hold null entries; both count as an empty row.
    const bool filled = k < current.size() && current[k];
    // A row without a guild has no name to shine under.
    if (k < particleSystems.size()) particleSystems[k]->emitting = filled;
    if (!filled) continue;
    nameLabels[k]->SetText(current[k]->Label);
    if (k < particleSystems.size()) {
      // The effect spans the name, whatever its length.
      const Ref<SceneObject> effect = particleSystems[k]->Object();
      // Must follow `SetText`, since it measures the printed name: one half as wide as the maximum
      // gives a scale of 0.5.
      effect->SetLocalScale({nameLabels[k]->PrintedSize().x / GUILD_LABEL_MAX_SIZE_X, 1, 1});
      effect->SetLocalX(nameLabels[k]->Object()->LocalPosition().x);
    }
    rateLabels[k]->SetText(Format(FORMAT_RATING, current[k]->DecimalRatingForDisplay));
    // Four badges per row in one flat list: row 2 with status 1 gives 2 * 4 + 1 = 9. An index past
    // the end shows no badge.
    const std::size_t badge = k * 4 + static_cast<std::size_t>(current[k]->RankStatusBadge());
    if (badge < badgeSprites.size()) badgeSprites[badge]->SetActive(true);
  }
}

Routine GuildTournamentBattleQualifyingResultCtrl::animatorCtrl() {
  CommonHeaderCtrl::Hide();
  CommonFooterCtrl::Hide();
  ShowTouchBlock(true);
  RemoveText();
  topMainAnimator->Play(AnimationStateKey::MAIN_QUALIFYING_RESULT_01, 0);
  // A line passes true when a new clip has just been started, whose cue releases it. Lines that
  // follow on within the same clip pass false, as they would otherwise wait for a cue of their
  // own.
  co_await updateText("予選最後の集計が終わりました。\nそれではトーナメントに進出する\nギルドを見ていきましょう♪",
                      true);
  co_await WaitClick();

  RemoveText();
  // Not awaited, so the ratings flicker while the announcer speaks, and a tap can move the
  // sequence on before the time is up.
  randomRatingImpl(RANDOM_RATING_TIME);
  topMainAnimator->Play(AnimationStateKey::MAIN_QUALIFYING_RESULT_02, 0);
  co_await updateText("見事トーナメントに進出を決めたのは\nこちらのギルドの方々です。\nおめでとうございます！", true);
  co_await WaitClick();

  co_await updateText(
      "続いて、予選の順位に基づいて\nトーナメント表を割り振っていきます。\nそれでは確認していきましょう！", false);
  co_await WaitClick();

  // Clears the old line first, or it would stay on screen until the new clip's cue.
  RemoveText();
  topMainAnimator->Play(AnimationStateKey::MAIN_QUALIFYING_RESULT_03, 0);
  co_await updateText(
      "トーナメントで頂点を手にするのが\nどのギルドか今から楽しみです♪\n皆さんの活躍を期待しております。", true);
  co_await WaitClick();

  co_await updateText(
      "予選9位以下だったギルドの皆さんも\nトーナメントの順位予想に参加して\n豪華報酬を手に入れてくださいね！", false);
  co_await WaitClick();

  RemoveText();
  topMainAnimator->Play(AnimationStateKey::MAIN_QUALIFYING_RESULT_04, 0);
  ShowTouchBlock(false);
}

// Each row's rating flickers between the one its guild had before the last battle and the one it has now.
Routine GuildTournamentBattleQualifyingResultCtrl::randomRatingImpl(float timer) {
  std::mt19937 random = FlickerStream();
  // This reference is used over many frames, so `topQualifyingData` must not be replaced until the
  // timer has run out.
  const auto& current = topQualifyingData->CurrentGuildInfos;
  while (timer > 0) {
    for (std::size_t k = 0; k < glowRateLabels.size(); ++k) {
      const bool filled = k < current.size() && current[k];
      glowRateLabels[k]->SetText(
          filled ? FlickerRating(random, current[k]->DecimalBeforeRatingForDisplay, current[k]->DecimalRatingForDisplay)
                 : FlickerRating(random, "", ""));
    }
    co_await NextFrame();
    // Counts elapsed time, not frames, so the flicker lasts equally long at any frame rate.
    timer -= Clock::DeltaTime();
  }
}

void GuildTournamentBattleTournamentCtrl::Init(const TournamentData& data) {
  tournamentBattleInfos = data.BattleInfos;
  // Collected once only: the pieces are appended, so a second pass would give each guild eight
  // instead of four.
  if (guildLines.empty()) CollectGuildLines();
  viewGuildInfo(data.GuildInfos);
  viewTournamentLine(data.CurrentBattlePhase());
}

void GuildTournamentBattleTournamentCtrl::CollectGuildLines() {
  guildLines.resize(nameLabels.size());
  for (std::size_t i = 0; i < guildLines.size(); ++i) {
    GuildLine& line = guildLines[i];
    line.nameLabel = nameLabels[i];
    line.winFrame = winFrames[i];
    line.myGuild = myGuilds[i];
    // `winFrames` and `myGuilds` need an entry for each name label, and both piece lists need
    // four.
    for (std::size_t piece = i * LINE_LEVELS; piece < (i + 1) * LINE_LEVELS; ++piece) {
      line.line.push_back(linePieces[piece]);
      line.winLine.push_back(winLinePieces[piece]);
    }
  }
}

void GuildTournamentBattleTournamentCtrl::viewGuildInfo(const RecList<GuildInfo>& guilds) {
  const std::int64_t mine = MyGuildId();
  for (std::size_t i = 0; i < guildLines.size(); ++i) {
    const Rec<GuildInfo> guild = Seq::FirstOrNull(
        guilds, [place = static_cast<int>(i) + 1](const auto& each) { return each->QualifyingRank == place; });
    if (!guild) continue;
    GuildLine& line = guildLines[i];
    line.guildId = guild->GuildId;
    line.nameLabel->SetText(guild->Label);
    line.myGuild->SetActive(guild->GuildId == mine);
  }
}

void GuildTournamentBattleTournamentCtrl::viewTournamentLine(BATTLE_END_COUNT count) {
  using enum BATTLE_PHASE;
  // Winners are drawn for the latest phase only, but losers for each finished one, so that guilds
  // knocked out earlier keep their line and colour. The calls only switch things on or set that
  // one colour, so their order does not matter.
  switch (count) {
    case BATTLE_END_COUNT::START: StartTournament(); break;
    case BATTLE_END_COUNT::FIRST_END:
      winTournamentLine(FIRST);
      loseTournamentLine(FIRST);
      break;
    case BATTLE_END_COUNT::SECOND_END:
      winTournamentLine(SECOND);
      loseTournamentLine(SECOND);
      loseTournamentLine(FIRST);
      break;
    case BATTLE_END_COUNT::THIRD_END:
      winTournamentLine(THIRD);
      loseTournamentLine(THIRD);
      loseTournamentLine(FIRST);
      loseTournamentLine(SECOND);
      break;
  }
}

void GuildTournamentBattleTournamentCtrl::StartTournament() { phaseEffects[0]->SetActive(true); }

void GuildTournamentBattleTournamentCtrl::winTournamentLine(BATTLE_PHASE phase) {
  const int k = static_cast<int>(phase);
  const std::vector<std::int64_t> winners = Winners(tournamentBattleInfos, phase);
  for (GuildLine& line : guildLines) {
    if (!Contains(winners, line.guildId)) continue;
    line.winFrame->SetActive(true);
    line.line[k]->SetActive(true);
    line.winLine[k]->SetActive(true);
    // The earlier phases' winners are not drawn again at this stage, so the champion's piece 2 has
    // to be lit here or its line would have a gap.
    if (phase == BATTLE_PHASE::THIRD) {
      line.line[2]->SetActive(true);
      line.winLine[2]->SetActive(true);
    }
  }
  if (k < std::ssize(phaseEffects)) phaseEffects[k]->SetActive(true);
}

void GuildTournamentBattleTournamentCtrl::loseTournamentLine(BATTLE_PHASE phase) {
  const int k = static_cast<int>(phase);
  const std::vector<std::int64_t> losers = Losers(tournamentBattleInfos, phase);
  for (GuildLine& line : guildLines) {
    if (!Contains(losers, line.guildId)) continue;
    line.nameLabel->SetColor(LOSE_COLOR);
    // One level below the winners' piece: for a phase of value 2 the winners light piece 2 and the
    // losers piece 1, so a loser's line stops where its run ended. The phase's value must be at
    // least 1.
    line.line[k - 1]->SetActive(true);
  }
}

}  // namespace olvane::TournamentBattle
