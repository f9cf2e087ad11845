/*
 * Fills the views shown once the tournament is over: the page of final places, one guild's result
 * panel, and the player's judged prediction. Each Init takes the tournament's data and writes it
 * into wired labels, pictures and sprites, so it has to run before the buttons of that view have
 * anything to work on. The page builds its own shared data from the answer and hands it on to the
 * bracket popup, while the two panels are given data that already exists. Final places come from
 * FinalResultGuildIds, whose order is the ranking.
 */
#include "events/tournament/guild_tournament_battle_final_result.h"

#include "base/format.h"
#include "base/params.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/tournament/screens.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/text_operations.h"
#include "framework/web_page_urls.h"
#include "model/preferences/prefs_x.h"
#include "model/social/trophy.h"
#include "model/tournament/data_name.h"
#include "model/tournament/image_key.h"
#include "model/tournament/tournament_data.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/decoration_ctrl.h"

namespace olvane::TournamentBattle {

using namespace DataName;

DEFINE_COMPONENT(EventTournamentBattleFinalResult,
                 ACTIONS(OnClickOpenTournament, OnClickHelp, OnClickRanking, OnClickOpenMyInfo));
DEFINE_COMPONENT(GuildTournamentBattleResultBattleCtrl, ACTIONS(OnClickMemberList, OnClickLastResult));
DEFINE_COMPONENT(GuildTournamentBattleResultForecast, ACTIONS(OnClickLastResult));

// ---- The final-result page.

void EventTournamentBattleFinalResult::Init(Data data) {
  // The popup opened by OnClickOpenTournament receives this same shared object, so it must be set
  // before the reopen check at the end of Init.
  tournamentData = std::make_shared<TournamentData>(data);
  eventChangedBage->SetActive(tournamentData->EventChanged);
  const std::vector<std::int64_t> places = tournamentData->FinalResultGuildIds();
  // The index is a place counted from zero and stops at the shorter of labels and places.
  // rateLabels and openButtons are read with the same index, so they need at least as many entries
  // as guildLabels.
  for (std::size_t i = 0; i < guildLabels.size() && i < places.size(); ++i) {
    const Rec<GuildInfo> guild = GuildById(*tournamentData, places[i]);
    if (!guild) continue;
    guildLabels[i]->SetText(guild->Label);
    rateLabels[i]->SetText(Format(FORMAT_RATING, guild->DecimalRatingForDisplay));
    // The id is copied out so that the button's action holds a plain number rather than the guild
    // record.
    const std::int64_t guildId = guild->GuildId;
    openButtons[i]->Get<Button>()->onClick.Set(Bind(this, [this, guildId] { OnClickOpenGuildResult(guildId); }));
  }
  tournamentBattleTarmLabel->SetText("イベントは終了しました");
  // A stored tab above the default means the bracket was left open, so it is opened again on top
  // of the page.
  if (PrefsX::GetLong(PREFS_KEY_REOPEN_TOUNAMENT_TAB, TOURNAMENT_DEFAULT_TAB) > TOURNAMENT_DEFAULT_TAB) {
    OnClickOpenTournament();
  }
}

void EventTournamentBattleFinalResult::OnClickOpenTournament() {
  PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleTournamentPopup>({.data = tournamentData});
}

void EventTournamentBattleFinalResult::OnClickHelp() {
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_TOURNAMENT_ABOUT()},
                                    {.refreshType = REFRESH_TYPE::Force});
}

void EventTournamentBattleFinalResult::OnClickRanking() {
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_RATING_RANKINGS()},
                                    {.refreshType = REFRESH_TYPE::Force});
}

void EventTournamentBattleFinalResult::OnClickOpenGuildResult(std::int64_t guildId) {
  PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
      {.openGuild = guildId}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

void EventTournamentBattleFinalResult::OnClickOpenMyInfo() { OnClickOpenGuildResult(MyGuildId()); }

// ---- The result panels.

void GuildTournamentBattleResultBattleCtrl::Init(std::shared_ptr<TournamentData> data, std::int64_t guildId) {
  Object()->SetActive(true);
  showGuild = GuildById(*data, guildId);
  // IndexIn counts from zero and places from one: the third id in the list has index 2 and gives
  // rank 3.
  showGuildRank = IndexIn(data->FinalResultGuildIds(), guildId) + 1;
  // The panel is already active here, but without a guild its labels keep their authored text, and
  // OnClickMemberList does nothing because showGuild is null.
  if (!showGuild) return;
  myGuildNameLabel->SetText(showGuild->Label);
  myGuildRtLabel->SetText(showGuild->DecimalRatingForDisplay);
  myGuildTotalBpLabel->SetText(showGuild->TotalBattleP);
  myGuildMasterNameLabel->SetText(showGuild->LeaderLabel);
  myGuildMemberCountLabel->SetText(std::to_string(showGuild->GuildMembers.size()));
  LoadLeaderFace(showGuild, myGuildTexture);
  // The two comparisons are opposites, so exactly one of these two objects is active.
  myGuildUI->SetActive(showGuild->GuildId == MyGuildId());
  anotherGuildUI->SetActive(showGuild->GuildId != MyGuildId());
  showTitle();
}

// Looks for the tournament trophy with this rank's image and takes the one with the highest event
// number. A missing number counts as 0, so among 3, none and 5 the trophy of event 5 wins; on a
// tie the first found stays. With no match no medal is created.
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
  if (showGuild)
    PopupManager::CreatePopup<TournamentBattle::GuildTournamentBattleGuildDetailPopup>({.guild = showGuild});
}

void GuildTournamentBattleResultBattleCtrl::OnClickLastResult() { OpenFinalResultPage(); }

void GuildTournamentBattleResultForecast::Init(std::shared_ptr<TournamentData> data) {
  Object()->SetActive(true);
  // Without a prediction the verdicts are left as authored, and the reward and help text below are
  // still filled in.
  if (data->IsBet()) {
    const std::vector<std::int64_t> places = data->FinalResultGuildIds();
    for (std::size_t q = 0; q < forecastResultNumSprite.size(); ++q) {
      const Rec<GuildInfo> guild = GuildByPlace(*data, static_cast<int>(q) + 1);
      if (!guild) continue;
      const int predicted = IndexIn(data->BetGuildIds, guild->GuildId);
      // A negative index means the guild is not in the list. Without the first test, a guild
      // absent from both lists would compare equal and count as right.
      const bool right = predicted >= 0 && predicted == IndexIn(places, guild->GuildId);
      forecastSelectUI[q]->SetActive(!right);
      forecastResultUI[q]->SetActive(right);
      if (q < forecastWrongUI.size()) forecastWrongUI[q]->SetActive(!right);
      // The sprite shows the predicted place, not the real one: a guild at index 1 of the
      // prediction gets the sprite ending in 2.
      forecastResultNumSprite[q]->SetSprite(ImageKey::FORECAST_RESULT_NUM_SPRITE_NAME + std::to_string(predicted + 1));
    }
  }
  rewardCountLabel->SetText(Extentions::ToCommaString(data->GetOdds));
  helpText->SetText("[352000]おつかれさま！\n予想した結果はどうだったかな？[-]");
  LoadRewardIcon(rewardIcon);
  NameRewardItem(rewardNameLabel);
}

void GuildTournamentBattleResultForecast::OnClickLastResult() { OpenFinalResultPage(); }

}  // namespace olvane::TournamentBattle
