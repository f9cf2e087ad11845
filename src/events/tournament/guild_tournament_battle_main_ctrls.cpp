#include "events/tournament/guild_tournament_battle_main_ctrls.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "assets/image_download_manager.h"
#include "assets/resource_util.h"
#include "base/format.h"
#include "base/params.h"
#include "base/sequences.h"
#include "common/stage/material_sync.h"
#include "engine/animation/animator.h"
#include "engine/controls/table.h"
#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/guild_tournament_battle_results.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/web_page_urls.h"
#include "model/guild/guild.h"
#include "model/guild/rookie.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/items/item.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/animation_state_key.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/guild_tournament_battle_api.h"
#include "model/tournament/image_key.h"
#include "model/tournament/prefs_key_ctrl.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/tournament/tournament_data.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "platform/preferences.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::BATTLE_PHASE;

namespace {

constexpr char GUILD_DETAIL_POPUP[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_GuildDetail";
constexpr char TOURNAMENT_TABLE_POPUP[] = "Prefab/EventTournamentBattle/EventTournamentBattle_Popup_TournamentTable";
constexpr char RANK_SELECT_PAGE[] = "EventTournamentBattle/EventTournamentBattle_Page_RankSelect";
constexpr char MEMBER_ROW[] = "EventTournamentBattle/EventTournamentBattle_Popup_GuildMemberListCtrl";
constexpr char NOT_PREDICT_TERM[] = "予想期間ではありません";
constexpr std::size_t LINE_LEVELS = 4;
constexpr float RANDOM_RATING_TIME = 5.0f;
constexpr float PRESS_TIME = 0.5f;
constexpr float FORECAST_CHECK_TIME = 1.0f;

void ShowBalloon(const Ref<Sprite>& sprite, const std::string& prefix, int predicted) {
  sprite->SetSprite(prefix + std::to_string(predicted + 1));
}

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattleQualifyingResultCtrl);
DEFINE_COMPONENT(GuildTournamentBattleTournamentCtrl);
DEFINE_COMPONENT(GuildTournamentBattleOddsCtrl);
DEFINE_COMPONENT(GuildTournamentBattleNextBattleCtrl, ACTIONS(OnClickGuildMemberInfo, OnClickEnemyGuildInfo));
DEFINE_COMPONENT(GuildTournamentBattleTopMainBattleCtrl,
                 ACTIONS(OnClickBattleInfo, OnClickHelp, OnClickRanking, OnClickBattleRewardInfo, OnClickChangeForecast,
                         OnClickShowOddsTop4, OnClickShowOddsTop8, OnClickShowTournament, OnClickShowOdds));
DEFINE_COMPONENT(GuildTournamentBattleRankSelect, ACTIONS(OnSelectEnd, OnClose, OnPressRelease));
DEFINE_COMPONENT(GuildTournamentBattleGuildDetailPopup);

// ---- The qualifying result production.

Routine GuildTournamentBattleQualifyingResultCtrl::Init(std::shared_ptr<TopQualifyingData> qualifying,
                                                        SharedData data) {
  topQualifyingData = std::move(qualifying);
  tournamentData = std::move(data);
  productionRoot->SetActive(true);
  viewGuildInfo();
  co_await animatorCtrl();
  productionRoot->SetActive(false);
}

void GuildTournamentBattleQualifyingResultCtrl::viewGuildInfo() {
  const auto& current = topQualifyingData->CurrentGuildInfos;
  for (std::size_t k = 0; k < nameLabels.size() && k < current.size(); ++k) {
    if (!current[k]) continue;
    nameLabels[k]->SetTypedText(current[k]->Label);
    rateLabels[k]->SetText(Format(FORMAT_RATING, current[k]->DecimalRatingForDisplay));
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
  co_await updateText("予選最後の集計が終わりました。\nそれではトーナメントに進出する\nギルドを見ていきましょう♪",
                      true);
  co_await WaitClick();

  RemoveText();
  randomRatingImpl(RANDOM_RATING_TIME);
  topMainAnimator->Play(AnimationStateKey::MAIN_QUALIFYING_RESULT_02, 0);
  co_await updateText("見事トーナメントに進出を決めたのは\nこちらのギルドの方々です。\nおめでとうございます！", true);
  co_await WaitClick();

  co_await updateText(
      "続いて、予選の順位に基づいて\nトーナメント表を割り振っていきます。\nそれでは確認していきましょう！", false);
  co_await WaitClick();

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

Routine GuildTournamentBattleQualifyingResultCtrl::randomRatingImpl(float timer) {
  std::mt19937 random{std::random_device{}()};
  while (timer > 0) {
    for (const auto& label : glowRateLabels) {
      label->SetText(Format(FORMAT_RANDOM_RATING, std::uniform_int_distribution(1000, 3000)(random),
                            std::uniform_int_distribution(10, 99)(random)));
    }
    co_await NextFrame();
    timer -= Clock::DeltaTime();
  }
}

// ---- The bracket view.

void GuildTournamentBattleTournamentCtrl::Init(const TournamentData& data) {
  tournamentBattleInfos = data.BattleInfos;
  if (guildLines.empty()) collectGuildLines();
  viewGuildInfo(data.GuildInfos);
  viewTournamentLine(data.CurrentBattlePhase());
}

void GuildTournamentBattleTournamentCtrl::collectGuildLines() {
  guildLines.resize(nameLabels.size());
  for (std::size_t i = 0; i < guildLines.size(); ++i) {
    GuildLine& line = guildLines[i];
    line.nameLabel = nameLabels[i];
    line.winFrame = winFrames[i];
    line.myGuild = myGuilds[i];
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
    line.nameLabel->SetTypedText(guild->Label);
    line.myGuild->SetActive(guild->GuildId == mine);
  }
}

void GuildTournamentBattleTournamentCtrl::viewTournamentLine(BATTLE_END_COUNT count) {
  using enum BATTLE_PHASE;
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
    line.line[k - 1]->SetActive(true);
  }
}

// ---- The odds table.

void GuildTournamentBattleOddsCtrl::Init(SharedData data) {
  tournamentData = std::move(data);
  updateOdds();
  UpdateOddsForecast();
}

void GuildTournamentBattleOddsCtrl::updateOdds() {
  const TournamentData& data = *tournamentData;
  if (data.OddsDatas.empty()) return;
  const bool empty = data.IsOddsEmpty();
  const std::vector<std::int64_t> bet = data.BetGuildIdsDefault();
  for (std::size_t row = 0; row < guildLabels.size(); ++row) {
    const Rec<GuildInfo> guild = GuildByPlace(data, static_cast<int>(row) + 1);
    if (!guild) continue;
    guildLabels[row]->SetTypedText(guild->Label);
    for (const auto& odds : data.OddsDatas) {
      const int place = odds->TournamentRank;
      if (odds->GuildId != guild->GuildId || place < 1 || place > GUILD_COUNT) continue;
      const std::size_t cell = row * GUILD_COUNT + place - 1;
      oddsLabels[cell]->SetText(OddsData::Text(odds->Odds, empty));
      selecteds[cell]->SetActive(data.IsBet() && place - 1 < std::ssize(bet) && bet[place - 1] == guild->GuildId);
    }
  }
}

void GuildTournamentBattleOddsCtrl::UpdateOddsForecast() {
  updateOdds();
  using enum BATTLE_PHASE;
  std::vector<BATTLE_PHASE> kinds;
  switch (tournamentData->CurrentBattlePhase()) {
    case BATTLE_END_COUNT::FIRST_END: kinds = {FIRST}; break;
    case BATTLE_END_COUNT::SECOND_END: kinds = {FIRST, SECOND, FIRST_LOSE}; break;
    case BATTLE_END_COUNT::THIRD_END:
      kinds = {FIRST, SECOND, THIRD, FIRST_LOSE, FIRST_SECOND_LOSE, FIRST_LOSE_SECOND_WIN, SECOND_LOSE};
      break;
    default: break;
  }
  for (const BATTLE_PHASE kind : kinds) updataOddsResult(kind);
}

void GuildTournamentBattleOddsCtrl::updataOddsResult(BATTLE_PHASE phase) {
  struct Ruled {
    std::vector<int> winner;
    std::vector<int> loser;
  };
  Ruled ruled;
  switch (phase) {
    case BATTLE_PHASE::FIRST: ruled = {{5, 6, 7, 8}, {1, 2, 3, 4}}; break;
    case BATTLE_PHASE::SECOND: ruled = {{3, 4}, {1, 2}}; break;
    case BATTLE_PHASE::THIRD: ruled = {{2}, {1}}; break;
    case BATTLE_PHASE::FIRST_LOSE: ruled = {{7, 8}, {5, 6}}; break;
    case BATTLE_PHASE::SECOND_LOSE: ruled = {{4}, {3}}; break;
    case BATTLE_PHASE::FIRST_LOSE_SECOND_WIN: ruled = {{6}, {5}}; break;
    case BATTLE_PHASE::FIRST_SECOND_LOSE: ruled = {{8}, {7}}; break;
    default: return;
  }
  const TournamentData& data = *tournamentData;
  const std::vector<std::int64_t> winners = Winners(data, phase);
  const std::vector<std::int64_t> losers = Losers(data, phase);
  for (std::size_t row = 0; row < guildLabels.size(); ++row) {
    const Rec<GuildInfo> guild = GuildByPlace(data, static_cast<int>(row) + 1);
    if (!guild) continue;
    const std::vector<int>* places = Contains(winners, guild->GuildId)  ? &ruled.winner
                                     : Contains(losers, guild->GuildId) ? &ruled.loser
                                                                        : nullptr;
    if (!places) continue;
    for (const int place : *places) {
      const std::size_t cell = row * GUILD_COUNT + place - 1;
      const Color muted = LOSE_ODDS_COLOR;
      if (const Ref<SyncAnimation> sync = oddsLabels[cell]->Object()->Get<SyncAnimation>()) {
        sync->SetColor(muted.r, muted.g, muted.b, muted.a, false);
      } else {
        oddsLabels[cell]->SetColor(muted.WithAlpha(oddsLabels[cell]->GetColor().a));
      }
      if (const Ref<Sprite> mark = selecteds[cell]->Get<Sprite>()) mark->SetColor(LOSE_ODDS_COLOR);
    }
  }
}

// ---- The next battle panel.

void GuildTournamentBattleNextBattleCtrl::Init(SharedData data) {
  tournamentData = std::move(data);
  Object()->SetActive(true);
  const std::int64_t mine = MyGuildId();
  const Rec<TournamentBattleInfos> match = tournamentData->GetNextBattle(mine);
  if (!match) return;
  const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::Find(match->BattleNum());
  if (slot) {
    battleInfoBattleCountLabel->SetText(slot->IsFirstBattle()    ? "第一試合"
                                        : slot->IsSecondBattle() ? "第二試合"
                                                                 : "第三試合");
    battleInfoBattleTimeLabel->SetText(slot->StartAtTime.ToString("HH:mm"));
  }
  const std::int64_t enemy = match->SideAGuildId == mine ? match->SideBGuildId : match->SideAGuildId;
  myGuild = GuildById(*tournamentData, mine);
  enemyGuild = GuildById(*tournamentData, enemy);
  updateNextBattle();
}

void GuildTournamentBattleNextBattleCtrl::updateNextBattle() {
  const Rec<GuildInfo> guilds[] = {myGuild, enemyGuild};
  for (std::size_t side = 0; side < 2 && side < guildNameLabels.size(); ++side) {
    const Rec<GuildInfo>& guild = guilds[side];
    if (!guild) continue;
    guildNameLabels[side]->SetTypedText(guild->Label);
    LoadLeaderFace(guild, guildTextures[side]);
    guildMasterLabels[side]->SetTypedText(guild->LeaderLabel);
    guildRtLabels[side]->SetText(guild->DecimalRatingForDisplay);
    guildMemberCountLabels[side]->SetText(std::to_string(guild->GuildMembers.size()));
  }
}

void GuildTournamentBattleNextBattleCtrl::OnClickGuildMemberInfo() {
  if (myGuild) PopupManager::CreatePopup(GUILD_DETAIL_POPUP, {{PARAM_GUILDINFOS, myGuild}});
}

void GuildTournamentBattleNextBattleCtrl::OnClickEnemyGuildInfo() {
  if (!enemyGuild) return;
  PageManager::GoScene("01_Home", "Page/GuildPage", {{"guild_id", enemyGuild->GuildId}},
                       {.refreshType = REFRESH_TYPE::Force});
}

// ---- The main battle top.

void GuildTournamentBattleTopMainBattleCtrl::Init(Params param, Ref<SceneObject> pageRoot,
                                                  std::function<void(bool)> changeBG) {
  currentEvent = GuildTournamentBattle::OpenEvent();
  tournamentData = std::make_shared<TournamentData>(param.Get<Data>(PARAM_DATA));
  openGuildId = param.GetValueOrDefault<std::int64_t>(PARAM_OPEN_GUILD, 0);
  if (Preferences::HasKey(PREFS_KEY_TOURNAMENT_BET))
    tournamentData->BetGuildIds = PrefsX::GetLongArray(PREFS_KEY_TOURNAMENT_BET);
  topPageRoot = std::move(pageRoot);
  changeBGAction = std::move(changeBG);
  if (param.Contains(PARAM_DATA_QUALIFYING)) {
    topQualifyingData = std::make_shared<TopQualifyingData>(param.Get<Data>(PARAM_DATA_QUALIFYING));
  }
  headerViewUpdate();
  footerViewCtrl();
  animatorCtrl();
}

void GuildTournamentBattleTopMainBattleCtrl::headerViewUpdate() {
  eventChangedBage->SetActive(tournamentData->EventChanged);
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
  tournamentCtrl->Init(*tournamentData);
  oddsCtrl->tournamentData = tournamentData;
  oddsCtrl->updateOdds();
  oddsCtrl->UpdateOddsForecast();
  if (PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB) > TOURNAMENT_DEFAULT_TAB) {
    OnClickBattleInfo();
  }
}

void GuildTournamentBattleTopMainBattleCtrl::footerViewCtrl() {
  const bool ended = tournamentData->CurrentBattlePhase() == BATTLE_END_COUNT::THIRD_END;
  const bool joined = tournamentData->IsMyGuildJoinTournament();
  if (ended) {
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
  if (joined) {
    battleNextBattleCtrl->Init(tournamentData);
    return;
  }
  forecastUI->SetActive(true);
  forecastUpDate();
  if (currentEvent && currentEvent->InQualifyingTerm()) waitForecastCtrl();
}

Routine GuildTournamentBattleTopMainBattleCtrl::animatorCtrl() {
  if (topQualifyingData && tournamentData->CurrentBattlePhase() == BATTLE_END_COUNT::START &&
      !PrefsKeyCtrl::PlayedQualifyingResurt()) {
    if (currentEvent) PrefsX::SetLong(PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, currentEvent->Id);
    co_await qualifyingResultCtrl->Init(topQualifyingData, tournamentData);
    if (changeBGAction) changeBGAction(tournamentData->IsMyGuildJoinTournament());
  }
  if (currentEvent) PrefsX::SetLong(PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, currentEvent->Id);
  CommonHeaderCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
  CommonFooterCtrl::ShowAnimation(WAIT_HEADER_FOOTER_TIME);
  updateForecastResultView();
}

void GuildTournamentBattleTopMainBattleCtrl::forecastUpDate() {
  const bool bet = tournamentData->IsBet();
  const bool inPredict = currentEvent && currentEvent->InPredictTerm();
  forecastYetText->SetActive(currentEvent && currentEvent->BeforeTournamentTerm() && !bet);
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
  forecastButtonText->SetSize(forecastButtonText->NaturalSize());
  forecastHideButtonText->SetSize(forecastHideButtonText->NaturalSize());
}

Routine GuildTournamentBattleTopMainBattleCtrl::waitForecastCtrl() {
  while (currentEvent && currentEvent->PredictStartAt > Times::Now()) co_await Seconds(FORECAST_CHECK_TIME);
  forecastUpDate();
}

void GuildTournamentBattleTopMainBattleCtrl::updateForecastResultView() {
  if (openGuildId != MyGuildId() || !tournamentData->IsBet()) return;
  forecastResultUI->SetActive(true);
  for (std::size_t p = 0; p < forecastResultNumSprite.size(); ++p) {
    const Rec<GuildInfo> guild = GuildByPlace(*tournamentData, static_cast<int>(p) + 1);
    if (!guild) continue;
    ShowBalloon(forecastResultNumSprite[p], ImageKey::FORECAST_SELECT_NUM_SPRITE_NAME,
                IndexIn(tournamentData->BetGuildIds, guild->GuildId));
  }
}

void GuildTournamentBattleTopMainBattleCtrl::ActionSelectedRank(std::vector<std::int64_t> guildIds) {
  if (!guildIds.empty()) {
    tournamentData->BetGuildIds = guildIds;
    PrefsX::SetLongArray(PREFS_KEY_TOURNAMENT_BET, guildIds);
  }
  objUIRoot->SetActive(true);
  topMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_IDEL, 0);
  oddsCtrl->UpdateOddsForecast();
  showTop4Tabs();
  forecastYetText->SetActive(!tournamentData->IsBet());
  updateForecastButton();
  updateForecastResultView();
}

void GuildTournamentBattleTopMainBattleCtrl::showTop4Tabs() {
  oddsButtonTop4Off->SetActive(false);
  oddsButtonTop8Off->SetActive(true);
  oddsButtonTop4On->SetActive(true);
  oddsButtonTop8On->SetActive(false);
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickBattleInfo() {
  PopupManager::CreatePopup(TOURNAMENT_TABLE_POPUP, {{PARAM_DATA, tournamentData}});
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
  if (currentEvent && currentEvent->InPredictTerm()) {
    const Ref<SceneObject> page = ResourceUtil::InstantiateTemplate(RANK_SELECT_PAGE, topPageRoot);
    page->Get<GuildTournamentBattleRankSelect>()->Init(
        tournamentData, currentEvent,
        Bind(this, [this](std::vector<std::int64_t> ids) { ActionSelectedRank(std::move(ids)); }));
    objUIRoot->SetActive(false);
    return;
  }
  KsDialogManager::ShowDialog(NOT_PREDICT_TERM, [] {
    PrefsX::SetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB);
    ReloadTournamentPage();
  });
}

void GuildTournamentBattleTopMainBattleCtrl::OnClickShowOddsTop4() {
  oddsMainAnimator->Play(AnimationStateKey::MAIN_BATTLE_TABLE_CHANGE_TOP4, 0);
  showTop4Tabs();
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

// ---- The prediction page.

void GuildTournamentBattleRankSelect::Init(SharedData data, Rec<GuildTournamentBattle> event,
                                           std::function<void(std::vector<std::int64_t>)> back) {
  backAction = std::move(back);
  tournamentData = std::move(data);
  currentEvent = std::move(event);
  oddsText = tournamentData->IsOddsEmpty() ? " オッズ:集計中" : "オッズ:{0}";
  LoadRewardIcon(oddsRewardItemIcon);
  PopupManager::CreatePopup("Prefab/Button/OverlayButtonBackPopup",
                            {{"action", std::function<void()>(Bind(this, [this] { OnClose(); }))}}, {},
                            PopupManager::Backdrop::None);
  updateGuildInfos();
  updateReward();
  btnDecide->SetActive(!tournamentData->IsBet());
  btnDecideDisable->SetActive(tournamentData->IsBet());
}

void GuildTournamentBattleRankSelect::updateGuildInfos() {
  const std::vector<std::int64_t> order = tournamentData->BetGuildIdsDefault();
  for (std::size_t i = 0; i < guildNames.size() && i < order.size(); ++i)
    updateGuildInfo(static_cast<int>(i), order[i]);
  defaultGuildIds = rowGuildIds();
}

void GuildTournamentBattleRankSelect::updateGuildInfo(int place, std::int64_t guildId) {
  const Rec<GuildInfo> guild = GuildById(*tournamentData, guildId);
  const Rec<OddsData> odds = Seq::FirstOrNull(tournamentData->OddsDatas, [&](const auto& each) {
    return each->GuildId == guildId && each->TournamentRank == place + 1;
  });
  const float value = odds ? odds->Odds : 0;
  guildNames[place]->SetTypedText(guild ? guild->Label : "");
  oddsLabels[place]->SetText(Format(oddsText, OddsData::Text(value, false)));
  if (guild) preSprites[place]->SetSprite(ImageKey::PRE_ICON_SPRITE_NAME + std::to_string(guild->QualifyingRank));
  const Ref<TouchArea>& touch = touchAreas[place];
  touch->onClick.Set(Bind(this, [this, guildId] { OnSelectGuild(guildId); }));
  touch->onPress.Set(Bind(this, [this, guildId] { OnPress(guildId); }));
  touch->onDragOut.Set(Bind(this, [this] { OnPressRelease(); }));
  touch->onRelease.Set(Bind(this, [this] { OnPressRelease(); }));
  selectingUIs[place]->SetActive(false);
  oddsNums[place] = value;
  guildIds[place] = guildId;
}

void GuildTournamentBattleRankSelect::updateReward() {
  if (tournamentData->IsOddsEmpty()) {
    oddsRewardLabel->SetText("?");
    return;
  }
  float sum = 0;
  for (const float odds : oddsNums) sum += odds;
  const auto reward = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(sum)), tournamentData->MaxReward);
  oddsRewardLabel->SetText(std::to_string(reward));
}

int GuildTournamentBattleRankSelect::rowOf(std::int64_t guildId) const { return IndexIn(guildIds, guildId); }

std::vector<std::int64_t> GuildTournamentBattleRankSelect::rowGuildIds() const { return guildIds; }

void GuildTournamentBattleRankSelect::OnSelectGuild(std::int64_t guildId) {
  if (!chakeEventTarm()) return;
  if (selectGuildId == guildId) {
    selectingUIs[rowOf(guildId)]->SetActive(false);
    selectGuildId.reset();
  } else if (!selectGuildId) {
    selectingUIs[rowOf(guildId)]->SetActive(true);
    selectGuildId = guildId;
  } else {
    changeGuild(guildId, *selectGuildId);
    selectGuildId.reset();
  }
}

Routine GuildTournamentBattleRankSelect::changeGuild(std::int64_t a, std::int64_t b) {
  co_await NextFrame();
  const int rowA = rowOf(a);
  const int rowB = rowOf(b);
  if (rowA < 0 || rowB < 0) co_return;
  selectAnimators[rowA]->Play(AnimationStateKey::RANK_SELECT, 0);
  selectAnimators[rowB]->Play(AnimationStateKey::RANK_SELECT, 0);
  co_await Seconds(WAIT_SELECT_ANIMATOR_TIME);
  updateGuildInfo(rowA, b);
  updateGuildInfo(rowB, a);
  updateReward();
  const bool changed = tournamentData->IsBet() ? rowGuildIds() != defaultGuildIds : true;
  btnDecide->SetActive(changed);
  btnDecideDisable->SetActive(!changed);
}

void GuildTournamentBattleRankSelect::OnPress(std::int64_t guildId) {
  pressGuildId = guildId;
  pressTime = Times::Now();
}

void GuildTournamentBattleRankSelect::OnPressRelease() {
  pressGuildId.reset();
  pressTime.reset();
}

void GuildTournamentBattleRankSelect::Update() {
  if (!pressTime || (Times::Now() - *pressTime).TotalSeconds() <= PRESS_TIME) return;
  pressTime.reset();
  openGuildInfo(pressGuildId);
}

void GuildTournamentBattleRankSelect::openGuildInfo(std::optional<std::int64_t> guildId) {
  if (!guildId) return;
  const Rec<GuildInfo> guild = GuildById(*tournamentData, *guildId);
  RecList<OddsData> odds;
  for (const auto& each : tournamentData->OddsDatas)
    if (each->GuildId == *guildId) odds.push_back(each);
  PopupManager::CreatePopup(GUILD_DETAIL_POPUP, {{PARAM_GUILDINFOS, guild}, {PARAM_ODDS, odds}});
}

void GuildTournamentBattleRankSelect::OnSelectEnd() {
  if (!chakeEventTarm()) return;
  const std::vector<std::int64_t> ids = rowGuildIds();
  const bool wasBet = tournamentData->IsBet();
  GuildTournamentBattleApi::PostBet(
      ids, Bind(this, [this, ids, wasBet](const Data& answer) {
        if (ApiCommon::HasError(answer)) return;
        tournamentData->BetGuildIds = ids;
        const std::string text = std::string(wasBet ? "予想を変更しました！" : "予想に参加しました！") +
                                 "\n\n[fbafeb]※期間中は何度でも予想を変更できます[-]";
        KsDialogManager::ShowDialog(text, Bind(this, [this] {
                                      PrefsX::SetLongArray(PREFS_KEY_TOURNAMENT_BET, tournamentData->BetGuildIds);
                                      OnCloseChange();
                                    }));
      }));
}

void GuildTournamentBattleRankSelect::OnCloseChange() {
  PopupManager::DestroyAllPopup();
  if (backAction) backAction(tournamentData->BetGuildIds);
  Object()->Destroy();
}

void GuildTournamentBattleRankSelect::OnClose() {
  PopupManager::DestroyAllPopup();
  if (backAction) backAction({});
  Object()->Destroy();
}

bool GuildTournamentBattleRankSelect::chakeEventTarm() {
  if (currentEvent && currentEvent->InPredictTerm()) return true;
  KsDialogManager::ShowDialog(NOT_PREDICT_TERM, Bind(this, [this] {
                                ReloadTournamentPage();
                                OnClose();
                              }));
  return false;
}

// ---- The guild detail popup and its member rows.

// One member of a bracket guild.
class EventTournamentBattleGuildMemberListCtrl : public Component {
  COMPONENT(EventTournamentBattleGuildMemberListCtrl, Component);

 public:
  static constexpr float ROOKIE_NAME_ADD_X = 15.0f;
  static constexpr char ROOKIE_COLOR[] = "[FFFD51]";
  static constexpr char DEFAULT_COLOR[] = "[FFFFFF]";

  void Init(const GuildMember& member, bool isMaster) {
    const bool bonus = Rookie::IsRookiePowerBonus(member.IsRookie, static_cast<int>(member.TotalAtkDfn));
    nameLabel->SetTypedText(member.Label);
    sumAtkDfnNameLabel->SetText(Format("{0}{1}[-]", bonus ? ROOKIE_COLOR : DEFAULT_COLOR, member.TotalAtkDfn));
    guildPLabel->SetText(std::to_string(member.ServeP));
    rookieBadge->SetActive(member.IsRookie);
    rookieBonusBadge->SetActive(bonus);
    masterBadge->SetActive(isMaster);
    if (const Rec<Card> card = Card::Find(member.LeaderCardId))
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, cardTexture);
    if (member.IsRookie) nameLabel->Object()->SetLocalX(nameLabel->Object()->LocalPosition().x + ROOKIE_NAME_ADD_X);
  }

 private:
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> sumAtkDfnNameLabel{this, "sumAtkDfnNameLabel"};
  Wired<Label> guildPLabel{this, "guildPLabel"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};
  Wired<SceneObject> masterBadge{this, "masterBadge"};
  Wired<Picture> cardTexture{this, "cardTexture"};
};

DEFINE_COMPONENT(EventTournamentBattleGuildMemberListCtrl);

void GuildTournamentBattleGuildDetailPopup::Init(Params param) {
  const Rec<GuildInfo> guild = param.GetValueOrDefault<Rec<GuildInfo>>(PARAM_GUILDINFOS);
  if (!guild) return Close();
  guildNameLabel->SetTypedText(guild->Label);
  guildQualifyingRankLabel->SetText(std::to_string(guild->QualifyingRank));
  guildRtLabel->SetText(guild->DecimalRatingForDisplay);
  guildEventRankLabel->SetText(guild->EventRanks);
  guildSumBpLabel->SetText(guild->TotalBattleP);
  uildMemberCountLabel->SetText(std::to_string(guild->GuildMembers.size()));
  if (const auto odds = param.Find<RecList<OddsData>>(PARAM_ODDS)) {
    guildInfoUI->SetActive(true);
    const bool empty = OddsData::IsEmpty(*odds);
    for (std::size_t i = 0; i < oddsLabels.size(); ++i) {
      oddsLabels[i]->SetText(empty ? "?" : i < odds->size() ? OddsData::Text((*odds)[i]->Odds, false) : "");
    }
  } else {
    guildInfoUI->SetActive(false);
    KsCommon::MoveDown(memberUI, -MY_GUILD_MEMBER_ADD_Y);
    // The list keeps its top below the figures and reaches down into the room the odds leave.
    memberPanel->SetHeight(memberPanel->Height() + MY_GUILD_MEMBER_ADD_Y);
    KsCommon::MoveDown(memberPanel->Object(), MY_GUILD_MEMBER_ADD_Y / 2);
    memberScroll->SetHeight(memberScroll->Size().y + MY_GUILD_MEMBER_ADD_Y);
    KsCommon::MoveDown(memberScroll, MY_GUILD_MEMBER_ADD_Y / 2);
    if (const Ref<SceneObject> bar = memberScroll->Find("scrollBar")) {
      bar->SetHeight(bar->Size().y + MY_GUILD_MEMBER_ADD_Y);
    }
  }
  const Rec<GuildMember> leader = guild->LeaderMember();
  int c = 0;
  for (const auto& member : guild->GuildMembers) {
    const Ref<SceneObject> row = ResourceUtil::InstantiateTemplate(MEMBER_ROW, table->Object());
    row->SetName(fmt::format("{:04}", c++));
    row->Get<EventTournamentBattleGuildMemberListCtrl>()->Init(*member,
                                                               leader && member->GuildUserId == leader->GuildUserId);
  }
  table->Reposition();
}

}  // namespace olvane::TournamentBattle
