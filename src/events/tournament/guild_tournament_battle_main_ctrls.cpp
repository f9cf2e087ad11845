/*
 * Runs the main battle top of the tournament, from the header and the bracket to the prediction,
 * the next match and the final result. Init copies the answers into one shared TournamentData, and
 * the child controls get that same object, so a new prediction written into it reaches them
 * without another request. The header is filled first, then footerViewCtrl picks the lower panel
 * by phase and by whether the player's guild is in the bracket, and animatorCtrl brings the page
 * in. After that the page changes through button presses and through waitForecastCtrl, which
 * follows the prediction term by the clock.
 */
#include "events/tournament/guild_tournament_battle_main_ctrls.h"

#include "assets/resource_util.h"
#include "base/format.h"
#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/guild_tournament_battle_bracket.h"
#include "events/tournament/guild_tournament_battle_final_result.h"
#include "events/tournament/guild_tournament_battle_guild_detail_popup.h"
#include "events/tournament/guild_tournament_battle_odds.h"
#include "events/tournament/guild_tournament_battle_rank_select.h"
#include "events/tournament/guild_tournament_battle_tournament_popup.h"
#include "events/tournament/screens.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/image_key.h"
#include "model/tournament/prefs_key_ctrl.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/tournament/tournament_data.h"
#include "platform/preferences.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;

namespace {

constexpr char RANK_SELECT_PAGE[] = "EventTournamentBattle/EventTournamentBattle_Page_RankSelect";
// Seconds between looks at the clock, so the prediction's buttons can lag the term's edges by
// about this long.
constexpr float FORECAST_CHECK_TIME = 1.0f;

// The prediction is a list index from zero and the sprites are numbered by place: index 0 asks for
// the sprite ending in 1.
void ShowBalloon(const Ref<Sprite>& sprite, const std::string& prefix, int predicted) {
  sprite->SetSprite(prefix + std::to_string(predicted + 1));
}

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattleNextBattleCtrl, ACTIONS(OnClickGuildMemberInfo, OnClickEnemyGuildInfo));
DEFINE_COMPONENT(GuildTournamentBattleTopMainBattleCtrl,
                 ACTIONS(OnClickBattleInfo, OnClickHelp, OnClickRanking, OnClickBattleRewardInfo, OnClickChangeForecast,
                         OnClickShowOddsTop4, OnClickShowOddsTop8, OnClickShowTournament, OnClickShowOdds));

void GuildTournamentBattleNextBattleCtrl::Init(SharedData data) {
  tournamentData = std::move(data);
  Object()->SetActive(true);
  const std::int64_t mine = MyGuildId();
  const Rec<TournamentBattleInfos> match = tournamentData->GetNextBattle(mine);
  // With no next match the panel stays visible with its authored text, and both guilds remain
  // unset, which the two click handlers check.
  if (!match) return;
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::Find(match->BattleNum());
  if (slot) {
    // A slot that is neither first nor second is taken as the third match.
    battleInfoBattleCountLabel->SetText(slot->IsFirstBattle()    ? "第一試合"
                                        : slot->IsSecondBattle() ? "第二試合"
                                                                 : "第三試合");
    battleInfoBattleTimeLabel->SetText(slot->StartAtTime.ToString("HH:mm"));
  }
  // The opponent is whichever side is not the player's guild: with sides 7 and 9, guild 7 gets 9
  // and guild 9 gets 7.
  const std::int64_t enemy = match->SideAGuildId == mine ? match->SideBGuildId : match->SideAGuildId;
  myGuild = GuildById(*tournamentData, mine);
  enemyGuild = GuildById(*tournamentData, enemy);
  updateNextBattle();
}

void GuildTournamentBattleNextBattleCtrl::updateNextBattle() {
  const Rec<GuildInfo> guilds[] = {myGuild, enemyGuild};
  // Side 0 is the player's guild and side 1 the opponent, and the wired lists must follow the same
  // order. A guild that was not found leaves its side as authored.
  for (std::size_t side = 0; side < 2 && side < guildNameLabels.size(); ++side) {
    const Rec<GuildInfo>& guild = guilds[side];
    if (!guild) continue;
    guildNameLabels[side]->SetText(guild->Label);
    LoadLeaderFace(guild, guildTextures[side]);
    guildMasterLabels[side]->SetText(guild->LeaderLabel);
    guildRtLabels[side]->SetText(guild->DecimalRatingForDisplay);
    guildMemberCountLabels[side]->SetText(std::to_string(guild->GuildMembers.size()));
  }
}

void GuildTournamentBattleNextBattleCtrl::OnClickGuildMemberInfo() {
  // The player's own guild opens as a popup without odds over this page, while the opponent's
  // button leaves for the guild page.
  if (myGuild) PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleGuildDetailPopup>({.guild = myGuild});
}

void GuildTournamentBattleNextBattleCtrl::OnClickEnemyGuildInfo() {
  if (!enemyGuild) return;
  PageManager::GoScene<GuildPage>({.guildId = enemyGuild->GuildId}, {.refreshType = REFRESH_TYPE::Force});
}

void GuildTournamentBattleTopMainBattleCtrl::Init(const TournamentAnswers& answers, std::int64_t openGuild,
                                                  Ref<SceneObject> pageRoot, std::function<void(bool)> changeBG) {
  currentEvent = GuildTournamentBattle::OpenEvent();
  tournamentData = std::make_shared<TournamentData>(answers.data);
  openGuildId = openGuild;
  // A prediction stored on the device replaces the one in the answer, but when the key is absent
  // the answer's list stands.
  if (Preferences::HasKey(PREFS_KEY_TOURNAMENT_BET))
    tournamentData->BetGuildIds = PrefsX::GetLongArray(PREFS_KEY_TOURNAMENT_BET);
  topPageRoot = std::move(pageRoot);
  changeBGAction = std::move(changeBG);
  // This stays null when the answers carry no qualifying result, and animatorCtrl then skips the
  // announcer.
  if (answers.qualifying) topQualifyingData = std::make_shared<TopQualifyingData>(*answers.qualifying);
  // The three calls below read the fields set above, so those assignments have to come first.
  headerViewUpdate();
  footerViewCtrl();
  animatorCtrl();
}

void GuildTournamentBattleTopMainBattleCtrl::headerViewUpdate() {
  eventChangedBage->SetActive(tournamentData->EventChanged);
  ShowTerm();
  tournamentCtrl->Init(*tournamentData);
  // The odds control draws from this pointer, so it must be set before the two updates. Because
  // the object is shared, ActionSelectedRank can change the prediction and just ask for a redraw.
  oddsCtrl->tournamentData = tournamentData;
  oddsCtrl->updateOdds();
  oddsCtrl->UpdateOddsForecast();
  if (PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB) > TOURNAMENT_DEFAULT_TAB) {
    OnClickBattleInfo();
  }
}

// Writes the header's period. The qualifying and prediction terms are tested first, then the end
// of the third battle, and what remains shows the day of the final. Without an open event the
// label changes only if the third battle has ended.
void GuildTournamentBattleTopMainBattleCtrl::ShowTerm() {
  if (currentEvent && (currentEvent->InQualifyingTerm() || currentEvent->InPredictTerm())) {
    tournamentBattleTarmLabel->SetText(
        Format("予想期間  {0}/{1} {2}~{3}", currentEvent->PredictStartAt.Month(), currentEvent->PredictStartAt.Day(),
               currentEvent->PredictStartAt.ToString("HH:mm"), currentEvent->PredictEndAt.ToString("HH:mm")));
  } else if (tournamentData->CurrentBattlePhase() == BATTLE_END_COUNT::THIRD_END) {
    tournamentBattleTarmLabel->SetText("イベントは終了しました");
  } else if (currentEvent) {
    tournamentBattleTarmLabel->SetText(
        Format("決勝期間  {0}/{1}", currentEvent->TournamentStartAt.Month(), currentEvent->TournamentStartAt.Day()));
  }
}

void GuildTournamentBattleTopMainBattleCtrl::footerViewCtrl() {
  const bool ended = tournamentData->CurrentBattlePhase() == BATTLE_END_COUNT::THIRD_END;
  const bool joined = tournamentData->IsMyGuildJoinTournament();
  // An id of 0 stands for no guild, and such a player is not told that their guild missed the
  // bracket.
  notInBracketLabel->SetActive(!joined && MyGuildId() != 0);
  if (ended) {
    // After the end, a player whose guild missed the bracket sees the judged prediction when the
    // page is opened for their own guild. Any other case shows the result panel of the opened
    // guild in place of the bracket.
    if (!joined && openGuildId == MyGuildId()) {
      resultForecast->Init(tournamentData);
      return;
    }
    tournamentUI->SetActive(false);
    tournamentEffecrUI->SetActive(false);
    topMainAnimator->SetEnabled(false);
    resultBattleCtrl->Init(tournamentData, openGuildId);
    return;
  }
  // A guild in the bracket sees its next match here; the prediction panel below is for players
  // outside the bracket.
  if (joined) {
    battleNextBattleCtrl->Init(tournamentData);
    return;
  }
  forecastUI->SetActive(true);
  forecastUpDate();
  // Started without co_await, so this method returns while the routine goes on watching the clock.
  // Once both terms are over there is nothing left to wait for.
  if (currentEvent && (currentEvent->InQualifyingTerm() || currentEvent->InPredictTerm())) waitForecastCtrl();
}

Routine GuildTournamentBattleTopMainBattleCtrl::animatorCtrl() {
  // The announcer plays when there is a qualifying result, no battle has ended yet and it has not
  // been played before.
  const bool plays = topQualifyingData && tournamentData->CurrentBattlePhase() == BATTLE_END_COUNT::START &&
                     !PrefsKeyCtrl::PlayedQualifyingResurt();
  if (plays) {
    // The event id is stored before the wait, so it is kept even if the player leaves during the
    // presentation.
    if (currentEvent) PrefsX::SetLong(PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, currentEvent->Id);
    co_await qualifyingResultCtrl->Init(topQualifyingData, tournamentData);
    // The background changes after the presentation has finished, and the callback may be empty.
    if (changeBGAction) changeBGAction(tournamentData->IsMyGuildJoinTournament());
  }
  if (currentEvent) PrefsX::SetLong(PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, currentEvent->Id);
  // After the presentation the page is given back through StoryManager; otherwise the header and
  // footer are slid in directly.
  if (plays) {
    StoryManager::GiveBackThePage(WAIT_HEADER_FOOTER_TIME);
  } else {
    CommonHeaderCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
    CommonFooterCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
  }
  // This comes last, so the prediction's balloons appear after the presentation is over.
  updateForecastResultView();
}

void GuildTournamentBattleTopMainBattleCtrl::forecastUpDate() {
  const bool bet = tournamentData->IsBet();
  const bool inPredict = currentEvent && currentEvent->InPredictTerm();
  forecastYetText->SetActive(currentEvent && currentEvent->BeforeTournamentTerm() && !bet);
  // One of the two buttons is active at a time: the live one during the prediction term, the grey
  // one outside it.
  forecastButton->SetActive(inPredict);
  forecastHideButton->SetActive(!inPredict);
  updateForecastButton();
  if (currentEvent && currentEvent->InQualifyingTerm()) {
    forecastHelpText->SetText("[352000]日付が変わると予想ができるみたいだよ！\n今からワクワクしちゃうね♪[-]");
  } else if (currentEvent && currentEvent->InTournamentTerm()) {
    forecastHelpText->SetText("[352000]ついに最強のギルドが決まるんだね！\n最後まで目が離せないよー！！[-]");
  } else {
    forecastHelpText->SetText(
        "[352000]予想に参加して報酬ゲットしちゃお！\n[ff0000]予想日中[-]なら何度でも予想変更できるよ♪[-]");
  }
}

void GuildTournamentBattleTopMainBattleCtrl::updateForecastButton() {
  const bool bet = tournamentData->IsBet();
  forecastButtonText->SetSprite(bet ? ImageKey::FORECAST_CHANGE_SPRITE_NAME : ImageKey::FORECAST_SPRITE_NAME);
  forecastHideButtonText->SetSprite(bet ? ImageKey::FORECAST_CHANGE_GRAY_SPRITE_NAME
                                        : ImageKey::FORECAST_SPRITE_GRAY_NAME);
  // The sprites for a first and a changed prediction can differ in size, so each is reset to its
  // natural size after the swap to avoid stretching.
  forecastButtonText->SetSize(forecastButtonText->NaturalSize());
  forecastHideButtonText->SetSize(forecastHideButtonText->NaturalSize());
}

// The prediction opens on the page as its term begins, and closes on it as its term ends: the page left open past
// the end offered a prediction that the server no longer takes, under a header that still named its term.
Routine GuildTournamentBattleTopMainBattleCtrl::waitForecastCtrl() {
  while (currentEvent && currentEvent->PredictStartAt > Times::Now()) co_await Seconds(FORECAST_CHECK_TIME);
  // The start time has passed, so this swaps the grey button for the live one. If the page was
  // opened during the term, the loop above ends at once and this just repeats the current state.
  forecastUpDate();
  while (currentEvent && currentEvent->InPredictTerm()) co_await Seconds(FORECAST_CHECK_TIME);
  forecastUpDate();
  // The term is over, so the header moves on from the prediction period as well.
  ShowTerm();
}

void GuildTournamentBattleTopMainBattleCtrl::updateForecastResultView() {
  // The balloons belong to the player's own view and need a prediction to show.
  if (openGuildId != MyGuildId() || !tournamentData->IsBet()) return;
  forecastResultUI->SetActive(true);
  for (std::size_t p = 0; p < forecastResultNumSprite.size(); ++p) {
    // Slots are ordered by place, so slot 0 holds the guild in place 1. Its balloon shows the
    // place the player predicted for that guild.
    const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, static_cast<int>(p) + 1);
    if (!guild) continue;
    ShowBalloon(forecastResultNumSprite[p], ImageKey::FORECAST_SELECT_NUM_SPRITE_NAME,
                IndexIn(tournamentData->BetGuildIds, guild->GuildId));
  }
}

void GuildTournamentBattleTopMainBattleCtrl::ActionSelectedRank(std::vector<std::int64_t> guildIds) {
  // An empty list means nothing was chosen: the earlier prediction is kept, and the page below is
  // still restored.
  if (!guildIds.empty()) {
    tournamentData->BetGuildIds = guildIds;
    // Init reads this key back, so the prediction is there the next time the page is opened.
    PrefsX::SetLongArray(PREFS_KEY_TOURNAMENT_BET, guildIds);
  }
  // Undoes the hiding done by OnClickChangeForecast when it opened the selection page.
  objUIRoot->SetActive(true);
  topMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_IDEL, 0);
  oddsCtrl->UpdateOddsForecast();
  // The tab buttons are set back to the top four to go with the idle state played above.
  ShowTop4Tabs();
  forecastYetText->SetActive(!tournamentData->IsBet());
  updateForecastButton();
  updateForecastResultView();
}

// Each tab has an on and an off object, and the two are set as opposites. OnClickShowOddsTop8 sets
// the mirror image.
void GuildTournamentBattleTopMainBattleCtrl::ShowTop4Tabs() {
  oddsButtonTop4Off->SetActive(false);
  oddsButtonTop8Off->SetActive(true);
  oddsButtonTop4On->SetActive(true);
  oddsButtonTop8On->SetActive(false);
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickBattleInfo() {
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleTournamentPopup>({.data = tournamentData});
}
void GuildTournamentBattleTopMainBattleCtrl::OnClickHelp() {
  OpenWebPage(KsConst::WEB_PAGE_URL_TOURNAMENT_ABOUT(), true);
}
void GuildTournamentBattleTopMainBattleCtrl::OnClickRanking() {
  OpenWebPage(KsConst::WEB_PAGE_URL_RATING_RANKINGS(), false);
}
void GuildTournamentBattleTopMainBattleCtrl::OnClickBattleRewardInfo() {
  OpenWebPage(KsConst::WEB_PAGE_URL_TOURNAMENT_REWARDS(), true);
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickChangeForecast() {
  // The term is tested again at the press, because the live button can outlast the term until the
  // next look at the clock.
  if (currentEvent && currentEvent->InPredictTerm()) {
    const Ref<SceneObject> page = ResourceUtil::InstantiateTemplate(RANK_SELECT_PAGE, topPageRoot);
    page->Get<GuildTournamentBattleRankSelect>()->Init(
        tournamentData, currentEvent,
        Bind(this, [this](std::vector<std::int64_t> ids) { ActionSelectedRank(std::move(ids)); }));
    // The main view stays hidden behind the selection page until ActionSelectedRank shows it
    // again.
    objUIRoot->SetActive(false);
    return;
  }
  KsDialogManager::ShowDialog(NOT_PREDICT_TERM, [] {
    // The stored tab is reset before the reload, otherwise headerViewUpdate could open the bracket
    // popup over the fresh page.
    PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB);
    ReloadTournamentPage();
  });
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickShowOddsTop4() {
  // This moves the odds table's own animator; the switch between bracket and odds below goes
  // through topMainAnimator, so the chosen tab is not touched by it.
  oddsMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_TOP4, 0);
  ShowTop4Tabs();
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickShowOddsTop8() {
  oddsMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_TOP8, 0);
  oddsButtonTop8Off->SetActive(false);
  oddsButtonTop4Off->SetActive(true);
  oddsButtonTop8On->SetActive(true);
  oddsButtonTop4On->SetActive(false);
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickShowTournament() {
  topMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_TOURNAMENT, 0);
}
void GuildTournamentBattleTopMainBattleCtrl::OnClickShowOdds() {
  topMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_ODDS, 0);
}

}  // namespace olvane::TournamentBattle
