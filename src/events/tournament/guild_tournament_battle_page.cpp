/*
 * Fetches the tournament's answers, decides what the player sees and builds that view over a
 * background. BeforeInit asks the server and stores the answers in the page's arguments, and Init
 * reads them back from there, so Init depends on BeforeInit having succeeded. Init then goes
 * through the choices in a fixed order: opening, qualifying, pending result production, final
 * result page, bracket. PlayResult marks a production as played and reloads the page with the same
 * arguments, which lets the next pending production, or finally the ordinary view, come up.
 * isBetBgm and bgObj carry the chosen music and background between the methods.
 */
#include "events/tournament/guild_tournament_battle_page.h"

#include "assets/resource_util.h"
#include "events/tournament/guild_tournament_battle_final_result.h"
#include "events/tournament/guild_tournament_battle_main_ctrls.h"
#include "events/tournament/guild_tournament_battle_productions.h"
#include "events/tournament/guild_tournament_battle_top_qualifying_ctrl.h"
#include "events/tournament/tournament_helpers.h"
#include "framework/debug.h"
#include "model/guild/guild.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/tournament/guild_tournament_battle_api.h"
#include "model/tournament/prefs_key_ctrl.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/tournament/tournament_data.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"

namespace olvane::TournamentBattle {

using namespace DataName;
using TournamentEnum::BATTLE_END_COUNT;
using TournamentEnum::RESULT_ANIMATOR_TYPE;

namespace {

constexpr char QUALIFYING_BG[] = "EventTournamentBattle/EventTournamentBattle_Bg_Qualifying";
constexpr char MAIN_BATTLE_BG[] = "EventTournamentBattle/EventTournamentBattle_Bg_MainBattle";
constexpr char FORECAST_BG[] = "EventTournamentBattle/EventTournamentBattle_Bg_Forecast";
constexpr char FINAL_RESULT_PAGE[] = "EventTournamentBattle/EventTournamentBattle_Page_FinalResult";
constexpr char RESULT_PRODUCTION[] = "EventTournamentBattle/EventTournamentBattle_Production_Result";
constexpr char FINAL_RESULT_PRODUCTION[] = "EventTournamentBattle/EventTournamentBattle_Production_FinalResult";
constexpr char FORECAST_RESULT_PRODUCTION[] = "EventTournamentBattle/EventTournamentBattle_Production_ForecastResult";
constexpr char TOP_MAIN_BATTLE[] = "EventTournamentBattle/EventTournamentBattle_TopMainBattle";
constexpr char TOP_QUALIFYING[] = "EventTournamentBattle/EventTournamentBattle_TopQualifying";
constexpr char OPENING[] = "EventTournamentBattle/EventTournamentBattle_OP";
constexpr float BG_CHANGE_WAIT = 0.1f;
constexpr float BGM_FADE_SPEED = 0.05f;

// The order matters: an answer without a value counts as failed before HasError gets to look at
// it.
bool Failed(const Data& answer) { return !answer.HasValue() || ApiCommon::HasError(answer); }

}  // namespace

DEFINE_COMPONENT(GuildTournamentBattlePage);

// isBetBgm starts false and is set in Init, so a call before that, or during the qualifying, names
// the battle music.
std::string GuildTournamentBattlePage::bgm() const {
  return isBetBgm ? BgmNames::GuildTournamentBetPage : BgmNames::GuildTournamentBattlePage;
}

Coroutine<bool> GuildTournamentBattlePage::BeforeInit(ChangeParams param) {
  ScreenArgs<GuildTournamentBattlePage> args = ArgsOf<GuildTournamentBattlePage>(*param);
  // A rebuild after a production already holds its answers.
  if (args.answers) co_return true;
  openEvent = GuildTournamentBattle::OpenEvent();
  // False is the result both for a missing event and for a failed request. The arguments are
  // written back only at the end, so a failure leaves them without answers.
  if (!openEvent) co_return false;

  TournamentAnswers answers;
  bool qualifying = openEvent->InQualifyingTerm();
  // Lives until the coroutine returns, early returns included, so one hold spans the requests that
  // follow.
  const LoadingHold loading(LoadingType::LoadingSmall);
  if (qualifying) {
    const Data answer = co_await GuildTournamentBattleApi::Qualifying();
    if (Failed(answer)) co_return false;
    answers.qualifying = answer;
    // Parsed here just to learn whether the last battle is over. If so, qualifying turns false and
    // the block below fetches the bracket too, while answers.qualifying stays filled.
    const TopQualifyingData data(answer);
    // After the last battle of the qualifying its result comes with the bracket.
    if (data.TopQualifyingScheduleInfo && data.TopQualifyingScheduleInfo->IsLastBattleResult()) qualifying = false;
  }
  if (!qualifying) {
    // The qualifying answer is still wanted after the qualifying while its result has not been
    // played. If the request above already brought it, the second condition prevents asking twice.
    if (openEvent->BeforeEndTerm() && !answers.qualifying && !PrefsKeyCtrl::PlayedQualifyingResurt()) {
      const Data answer = co_await GuildTournamentBattleApi::Qualifying();
      if (Failed(answer)) co_return false;
      answers.qualifying = answer;
    }
    const Data answer = co_await GuildTournamentBattleApi::Index();
    if (Failed(answer)) {
      Debug::Log("通信エラー！タイトル戻す");
      co_return false;
    }
    // Reached only after Index has succeeded, so a failed request leaves the stored bet in place.
    PrefsX::DeleteKey(PREFS_KEY_TOURNAMENT_BET);
    answers.data = answer;
  }
  // Tells Init which answer to use: true means the qualifying answer, false means answers.data,
  // which is left unset in the qualifying case.
  answers.term = qualifying;
  // Kept with the page's arguments, as what a rebuild of the page is given again.
  args.answers = std::move(answers);
  // args is a copy, so without this write neither Init nor a rebuild would see the answers.
  SetArgs<GuildTournamentBattlePage>(*param, std::move(args));
  co_return true;
}

// Creates the object without touching the current one. Callers store the result in bgObj, and
// replacing a background means destroying the old one first, as ChangeBG does.
Ref<SceneObject> GuildTournamentBattlePage::MakeBG(const std::string& name) {
  return ResourceUtil::InstantiateTemplate(name, topBGTemplateCreateRoot);
}

Routine GuildTournamentBattlePage::Init(Params param) {
  openEvent = GuildTournamentBattle::OpenEvent();
  // The stored id is that of the last event whose opening was started. A different id means the
  // player has not seen this one, and PlayOpening stores the new id.
  if (openEvent && openEvent->BeforePredictTerm() && openEvent->Id != PrefsX::GetLong(PREFS_KEY_TOURNAMENT_ID)) {
    co_await PlayOpening();
    PageManager::GetTransitionEffect()->Hide();
  }

  const ScreenArgs<GuildTournamentBattlePage> args = ArgsOf<GuildTournamentBattlePage>(param);
  // Throws if the answers are missing, so Init must not run unless BeforeInit returned true.
  const TournamentAnswers& answers = args.answers.value();
  if (answers.term) {
    bgObj = MakeBG(QUALIFYING_BG);
    const Ref<SceneObject> top = ResourceUtil::InstantiateTemplate(TOP_QUALIFYING, topTemplateCreateRoot);
    co_await top->Get<GuildTournamentBattleTopQualifyingCtrl>()->Init(answers.qualifying.value_or(Data()));
    co_return;
  }

  const TournamentData data(answers.data);
  const std::optional<std::int64_t>& openGuild = args.openGuild;
  // The forecast background survives only if the page opens at the player's own guild and that
  // guild is not in the tournament. With no guild given, the second branch picks the main battle
  // background. A qualifying result still to be played, with no bracket match over, takes
  // precedence over both.
  std::string chosen = FORECAST_BG;
  if (answers.qualifying && data.CurrentBattlePhase() == BATTLE_END_COUNT::START &&
      !PrefsKeyCtrl::PlayedQualifyingResurt()) {
    chosen = QUALIFYING_BG;
  } else if (!openGuild || *openGuild != MyGuildId() || data.IsMyGuildJoinTournament()) {
    chosen = MAIN_BATTLE_BG;
  }

  // Checked before openResult and the bracket, so a pending production comes first even when the
  // final result page was requested.
  const RESULT_ANIMATOR_TYPE production = checkBattleResultPlay(data);
  if (production != RESULT_ANIMATOR_TYPE::NONE) {
    isBetBgm = production == RESULT_ANIMATOR_TYPE::FORECAST;
    bgObj = MakeBG(isBetBgm ? FORECAST_BG : MAIN_BATTLE_BG);
    // Not awaited: Init returns while the production goes on. PlayResult takes its arguments by
    // value for this reason, as the local args is gone by then.
    PlayResult(production, args);
    co_return;
  }
  isBetBgm = chosen == FORECAST_BG;
  if (args.openResult) {
    bgObj = MakeBG(MAIN_BATTLE_BG);
    ResourceUtil::InstantiateTemplate(FINAL_RESULT_PAGE, topTemplateCreateRoot)
        ->Get<EventTournamentBattleFinalResult>()
        ->Init(answers.data);
    co_return;
  }
  bgObj = MakeBG(chosen);
  const Ref<SceneObject> top = ResourceUtil::InstantiateTemplate(TOP_MAIN_BATTLE, topTemplateCreateRoot);
  top->Get<GuildTournamentBattleTopMainBattleCtrl>()->Init(
      answers, openGuild.value_or(0), topTemplateCreateRoot.Get(),
      Bind(this, [this](bool isMainBattleBG) { ChangeBG(isMainBattleBG); }));
}

// At most one production is returned per call, and the reload after it leads to the next. After
// the third battle a player with a bet first gets THIRD, then FORECAST once PlayedFinalResurt is
// true, then NONE. Moving FORECAST above THIRD would give away the final places early.
RESULT_ANIMATOR_TYPE GuildTournamentBattlePage::checkBattleResultPlay(const TournamentData& data) {
  const BATTLE_END_COUNT phase = data.CurrentBattlePhase();
  if (phase == BATTLE_END_COUNT::FIRST_END && !PrefsKeyCtrl::PlayedFirstResurt()) return RESULT_ANIMATOR_TYPE::FIRST;
  if (phase == BATTLE_END_COUNT::SECOND_END && !PrefsKeyCtrl::PlayedSecondResurt()) return RESULT_ANIMATOR_TYPE::SECOND;
  if (phase == BATTLE_END_COUNT::THIRD_END && !PrefsKeyCtrl::PlayedFinalResurt()) return RESULT_ANIMATOR_TYPE::THIRD;
  if (data.IsBet() && phase == BATTLE_END_COUNT::THIRD_END && !PrefsKeyCtrl::PlayedForcastResurt())
    return RESULT_ANIMATOR_TYPE::FORECAST;
  return RESULT_ANIMATOR_TYPE::NONE;
}

Routine GuildTournamentBattlePage::PlayResult(RESULT_ANIMATOR_TYPE production,
                                              ScreenArgs<GuildTournamentBattlePage> args) {
  // Header and footer are hidden for the whole production and are not shown again here, as the
  // page is reloaded at the end.
  CommonHeaderCtrl::Hide();
  CommonFooterCtrl::Hide();
  PageManager::GetTransitionEffect()->Hide();
  // Shared because the production controllers keep the data in a member and read it again from
  // later steps and animation events.
  const auto data = std::make_shared<TournamentData>(args.answers.value().data);
  // Without an open event the mark is written as 0.
  const std::int64_t eventId = openEvent ? openEvent->Id : 0;
  // Marked before it plays, so that one cut short is not offered again.
  switch (production) {
    case RESULT_ANIMATOR_TYPE::FIRST:
    case RESULT_ANIMATOR_TYPE::SECOND: {
      // Both stages use one template and one controller. This flag selects the key to mark and the
      // sequence to play.
      const bool isFirst = production == RESULT_ANIMATOR_TYPE::FIRST;
      PrefsX::SetLong(
          isFirst ? PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID : PREFS_KEY_TOURNAMENT_BATTLE_SECOND_RESULT_ID,
          eventId);
      const Ref<SceneObject> shown = ResourceUtil::InstantiateTemplate(RESULT_PRODUCTION, topTemplateCreateRoot);
      co_await shown->GetInChildren<GuildTournamentBattleBattleResultCtrl>()->Init(data, isFirst);
      break;
    }
    case RESULT_ANIMATOR_TYPE::THIRD: {
      PrefsX::SetLong(PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID, eventId);
      const Ref<SceneObject> shown = ResourceUtil::InstantiateTemplate(FINAL_RESULT_PRODUCTION, topTemplateCreateRoot);
      co_await shown->GetInChildren<GuildTournamentBattleBattleFinalResultCtrl>()->Init(data);
      break;
    }
    case RESULT_ANIMATOR_TYPE::FORECAST: {
      PrefsX::SetLong(PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID, eventId);
      const Ref<SceneObject> shown =
          ResourceUtil::InstantiateTemplate(FORECAST_RESULT_PRODUCTION, topTemplateCreateRoot);
      co_await shown->GetInChildren<GuildTournamentBattleForecastResultCtrl>()->Init(data);
      break;
    }
    default: break;
  }
  // The rebuilt page finds its answers among its arguments and asks nothing.
  PageManager::GoScene<TournamentBattle::GuildTournamentBattlePage>(
      std::move(args), {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

// Init calls this only after checking openEvent, which is dereferenced here without a test.
Routine GuildTournamentBattlePage::PlayOpening() {
  // The page is still being built, out of sight; the opening that plays meanwhile must be seen.
  ShowRoot();
  CommonHeaderCtrl::Hide();
  CommonFooterCtrl::Hide();
  PageManager::GetTransitionEffect()->Hide();
  // Stored before the animation starts, so an opening that is cut short is not repeated on the
  // next visit.
  PrefsX::SetLong(PREFS_KEY_TOURNAMENT_ID, openEvent->Id);
  AudioManager::PlayBGM(BgmNames::GuildTournamentBattlePage);
  const Ref<SceneObject> opening = ResourceUtil::InstantiateTemplate(OPENING, topTemplateCreateRoot);
  // The opening takes itself away at the end of its animation.
  while (opening) co_await NextFrame();
  co_await NextFrame();
}

Routine GuildTournamentBattlePage::ChangeBG(bool isMainBattleBG) {
  if (isMainBattleBG == isBetBgm) {
    AudioManager::PlayBgmWithFade(
        isMainBattleBG ? BgmNames::GuildTournamentBattlePage : BgmNames::GuildTournamentBetPage, BGM_FADE_SPEED);
  }
  // The old background is destroyed and a frame passes before its successor is made, so nothing
  // should rely on bgObj in between. The check covers a call made when there is no background.
  co_await Seconds(BG_CHANGE_WAIT);
  if (bgObj) bgObj->Destroy();
  co_await NextFrame();
  bgObj = MakeBG(isMainBattleBG ? MAIN_BATTLE_BG : FORECAST_BG);
}

}  // namespace olvane::TournamentBattle
