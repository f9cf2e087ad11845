/*
 * Plays the tournament's result productions: the two bracket stages, the final placing and the
 * player's forecast. In each controller Init stores the shared data, fills in the labels and then
 * awaits a sequence of speeches, animation clips and clicks. The page awaits Init and reloads
 * itself afterwards, so a sequence that does not finish keeps the page where it is. Some steps are
 * started by animation clips through the methods listed under ACTIONS, and these read the same
 * members, which must be set before a clip runs. Touches are blocked from the start of a sequence
 * to its last click.
 */
#include "events/tournament/guild_tournament_battle_productions.h"

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/text_operations.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/image_key.h"
#include "model/tournament/tournament_data.h"
#include "shell/sound/audio_manager.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

namespace {

constexpr char SPEECH_START[] = "お待たせしました。\nどのギルドが次に駒を進めたのか\nさっそく結果を見てみましょう。";
constexpr char SPEECH_WINNERS[] = "栄冠を手にするのはどのギルドなのか\n最後まで目が離せません！";
constexpr char SPEECH_LOSERS[] = "惜しくも負けてしまった皆さんも\nまだ次の試合もありますので\n頑張ってくださいね！";
constexpr char SPEECH_PLACINGS[] = "7位、5位、3位決定戦も行われますので\nぜひチェックしてみてください♪";
constexpr int RESULT_LINES = 2;
constexpr int FORECAST_LINES = 3;

// An index past the end is ignored, so a layout with fewer line objects loses a line instead of
// reading out of range.
void ActivateAt(const std::vector<Ref<SceneObject>>& objects, std::size_t index, bool active) {
  if (index < objects.size()) objects[index]->SetActive(active);
}

}  // namespace

// PlayWinTournamentSecondLine is reached from an animation clip's event and not from
// secondAnimatorCtrl, so it has to stay listed under ACTIONS.
DEFINE_COMPONENT(GuildTournamentBattleBattleResultCtrl, ACTIONS(PlayWinTournamentSecondLine));
DEFINE_COMPONENT(GuildTournamentBattleBattleFinalResultCtrl);
DEFINE_COMPONENT(GuildTournamentBattleForecastResultCtrl,
                 ACTIONS(PlayForecastGuildResultView, PlayForecastGetReardResult));

// ---- Stage results.

Routine GuildTournamentBattleBattleResultCtrl::Init(std::shared_ptr<TournamentData> data, bool isFirst) {
  tournamentData = std::move(data);
  viewGuildInfo();
  co_await (isFirst ? firstAnimatorCtrl() : secondAnimatorCtrl());
}

void GuildTournamentBattleBattleResultCtrl::viewGuildInfo() {
  // One id per label, with 0 where no guild holds the place. The line and mask methods use the
  // position in this list as an index into the other widget lists, so gaps must stay in it.
  guildIds.assign(nameLabels.size(), 0);
  for (std::size_t k = 0; k < nameLabels.size(); ++k) {
    const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, static_cast<int>(k) + 1);
    if (!guild) continue;
    guildIds[k] = guild->GuildId;
    nameLabels[k]->SetText(guild->Label);
    preSprites[k]->SetSprite(ImageKey::RESULT_PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  }
}

void GuildTournamentBattleBattleResultCtrl::winTournamentLine(BATTLE_PHASE phase) {
  const int s = static_cast<int>(phase);
  const std::vector<std::int64_t> winners = Winners(*tournamentData, phase);
  for (std::size_t k = 0; k < guildIds.size(); ++k) {
    if (!Contains(winners, guildIds[k])) continue;
    ActivateAt(lines, k * RESULT_LINES + s - 1, true);
    if (s - 1 > 0) ActivateAt(lines, k * RESULT_LINES + s - 2, false);
    winFrames[k]->SetActive(true);
    victoryIcons[k]->SetActive(true);
  }
}

// isSecondMask adds another mask over the first, used for guilds already beaten in an earlier
// stage. isWinFrameHaid also takes away the win frame, which a guild may still carry from the
// stage before.
void GuildTournamentBattleBattleResultCtrl::loseTournamentLine(BATTLE_PHASE phase, bool isSecondMask,
                                                               bool isWinFrameHaid) {
  const std::vector<std::int64_t> losers = Losers(*tournamentData, phase);
  for (std::size_t k = 0; k < guildIds.size(); ++k) {
    if (!Contains(losers, guildIds[k])) continue;
    victoryIcons[k]->SetActive(false);
    loseMasks[k]->SetActive(true);
    if (isSecondMask) loseMaskSeconds[k]->SetActive(true);
    if (isWinFrameHaid) winFrames[k]->SetActive(false);
  }
}

// Run by the event of the second stage's clip. It lights the new lines and removes the win frames
// that secondAnimatorCtrl left on the losers.
void GuildTournamentBattleBattleResultCtrl::PlayWinTournamentSecondLine() {
  winTournamentLine(BATTLE_PHASE::SECOND);
  loseTournamentLine(BATTLE_PHASE::SECOND, false, true);
}

void GuildTournamentBattleBattleResultCtrl::viewUpdateLine(BATTLE_END_COUNT count, bool isSecondMask) {
  const BATTLE_PHASE phase = count == BATTLE_END_COUNT::FIRST_END    ? BATTLE_PHASE::FIRST
                             : count == BATTLE_END_COUNT::SECOND_END ? BATTLE_PHASE::SECOND
                                                                     : BATTLE_PHASE::START;
  // START stands for a count with no line to draw, so counts other than FIRST_END and SECOND_END
  // change nothing.
  if (phase == BATTLE_PHASE::START) return;
  winTournamentLine(phase);
  loseTournamentLine(phase, isSecondMask, true);
}

// Shared ending of both stages. It lifts the touch block that the calling sequence has set, so it
// must come last.
Routine GuildTournamentBattleBattleResultCtrl::ClosingSpeeches() {
  co_await updateText(SPEECH_LOSERS, false);
  co_await WaitClick();
  co_await updateText(SPEECH_PLACINGS, false);
  co_await WaitClick();
  ShowTouchBlock(false);
}

Routine GuildTournamentBattleBattleResultCtrl::firstAnimatorCtrl() {
  ShowTouchBlock(true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_FIRST_01, 0);
  co_await updateText(SPEECH_START, true);
  co_await WaitClick();
  // Held back until the player has clicked past the first speech, since drawing the lines earlier
  // would show the result before it is announced.
  winTournamentLine(BATTLE_PHASE::FIRST);
  loseTournamentLine(BATTLE_PHASE::FIRST, false, true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_FIRST_02, 0);
  co_await updateText(SPEECH_WINNERS, true);
  co_await WaitClick();
  co_await ClosingSpeeches();
}

Routine GuildTournamentBattleBattleResultCtrl::secondAnimatorCtrl() {
  // The first stage is drawn at once, without a speech, because its outcome is the starting
  // position for the second. Its losers get the additional mask.
  winTournamentLine(BATTLE_PHASE::FIRST);
  loseTournamentLine(BATTLE_PHASE::FIRST, true, true);
  ShowTouchBlock(true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_SECOND_01, 0);
  co_await updateText(SPEECH_START, true);
  co_await WaitClick();
  // The losers are masked but keep their win frames for now. The clip started below removes them
  // through PlayWinTournamentSecondLine, together with the change of lines.
  loseTournamentLine(BATTLE_PHASE::SECOND, false, false);
  RemoveText();
  // The clip moves the winners on with its own event.
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_SECOND_02, 0);
  co_await updateText(SPEECH_WINNERS, true);
  co_await WaitClick();
  co_await ClosingSpeeches();
}

// ---- The final result production.

Routine GuildTournamentBattleBattleFinalResultCtrl::Init(std::shared_ptr<TournamentData> data) {
  tournamentData = std::move(data);
  const std::vector<std::int64_t> places = tournamentData->FinalResultGuildIds();
  // Entry 0 is the winner. The loop stops at the shorter of the two lists, and a guild that is not
  // found leaves its row as it was.
  for (std::size_t i = 0; i < rankingNames.size() && i < places.size(); ++i) {
    const Rec<GuildInfo> guild = GuildById(*tournamentData, places[i]);
    if (!guild) continue;
    rankingNames[i]->SetText(guild->Label);
    rankingRates[i]->SetText(Format(FORMAT_RATING, guild->DecimalRatingForDisplay));
  }
  for (std::size_t i = 0; i < topNames.size() && i < places.size(); ++i) {
    const Rec<GuildInfo> guild = GuildById(*tournamentData, places[i]);
    if (!guild) continue;
    topNames[i]->SetText(guild->Label);
    const Rec<GuildMember> leader = guild->LeaderMember();
    // Falls back to the leader name stored with the guild when the member itself is not available.
    topLeaders[i]->SetText(leader ? leader->Label : guild->LeaderLabel);
  }
  ShowTouchBlock(true);
  RemoveText();
  co_await updateText("それでは皆さんお待ちかねの\n最終結果発表です！\nさっそく結果を見てみましょう。", true);
  co_await WaitClick();
  RemoveText();
  // The clip is started without waiting for its end; the speech and the click after it set the
  // pace.
  battleFinalResultAnimator->Play(AnimationStateKey::MAIN_FINAL_RESULT_FIRST_02, 0);
  co_await updateText("優勝したギルドの皆さん\n本当におめでとうございます！！", true);
  co_await WaitClick();
  battleFinalResultAnimator->Play(AnimationStateKey::MAIN_FINAL_RESULT_FIRST_03, 0);
  co_await updateText("トーナメントの最終順位は\nこのようになりました。", true);
  co_await WaitClick();
  co_await updateText("それでは次の開催を\n楽しみに待っていてくださいね！\nあなたの活躍期待しています♪", false);
  co_await WaitClick();
  ShowTouchBlock(false);
}

// ---- The forecast result production.

Routine GuildTournamentBattleForecastResultCtrl::Init(std::shared_ptr<TournamentData> data) {
  tournamentData = std::move(data);
  viewGuildInfo();
  LoadRewardIcon(rewardIcon);
  NameRewardItem(rewardNameLabel);
  // The order of the phases matters, because each call turns off the line of the phase before.
  // Running SECOND ahead of FIRST would light the earlier line again.
  for (const BATTLE_PHASE phase : {BATTLE_PHASE::FIRST, BATTLE_PHASE::SECOND, BATTLE_PHASE::THIRD})
    winTournamentLine(phase);
  co_await animatorCtrl();
}

void GuildTournamentBattleForecastResultCtrl::viewGuildInfo() {
  guildIds.assign(nameLabels.size(), 0);
  for (std::size_t i = 0; i < nameLabels.size(); ++i) {
    const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, static_cast<int>(i) + 1);
    if (!guild) continue;
    guildIds[i] = guild->GuildId;
    nameLabels[i]->SetText(guild->Label);
    preSprites[i]->SetSprite(ImageKey::PRODUCTION_FORECAST_RESULT_PRE_SPRITE_NAME +
                             std::to_string(guild->QualifyingRank));
    // The index counts from 0 and the sprite names from 1, so a guild predicted as third has index
    // 2 and gets the sprite ending in 3.
    const int predicted = IndexIn(tournamentData->BetGuildIds, guild->GuildId);
    forecastRankSprites[i]->SetSprite(ImageKey::PRODUCTION_FORECAST_RESULT_NUM_SPRITE_NAME +
                                      std::to_string(predicted + 1));
  }
}

void GuildTournamentBattleForecastResultCtrl::winTournamentLine(BATTLE_PHASE phase) {
  const int n = static_cast<int>(phase) - 1;
  const std::vector<std::int64_t> winners = Winners(*tournamentData, phase);
  for (std::size_t i = 0; i < guildIds.size(); ++i) {
    if (!Contains(winners, guildIds[i])) continue;
    if (n > 0) ActivateAt(lines, i * FORECAST_LINES + n - 1, false);
    ActivateAt(lines, i * FORECAST_LINES + n, true);
  }
}

Routine GuildTournamentBattleForecastResultCtrl::animatorCtrl() {
  ShowTouchBlock(true);
  // No clip is started here: the animator has to arrive at this state by itself before a click is
  // accepted.
  co_await WaitAnimationEnd(forecastResultAnimator.Get(), AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_01_LOOP);
  co_await WaitClick();
  // Winnings above zero lead to one clip and zero to the other. Both branches wait for their own
  // loop state, so an early click cannot skip the clip.
  if (tournamentData->GetOdds > 0) {
    forecastResultAnimator->Play(AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_02, 0);
    co_await WaitAnimationEnd(forecastResultAnimator.Get(), AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_02_LOOP);
  } else {
    forecastResultAnimator->Play(AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_03, 0);
    co_await WaitAnimationEnd(forecastResultAnimator.Get(), AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_03_LOOP);
  }
  co_await WaitClick();
  ShowTouchBlock(false);
}

// An animation event passes the entry. The effects of the previous judgement are cleared before
// the range check, so an entry outside the list just switches both off.
void GuildTournamentBattleForecastResultCtrl::PlayForecastGuildResultView(int entry) {
  correctEffect->SetActive(false);
  inCorrectEffect->SetActive(false);
  if (entry < 0 || entry >= std::ssize(correctUis)) return;
  // Entry n judges the guild of qualifying place n + 1.
  const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, entry + 1);
  if (!guild) return;
  const int predicted = IndexIn(tournamentData->BetGuildIds, guild->GuildId);
  const int place = IndexIn(tournamentData->FinalResultGuildIds(), guild->GuildId);
  // The first test is needed because a guild missing from both lists would have two equal negative
  // indexes and count as a correct prediction.
  const bool right = predicted >= 0 && predicted == place;
  // The place it took shows with the judge, which compares it with the place foreseen.
  if (entry < std::ssize(finalPlaceLabels) && place >= 0) {
    finalPlaceLabels[entry]->SetText(Format("{0}位", place + 1));
    finalPlaceLabels[entry]->Object()->SetActive(true);
  }
  correctUis[entry]->SetActive(right);
  inCorrectUis[entry]->SetActive(!right);
  judgeAnimators[entry]->Play(
      right ? AnimationStateKey::MAIN_FORECAST_RESULT_JUDGE_TRUE : AnimationStateKey::MAIN_FORECAST_RESULT_JUDGE_FALSE,
      0);
  correctEffect->SetActive(right);
  inCorrectEffect->SetActive(!right);
}

void GuildTournamentBattleForecastResultCtrl::PlayForecastGetReardResult() {
  const auto target = static_cast<std::int32_t>(tournamentData->GetOdds);
  // Keeps the last number between calls of the counting callback. std::exchange stores the new
  // count and returns the old one, so counts of 0, 0, 1, 1, 2 play the sound twice, when 1 and 2
  // first appear.
  auto last = std::make_shared<std::int64_t>(0);
  Tween::Count(
      rewardCountLabel->Object(), 0, target,
      {.duration = WAIT_GET_REWAED_COUNT_TIME,
       .onEnd = [] { AudioManager::PlayTournamentSE(TOURNAMENT_SE::Eventtournamentbattle_number_decide, 1.0f); }},
      [this, last](std::int64_t count) {
        rewardCountLabel->SetText(Extentions::ToCommaString(count));
        if (count != std::exchange(*last, count)) {
          AudioManager::PlayTournamentSE(TOURNAMENT_SE::Eventtournamentbattle_number_count_single, 1.0f);
        }
      });
}

}  // namespace olvane::TournamentBattle
