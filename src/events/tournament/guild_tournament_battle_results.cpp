/*
 * Plays the tournament's result productions and fills the pages, popups and panels that show the
 * bracket and its outcome. All of them read a TournamentData: qualifying places give the order of
 * most rows, while final places and the matches' winners and losers decide what is lit, masked or
 * greyed. The productions are Routines that block touches, play clips and wait for clicks. The
 * bracket popup collects its widgets by object name, gives each line a guild and only then draws
 * the rounds, because lines are matched by guild id. The tab saved in the preferences lets the
 * final-result page reopen that popup.
 */
#include "events/tournament/guild_tournament_battle_results.h"

#include <fmt/format.h>

#include "assets/resource_util.h"
#include "base/format.h"
#include "base/params.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/button.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/screens.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "model/preferences/prefs_x.h"
#include "model/social/trophy.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/image_key.h"
#include "model/tournament/tournament_data.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "social/decoration_ctrl.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

namespace {

constexpr char SPEECH_START[] = "お待たせしました。\nどのギルドが次に駒を進めたのか\nさっそく結果を見てみましょう。";
constexpr char SPEECH_WINNERS[] = "栄冠を手にするのはどのギルドなのか\n最後まで目が離せません！";
constexpr char SPEECH_LOSERS[] = "惜しくも負けてしまった皆さんも\nまだ次の試合もありますので\n頑張ってくださいね！";
constexpr char SPEECH_PLACINGS[] = "7位、5位、3位決定戦も行われますので\nぜひチェックしてみてください♪";
// Line pieces per guild in the flat lines lists; a guild's pieces lie next to each other, so its
// first is at index times this number.
constexpr int RESULT_LINES = 2;
constexpr int FORECAST_LINES = 3;

// An index past the end is ignored, so a scene may have fewer line pieces than the guilds and
// rounds would ask for.
void ActivateAt(const std::vector<Ref<SceneObject>>& objects, std::size_t index, bool active) {
  if (index < objects.size()) objects[index]->SetActive(active);
}

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattleBattleResultCtrl, ACTIONS(PlayWinTournamentSecondLine));
DEFINE_COMPONENT(GuildTournamentBattleBattleFinalResultCtrl);
DEFINE_COMPONENT(GuildTournamentBattleForecastResultCtrl,
                 ACTIONS(PlayForecastGuildResultView, PlayForecastGetReardResult));
DEFINE_COMPONENT(EventTournamentBattleFinalResult,
                 ACTIONS(OnClickOpenTournament, OnClickHelp, OnClickRanking, OnClickOpenMyInfo));
DEFINE_COMPONENT(GuildTournamentBattleTournamentPopup,
                 ACTIONS(OnClickBattleMain, OnClickBattle5th, OnClickBattle7th, OnClickBattle3rd));
DEFINE_COMPONENT(GuildTournamentMatchDetailPopup);
DEFINE_COMPONENT(GuildTournamentBattleResultBattleCtrl, ACTIONS(OnClickMemberList, OnClickLastResult));
DEFINE_COMPONENT(GuildTournamentBattleResultForecast, ACTIONS(OnClickLastResult));

// ---- Stage results.

Routine GuildTournamentBattleBattleResultCtrl::Init(std::shared_ptr<TournamentData> data, bool isFirst) {
  tournamentData = std::move(data);
  viewGuildInfo();
  co_await (isFirst ? firstAnimatorCtrl() : secondAnimatorCtrl());
}

// Slot k stands for qualifying place k + 1. A place without a guild keeps id 0 and the text and
// icon its widgets already had.
void GuildTournamentBattleBattleResultCtrl::viewGuildInfo() {
  guildIds.assign(nameLabels.size(), 0);
  for (std::size_t k = 0; k < nameLabels.size(); ++k) {
    const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, static_cast<int>(k) + 1);
    if (!guild) continue;
    guildIds[k] = guild->GuildId;
    nameLabels[k]->SetText(guild->Label);
    preSprites[k]->SetSprite(ImageKey::RESULT_PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  }
}

// Moves each winner of the round one piece on, hiding the piece of the round before. For phase
// number 2 and k = 3, lines[7] is shown and lines[6] is hidden; phase number 1 has no earlier
// piece to hide.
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

void GuildTournamentBattleBattleResultCtrl::loseTournamentLine(BATTLE_PHASE phase, bool isSecondMask,
                                                               bool isWinFrameHaid) {
  const std::vector<std::int64_t> losers = Losers(*tournamentData, phase);
  for (std::size_t k = 0; k < guildIds.size(); ++k) {
    if (!Contains(losers, guildIds[k])) continue;
    // A guild that loses a later round won the one before, so its victory icon may still be on.
    victoryIcons[k]->SetActive(false);
    loseMasks[k]->SetActive(true);
    if (isSecondMask) loseMaskSeconds[k]->SetActive(true);
    if (isWinFrameHaid) winFrames[k]->SetActive(false);
  }
}

// Called by the event of the clip that secondAnimatorCtrl plays last. The losers were masked
// before that clip with their win frames left on; this second pass takes the frames away as the
// winners move on.
void GuildTournamentBattleBattleResultCtrl::PlayWinTournamentSecondLine() {
  winTournamentLine(BATTLE_PHASE::SECOND);
  loseTournamentLine(BATTLE_PHASE::SECOND, false, true);
}

// Draws the round that the count names, without any production. A count other than the first two
// ends maps to START and leaves the lines as they are.
void GuildTournamentBattleBattleResultCtrl::viewUpdateLine(BATTLE_END_COUNT count, bool isSecondMask) {
  const BATTLE_PHASE phase = count == BATTLE_END_COUNT::FIRST_END    ? BATTLE_PHASE::FIRST
                             : count == BATTLE_END_COUNT::SECOND_END ? BATTLE_PHASE::SECOND
                                                                     : BATTLE_PHASE::START;
  if (phase == BATTLE_PHASE::START) return;
  winTournamentLine(phase);
  loseTournamentLine(phase, isSecondMask, true);
}

Routine GuildTournamentBattleBattleResultCtrl::closingSpeeches() {
  co_await updateText(SPEECH_LOSERS, false);
  co_await WaitClick();
  co_await updateText(SPEECH_PLACINGS, false);
  co_await WaitClick();
  ShowTouchBlock(false);
}

Routine GuildTournamentBattleBattleResultCtrl::firstAnimatorCtrl() {
  // The block stays on through the whole production, with WaitClick taking the clicks that lead
  // from one speech to the next.
  ShowTouchBlock(true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_FIRST_01, 0);
  co_await updateText(SPEECH_START, true);
  co_await WaitClick();
  // Held back until the click, so the opening speech runs over a bracket that does not yet give
  // the result away.
  winTournamentLine(BATTLE_PHASE::FIRST);
  loseTournamentLine(BATTLE_PHASE::FIRST, false, true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_FIRST_02, 0);
  co_await updateText(SPEECH_WINNERS, true);
  co_await WaitClick();
  // The closing part also lifts the touch block, so the production has to end with it.
  co_await closingSpeeches();
}

Routine GuildTournamentBattleBattleResultCtrl::secondAnimatorCtrl() {
  // The first round is old news here, so it is drawn before the opening clip, its losers under
  // both masks to set them apart from those who fall in the second round.
  winTournamentLine(BATTLE_PHASE::FIRST);
  loseTournamentLine(BATTLE_PHASE::FIRST, true, true);
  ShowTouchBlock(true);
  RemoveText();
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_SECOND_01, 0);
  co_await updateText(SPEECH_START, true);
  co_await WaitClick();
  // The frames stay on for now; PlayWinTournamentSecondLine removes them when the clip's event
  // fires.
  loseTournamentLine(BATTLE_PHASE::SECOND, false, false);
  RemoveText();
  // The clip moves the winners on with its own event.
  battleResultAnimator->Play(AnimationStateKey::MAIN_BATTLE_RESULT_SECOND_02, 0);
  co_await updateText(SPEECH_WINNERS, true);
  co_await WaitClick();
  co_await closingSpeeches();
}

// ---- The final result production.

Routine GuildTournamentBattleBattleFinalResultCtrl::Init(std::shared_ptr<TournamentData> data) {
  tournamentData = std::move(data);
  const std::vector<std::int64_t> places = tournamentData->FinalResultGuildIds();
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
    // The leader's own member entry is preferred; the label kept on the guild serves when no such
    // member is found.
    topLeaders[i]->SetText(leader ? leader->Label : guild->LeaderLabel);
  }
  ShowTouchBlock(true);
  RemoveText();
  co_await updateText("それでは皆さんお待ちかねの\n最終結果発表です！\nさっそく結果を見てみましょう。", true);
  co_await WaitClick();
  RemoveText();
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
  // The order matters, as each call lights its own piece and hides the one before. A guild that
  // won all three rounds ends with just the last piece lit; run backwards, the earlier pieces
  // would be lit again.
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
    // The sprite shows the place the player foresaw: index 2 in the bet gives number 3.
    const int predicted = IndexIn(tournamentData->BetGuildIds, guild->GuildId);
    forecastRankSprites[i]->SetSprite(ImageKey::PRODUCTION_FORECAST_RESULT_NUM_SPRITE_NAME +
                                      std::to_string(predicted + 1));
  }
}

// Each guild has three pieces. For phase number 3 and i = 1, n is 2, so lines[4] goes off and
// lines[5] comes on.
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
  // Nothing is played before this wait, so the animator has to reach the loop state from its own
  // starting state.
  co_await WaitAnimationEnd(forecastResultAnimator.Get(), AnimationStateKey::MAIN_FORECAST_RESULT_FIRST_01_LOOP);
  co_await WaitClick();
  // A reward above 0 leads to one clip and no reward to another; either way the wait is for that
  // clip's loop state, after which a click ends the production.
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

void GuildTournamentBattleForecastResultCtrl::PlayForecastGuildResultView(int entry) {
  // Both effects go off before the checks, so an entry out of range or without a guild leaves
  // neither one on.
  correctEffect->SetActive(false);
  inCorrectEffect->SetActive(false);
  if (entry < 0 || entry >= std::ssize(correctUis)) return;
  // Entry n judges the guild of qualifying place n + 1.
  const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, entry + 1);
  if (!guild) return;
  const int predicted = IndexIn(tournamentData->BetGuildIds, guild->GuildId);
  const int place = IndexIn(tournamentData->FinalResultGuildIds(), guild->GuildId);
  // Both indexes count from 0, so a guild third in the bet and third in the end compares 2 with 2.
  // The test for predicted >= 0 keeps a guild that is in neither list from counting as right.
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

// Counts the label up from 0 to the reward, with a tick for each change and a closing sound at the
// end.
void GuildTournamentBattleForecastResultCtrl::PlayForecastGetReardResult() {
  const auto target = static_cast<std::int32_t>(tournamentData->GetOdds);
  // Shared because the count callback goes on running after this method has returned.
  auto last = std::make_shared<std::int64_t>(0);
  Tween::Count(
      rewardCountLabel->Object(), 0, target,
      {.duration = WAIT_GET_REWAED_COUNT_TIME,
       .onEnd = [] { AudioManager::PlayTournamentSE(TOURNAMENT_SE::Eventtournamentbattle_number_decide, 1.0f); }},
      [this, last](std::int64_t count) {
        rewardCountLabel->SetText(std::to_string(count));
        // Compares with the number shown last and stores the new one in the same step. A frame
        // that repeats the number stays silent, and a jump from 3 to 7 ticks once. Starting at 0
        // keeps the first 0 silent as well.
        if (count != std::exchange(*last, count)) {
          AudioManager::PlayTournamentSE(TOURNAMENT_SE::Eventtournamentbattle_number_count_single, 1.0f);
        }
      });
}

// ---- The final-result page.

void EventTournamentBattleFinalResult::Init(Params param) {
  // Built once from the page's raw data, then handed on as it is to the bracket popup, which
  // shares it.
  tournamentData = std::make_shared<TournamentData>(param.Get<Data>(PARAM_DATA));
  eventChangedBage->SetActive(tournamentData->EventChanged);
  const std::vector<std::int64_t> places = tournamentData->FinalResultGuildIds();
  for (std::size_t i = 0; i < guildLabels.size() && i < places.size(); ++i) {
    const Rec<GuildInfo> guild = GuildById(*tournamentData, places[i]);
    if (!guild) continue;
    guildLabels[i]->SetText(guild->Label);
    rateLabels[i]->SetText(Format(FORMAT_RATING, guild->DecimalRatingForDisplay));
    const std::int64_t guildId = guild->GuildId;
    openButtons[i]->Get<Button>()->onClick.Set(Bind(this, [this, guildId] { OnClickOpenGuildResult(guildId); }));
  }
  tournamentBattleTarmLabel->SetText("イベントは終了しました");
  // GoGuild saves the tab that the player leaves the bracket popup from, so a value above the
  // default brings the popup back. The popup reads the value itself and resets it, so it must not
  // be cleared here.
  if (PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB) > TOURNAMENT_DEFAULT_TAB) {
    OnClickOpenTournament();
  }
}

void EventTournamentBattleFinalResult::OnClickOpenTournament() {
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleTournamentPopup>({{PARAM_DATA, tournamentData}});
}

void EventTournamentBattleFinalResult::OnClickHelp() {
  PageManager::GoScene<WebViewPage>({{"UrlString", KsConst::WEB_PAGE_URL_TOURNAMENT_ABOUT()}},
                                    {.refreshType = REFRESH_TYPE::Force});
}

void EventTournamentBattleFinalResult::OnClickRanking() {
  PageManager::GoScene<WebViewPage>({{"UrlString", KsConst::WEB_PAGE_URL_RATING_RANKINGS()}},
                                    {.refreshType = REFRESH_TYPE::Force});
}

void EventTournamentBattleFinalResult::OnClickOpenGuildResult(std::int64_t guildId) {
  PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
      {{PARAM_OPEN_GUILD, guildId}}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

void EventTournamentBattleFinalResult::OnClickOpenMyInfo() { OnClickOpenGuildResult(MyGuildId()); }

// ---- The bracket popup.

std::vector<GuildTournamentBattleTournamentPopup::GuildLine> GuildTournamentBattleTournamentPopup::collect(
    const char* root) const {
  std::vector<GuildLine> lines;
  const Ref<SceneObject> bracket = Object()->FindDeep(root);
  for (const Ref<SceneObject>& object : bracket->Children()) {
    if (!object->Find("name")) continue;
    GuildLine& line = lines.emplace_back();
    line.nameLabel = object->Find("name")->Get<Label>();
    if (const Ref<SceneObject> pre = object->Find("pre")) line.preSprite = pre->Get<Sprite>();
    // Pieces are numbered from 0 and the search stops at the first gap, so a bracket with line0
    // and line2 would give one piece. Each line piece needs the winLine of the same number,
    // because winTournamentLine switches both on by one index.
    for (int level = 0; const Ref<SceneObject> piece = object->Find(fmt::format("line{}", level)); ++level) {
      line.line.push_back(piece);
      line.winLine.push_back(object->Find(fmt::format("winLine{}", level)));
    }
    if (const Ref<SceneObject> button = object->Find("guildInfoButton")) line.guildInfoButton = button->Get<Button>();
    line.myGuild = object->Find("myGuild");
  }
  return lines;
}

void GuildTournamentBattleTournamentPopup::collectBpButtons() {
  // Each match's button is named by its number, "bp01" to "bp12".
  for (std::int64_t no = 1; no <= 12; ++no) {
    const Ref<SceneObject> object = Object()->FindDeep(fmt::format("bp{:02}", no));
    // A button that the scene lacks is left out. The number kept here has to equal the No of a
    // match, by which updateBpButtonInfo pairs the two.
    if (object) bpButtons.push_back({.battleId = no, .bpButton = object->Get<Button>()});
  }
}

// The order of the steps is fixed: the lines are collected first, then get their guilds, and only
// then are the rounds drawn, since winners and losers are matched against the guildId that
// fillLine stores. Without data the popup closes at once.
void GuildTournamentBattleTournamentPopup::Init(Params param) {
  tournamentData = param.GetValueOrDefault<std::shared_ptr<TournamentData>>(PARAM_DATA);
  if (!tournamentData) return Close();
  tournamentBattleInfos = tournamentData->BattleInfos;
  currentBattlePhase = tournamentData->CurrentBattlePhase();
  guildLinesMain = collect("bracketMain");
  guildLines5th = collect("bracket5th");
  guildLines7th = collect("bracket7th");
  guildLines3th = collect("bracket3rd");
  collectBpButtons();
  updateGuildInfo();
  updateTournamentLine();
  updateBpButtonInfo();
  const auto tab = static_cast<int>(PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB));
  // The saved tab is used once; after this the popup opens on the main bracket until GoGuild saves
  // a tab again.
  PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB);
  switch (tab) {
    case 1: updateUI5th(); break;
    case 2: updateUI7th(); break;
    case 3: updateUI3rd(); break;
    default: updateUIMain(); break;
  }
}

// The side brackets are made up of losers from earlier rounds, so each is filled only once those
// are known. A value of 4 to 7 fills the fifth-place bracket alone, and 8 or more fills all three.
void GuildTournamentBattleTournamentPopup::updateGuildInfo() {
  updateMainGuildInfo();
  if (static_cast<int>(currentBattlePhase) >= 4) updateSubGuildInfo(guildLines5th, BATTLE_PHASE::FIRST);
  if (static_cast<int>(currentBattlePhase) >= 8) {
    updateSubGuildInfo(guildLines7th, BATTLE_PHASE::FIRST_LOSE);
    updateSubGuildInfo(guildLines3th, BATTLE_PHASE::SECOND);
  }
}

// Gives a line its guild. The id stored here is what the drawing methods match on, so a line whose
// guild is null keeps its former id and look. Icon, own-guild mark and info button are optional in
// the scene and are tested first.
void GuildTournamentBattleTournamentPopup::fillLine(GuildLine& line, const Rec<GuildInfo>& guild, bool withPre) {
  if (!guild) return;
  line.guildId = guild->GuildId;
  line.nameLabel->SetText(guild->Label);
  if (withPre && line.preSprite)
    line.preSprite->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  if (line.myGuild) line.myGuild->SetActive(guild->GuildId == MyGuildId());
  if (line.guildInfoButton) {
    const std::int64_t guildId = guild->GuildId;
    line.guildInfoButton->onClick.Set(Bind(this, [this, guildId] { GoGuild(guildId); }));
  }
}

void GuildTournamentBattleTournamentPopup::updateMainGuildInfo() {
  for (std::size_t i = 0; i < guildLinesMain.size(); ++i)
    fillLine(guildLinesMain[i], GuildByPlace(*tournamentData, static_cast<int>(i) + 1), false);
}

// The losers of the phase's matches fill the lines in the order of BattleInfos, so the loser of
// the second such match goes to lines[1]. Matches beyond the number of lines are passed over.
void GuildTournamentBattleTournamentPopup::updateSubGuildInfo(std::vector<GuildLine>& lines, BATTLE_PHASE phase) {
  std::size_t j = 0;
  for (const auto& match : tournamentData->BattleInfos) {
    if (match->BattlePhase() != phase) continue;
    if (j < lines.size()) fillLine(lines[j], GuildById(*tournamentData, match->LoseGuildId), true);
    ++j;
  }
}

void GuildTournamentBattleTournamentPopup::winTournamentLine(std::vector<GuildLine>& lines, BATTLE_PHASE phase,
                                                             int level) {
  const std::vector<std::int64_t> winners = Winners(tournamentBattleInfos, phase);
  for (GuildLine& line : lines) {
    if (!Contains(winners, line.guildId)) continue;
    // A winner's path is lit up to and including the given level: level 1 lights pieces 0 and 1.
    // Lower pieces are included, so a later round also redraws the winner's earlier ones.
    for (int n = 0; n <= level && n < std::ssize(line.line); ++n) {
      line.line[n]->SetActive(true);
      line.winLine[n]->SetActive(true);
    }
  }
}

void GuildTournamentBattleTournamentPopup::loseTournamentLine(std::vector<GuildLine>& lines, BATTLE_PHASE phase,
                                                              int level) {
  const std::vector<std::int64_t> losers = Losers(tournamentBattleInfos, phase);
  for (GuildLine& line : lines) {
    if (!Contains(losers, line.guildId)) continue;
    line.nameLabel->SetColor(LOSE_COLOR);
    if (line.preSprite) line.preSprite->SetColor(LOSE_COLOR);
    // Stops one piece short of the winner, at the last round the guild got through: at level 1
    // only piece 0 is drawn, at level 0 none. Just the plain piece comes on, not its winLine, and
    // the name and icon take the losers' colour.
    for (int n = 0; n < level && n < std::ssize(line.line); ++n) line.line[n]->SetActive(true);
  }
}

void GuildTournamentBattleTournamentPopup::drawRound(std::vector<GuildLine>& lines, BATTLE_PHASE phase, int level) {
  winTournamentLine(lines, phase, level);
  loseTournamentLine(lines, phase, level);
}

// Draws the state after the last finished round from nothing, not as a step from the round before.
// Earlier rounds need only their losers, since drawRound lights all lower pieces of those who went
// on. The level is the round's position within its own bracket, so the fifth-place bracket starts
// at 0 with FIRST_LOSE although that is played after the main bracket's first round.
void GuildTournamentBattleTournamentPopup::updateTournamentLine() {
  using enum BATTLE_PHASE;
  switch (currentBattlePhase) {
    case BATTLE_END_COUNT::FIRST_END: drawRound(guildLinesMain, FIRST, 0); break;
    case BATTLE_END_COUNT::SECOND_END:
      loseTournamentLine(guildLinesMain, FIRST, 0);
      drawRound(guildLinesMain, SECOND, 1);
      drawRound(guildLines5th, FIRST_LOSE, 0);
      break;
    case BATTLE_END_COUNT::THIRD_END:
      loseTournamentLine(guildLinesMain, FIRST, 0);
      loseTournamentLine(guildLinesMain, SECOND, 1);
      loseTournamentLine(guildLines5th, FIRST_LOSE, 0);
      drawRound(guildLinesMain, THIRD, 2);
      drawRound(guildLines5th, FIRST_LOSE_SECOND_WIN, 1);
      drawRound(guildLines7th, FIRST_SECOND_LOSE, 0);
      drawRound(guildLines3th, SECOND_LOSE, 0);
      break;
    default: break;
  }
}

void GuildTournamentBattleTournamentPopup::updateBpButtonInfo() {
  for (const BPButtons& entry : bpButtons) {
    const Rec<TournamentBattleInfos> match =
        Seq::FirstOrNull(tournamentBattleInfos, [&entry](const auto& each) { return each->No == entry.battleId; });
    // A match that is not found, or has no winner yet, has nothing to show, so its button is
    // disabled.
    if (!match || match->WinGuildId < 1) {
      entry.bpButton->SetEnabled(false);
      continue;
    }
    entry.bpButton->onClick.Set(Bind(this, [this, match] { openBpResult(match); }));
    if (const Ref<Sprite> sprite = entry.bpButton->Object()->Get<Sprite>()) sprite->SetSprite("TournamentTable_Btn_BP");
  }
}

// Offers a side bracket's tab from the same values at which updateGuildInfo fills it: above 3 for
// the second button, above 7 for the last two. The two methods have to change together, or an
// unfilled bracket could be opened.
void GuildTournamentBattleTournamentPopup::updateButtonDefault() {
  const int phase = static_cast<int>(currentBattlePhase);
  offButton[0]->SetActive(true);
  offButton[1]->SetActive(phase > 3);
  offButton[2]->SetActive(phase > 7);
  offButton[3]->SetActive(phase > 7);
}

void GuildTournamentBattleTournamentPopup::showTab(LINE_UI tab) {
  const int index = static_cast<int>(tab);
  // Has to run before the chosen tab's button is hidden, since it switches the button of every
  // open tab back on.
  updateButtonDefault();
  tabCtrl->setSelectTabChangeLayout(index);
  offButton[index]->SetActive(false);
  // Kept so that GoGuild can save the tab the player leaves from.
  currentTab = tab;
}

void GuildTournamentBattleTournamentPopup::GoGuild(std::int64_t guildId) {
  trophyEffect->SetActive(false);
  PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, static_cast<int>(currentTab));
  PageManager::GoScene<GuildPage>({{"guild_id", guildId}}, {.refreshType = REFRESH_TYPE::Force});
}

void GuildTournamentBattleTournamentPopup::openBpResult(const Rec<TournamentBattleInfos>& match) {
  RecList<GuildInfo> guilds;
  // The guilds come out in the order of GuildInfos, not by side, so the detail popup looks them up
  // by id.
  for (const auto& guild : tournamentData->GuildInfos)
    if (guild->GuildId == match->SideAGuildId || guild->GuildId == match->SideBGuildId) guilds.push_back(guild);
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentMatchDetailPopup>(
      {{PARAM_BATTLE_INFO, match}, {PARAM_BATTLE_GUILDS, guilds}});
}

// ---- The match detail popup.

std::string GuildTournamentMatchDetailPopup::getBattleSpriteName(BATTLE_PHASE phase) {
  switch (phase) {
    case BATTLE_PHASE::FIRST: return ImageKey::BATTLE_FIRST_SPRITE_NAME;
    case BATTLE_PHASE::SECOND: return ImageKey::BATTLE_SECOND_SPRITE_NAME;
    case BATTLE_PHASE::THIRD: return ImageKey::BATTLE_THIRD_ICON_SPRITE_NAME;
    case BATTLE_PHASE::FIRST_LOSE: return ImageKey::BATTLE_5TH1_SPRITE_NAME;
    case BATTLE_PHASE::FIRST_LOSE_SECOND_WIN: return ImageKey::BATTLE_5TH2__SPRITE_NAME;
    case BATTLE_PHASE::FIRST_SECOND_LOSE: return ImageKey::BATTLE_7TH_SPRITE_NAME;
    case BATTLE_PHASE::SECOND_LOSE: return ImageKey::BATTLE_3RD_SPRITE_NAME;
    default: return "";
  }
}

void GuildTournamentMatchDetailPopup::Init(Params param) {
  tournamentBattleInfo = param.GetValueOrDefault<Rec<TournamentBattleInfos>>(PARAM_BATTLE_INFO);
  tournamentGuildInfos = param.GetValueOrDefault<RecList<GuildInfo>>(PARAM_BATTLE_GUILDS);
  if (!tournamentBattleInfo) return Close();
  const std::string title = getBattleSpriteName(tournamentBattleInfo->BattlePhase());
  if (!title.empty()) battleNameSprite->SetSprite(title);
  // Gives null for an id that is not among the guilds passed in, and showSide then leaves that
  // side untouched.
  const auto guildOf = [this](std::int64_t id) {
    return Seq::FirstOrNull(tournamentGuildInfos, [id](const auto& each) { return each->GuildId == id; });
  };
  showSide({guildSideAMy, guildSideANameLabel, guildSideABpLabel, guildSideARankSprite, guildSideAWinLoseSprite},
           guildOf(tournamentBattleInfo->SideAGuildId), tournamentBattleInfo->SideAGuildBattleP);
  showSide({guildSideBMy, guildSideBNameLabel, guildSideBBpLabel, guildSideBRankSprite, guildSideBWinLoseSprite},
           guildOf(tournamentBattleInfo->SideBGuildId), tournamentBattleInfo->SideBGuildBattleP);
}

void GuildTournamentMatchDetailPopup::showSide(const Side& side, const Rec<GuildInfo>& guild,
                                               std::int64_t battlePoints) {
  if (!guild) return;
  side.my->SetActive(guild->GuildId == MyGuildId());
  side.name->SetText(guild->Label);
  side.bp->SetText(Format("{0:#,0}", battlePoints));
  side.rank->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  // Whoever is not the winner is shown as the loser, so the match has to be decided already;
  // updateBpButtonInfo opens this popup for such matches only.
  side.winLose->SetSprite(tournamentBattleInfo->WinGuildId == guild->GuildId ? ImageKey::BP_WIN_SPRITE_NAME
                                                                             : ImageKey::BP_LOSE_SPRITE_NAME);
}

// ---- The result panels.

void GuildTournamentBattleResultBattleCtrl::Init(std::shared_ptr<TournamentData> data, std::int64_t guildId) {
  Object()->SetActive(true);
  showGuild = GuildById(*data, guildId);
  showGuildRank = IndexIn(data->FinalResultGuildIds(), guildId) + 1;
  if (!showGuild) return;
  myGuildNameLabel->SetText(showGuild->Label);
  myGuildRtLabel->SetText(showGuild->DecimalRatingForDisplay);
  myGuildTotalBpLabel->SetText(showGuild->TotalBattleP);
  myGuildMasterNameLabel->SetText(showGuild->LeaderLabel);
  myGuildMemberCountLabel->SetText(std::to_string(showGuild->GuildMembers.size()));
  LoadLeaderFace(showGuild, myGuildTexture);
  myGuildUI->SetActive(showGuild->GuildId == MyGuildId());
  anotherGuildUI->SetActive(showGuild->GuildId != MyGuildId());
  showTitle();
}

// Several events can have a trophy with the same image, so the one with the highest EventNumber is
// taken. A missing number counts as 0, and on a tie the first one found stays: numbers 3, none and
// 5 pick the 5. Without a match no title is created.
void GuildTournamentBattleResultBattleCtrl::showTitle() {
  const std::int64_t imageId = Trophy::GetTournamentImageID(showGuildRank);
  Rec<Trophy> best;
  for (const Rec<Trophy>& trophy : Trophy::Models()) {
    if (trophy->KindEnum() != Trophy::KIND::Tournament || trophy->ImageId != imageId) continue;
    if (!best || trophy->EventNumber.value_or(0) > best->EventNumber.value_or(0)) best = trophy;
  }
  if (!best) return;
  DecorationCtrl::Create(titleRoot)->Init(best, showGuildRank, false);
}

void GuildTournamentBattleResultBattleCtrl::OnClickMemberList() {
  // showGuild stays null when Init did not find the guild, and the button then does nothing.
  if (showGuild)
    PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleGuildDetailPopup>({{PARAM_GUILDINFOS, showGuild}});
}

void GuildTournamentBattleResultBattleCtrl::OnClickLastResult() { OpenFinalResultPage(); }

void GuildTournamentBattleResultForecast::Init(std::shared_ptr<TournamentData> data) {
  Object()->SetActive(true);
  // Without a bet the prediction rows keep the look they have in the scene, while the reward and
  // the text below are filled in all the same.
  if (data->IsBet()) {
    const std::vector<std::int64_t> places = data->FinalResultGuildIds();
    for (std::size_t q = 0; q < forecastResultNumSprite.size(); ++q) {
      const Rec<GuildInfo> guild = GuildByPlace(*data, static_cast<int>(q) + 1);
      if (!guild) continue;
      const int predicted = IndexIn(data->BetGuildIds, guild->GuildId);
      // The same test as in PlayForecastGuildResultView: the guild must be in the bet, and at the
      // same index as in the final places. Only a right guess swaps the two marks; the foreseen
      // number is shown either way.
      if (predicted >= 0 && predicted == IndexIn(places, guild->GuildId)) {
        forecastSelectUI[q]->SetActive(false);
        forecastResultUI[q]->SetActive(true);
      }
      forecastResultNumSprite[q]->SetSprite(ImageKey::FORECAST_RESULT_NUM_SPRITE_NAME + std::to_string(predicted + 1));
    }
  }
  rewardCountLabel->SetText(std::to_string(data->GetOdds));
  helpText->SetText("[352000]おつかれさま！\n予想した結果はどうだったかな？[-]");
  LoadRewardIcon(rewardIcon);
}

void GuildTournamentBattleResultForecast::OnClickLastResult() { OpenFinalResultPage(); }

}  // namespace olvane::TournamentBattle
