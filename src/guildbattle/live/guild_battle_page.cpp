/*
 * Runs the battle screen from fetching its data to switching its music. BeforeInit requests the
 * battle and hands the answer to Init, which loads it into the shared GuildDataManager before the
 * controls start; the tutorial skips the request and feeds in fixed figures instead. AlwaysUpdate
 * then handles cancellation and the hurry track, sharing one flag with bgm so that the track is
 * not started twice.
 */
#include "guildbattle/live/guild_battle_page.h"

#include "base/format.h"
#include "common/story/story_manager.h"
#include "framework/debug.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/action_buttons_ctrl.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_bg_ctrl.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "guildbattle/live/header_ctrl.h"
#include "guildbattle/live/player_enemies_ctrl.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/answer.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_channel.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

constexpr int TUTORIAL_OWN_POINTS = 301923;
// Serves both as the wait between passes of TellTutorialTime and as the time each pass takes off,
// which keeps the lesson's clock at real speed.
constexpr float TUTORIAL_CLOCK_TICK = 0.2f;
constexpr int TUTORIAL_ENEMY_POINTS = 613291;
constexpr int TUTORIAL_COMBO = 74;
constexpr int TUTORIAL_AP = 100;
constexpr int TUTORIAL_USABLE = 2;

const Rec<GuildBattle>& Battle() { return GuildDataManager::Instance()->GuildBattle; }

}  // namespace

DEFINE_COMPONENT(GuildBattlePage, ACTIONS(GoHome, RequestPublish));

GuildBattlePage::GuildBattlePage() : LiveBattlePage({.holdsWithinAPass = false, .titleOnPrepareError = true}) {}

Coroutine<bool> GuildBattlePage::BeforeInit(ChangeParams param) {
  // Nothing is prepared for the tutorial, so Init must not ask for Loaded in that case.
  if (TutorialManager::NowTutorial()) co_return true;
  // Read before the request goes out: a count taken after the wait would also include pushes that
  // arrived during it, and Init could not tell them apart.
  const std::uint64_t pushesBefore = GuildPushesSoFar();
  const Data answer = co_await GuildBattlesApi::Init();
  if (!co_await TakeInitAnswer(answer, param, ArgsOf<GuildBattlePage>(*param).goToTitleOnError)) co_return false;
  Prepare(*param, Loaded{answer, pushesBefore});
  co_return true;
}

// Returns true only for an answer that cancels the battle, after redirecting to the cancellation
// page; other answers have no effect here.
Coroutine<bool> GuildBattlePage::LeavesBeforeBattle(Data answer, ChangeParams param) {
  if (!ApiCommon::CancelsGuildBattle(answer)) co_return false;
  Debug::LogError("バトル中止");
  Redirect(*param);
  co_await PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_CANCEL_GUILD_BATTLE()},
                                             {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
  co_return true;
}

Routine GuildBattlePage::Init(Params param) {
  co_await Base::Init(param);
  // Lives in the coroutine's frame, so the loading display is held across the waits below until
  // Init ends.
  const LoadingHold loading(LoadingType::LoadingSmall);
  _Debug->SetActive(LocalSetting::GetIsShowBattleDebugButton());
  const bool tutorial = TutorialManager::NowTutorial();
  if (const auto bg = Object()->Get<GuildBattleBGCtrl>()) {
    bg->Replace(tutorial ? TimeZoneType::Noon : BackGroundUtil::TimeZone());
  }
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (tutorial) {
    state->InitForTutorial();
    BattlePageWays::StartTutorialLossTime();
    co_await Object()->Get<PlayerEnemiesCtrl>()->BeforeInitForTutorial();
    co_await BattleEffectLink::BeforeInitForTutorial(this);
  } else {
    const Loaded loaded = Prepared<Loaded>(param);
    EnemyGuildUser::Reload(AnswerOf<GuildBattlesApi::InitAnswer>(loaded.answer)->EnemyGuildUsers.To2DArray());
    state->Init(loaded.answer, false, loaded.pushesBefore);
    co_await BattleEffectLink::ReadAhead(this);
  }
  // Comes after both branches because each has filled the shared state by now.
  StartControls();
  if (tutorial) {
    Object()->Get<HeaderCtrl>()->ManualUpdateForTutorial(TUTORIAL_OWN_POINTS, TUTORIAL_ENEMY_POINTS);
    Object()->Get<ActionButtonsCtrl>()->ManualUpdateForTutorial(true, TUTORIAL_COMBO);
    Object()->Get<PopupCtrl>()->ManualUpdateForTutorial(TUTORIAL_AP, TUTORIAL_USABLE);
    // Not awaited, because its loop has no end and Init would never finish.
    TellTutorialTime();
  }
}

Routine GuildBattlePage::TellTutorialTime() {
  const Ref<HeaderCtrl> header = Object()->Get<HeaderCtrl>();
  const Ref<ActionButtonsCtrl> buttons = Object()->Get<ActionButtonsCtrl>();
  const Ref<PopupCtrl> popups = Object()->Get<PopupCtrl>();
  // The wait is the loop's step, so continue passes through it too. Starting from -1 lets the
  // first pass show the time without spending any.
  for (int shown = -1;; co_await Seconds(TUTORIAL_CLOCK_TICK)) {
    // The guide's words take none of the player's time.
    if (shown >= 0 && !StoryManager::IsShowRoot()) BattlePageWays::RunTutorialLossTime(TUTORIAL_CLOCK_TICK);
    const int left = BattlePageWays::TutorialSecondsLeft();
    // Controls are told only when the whole number changes: if it stays at 90 for five ticks of
    // 0.2 seconds, they hear of it once.
    if (left == shown) continue;
    shown = left;
    if (header) header->ShowTutorialTimeLeft(left);
    if (buttons) buttons->ShowTutorialTimeLeft(left);
    if (popups) popups->ShowTutorialTimeLeft(left);
  }
}

std::string GuildBattlePage::bgm() const {
  // Records which track was chosen, so a page that opens during the hurry phase does not have
  // AlwaysUpdate fade in the same music again.
  hurryBgmPlayed = IsHurry();
  return hurryBgmPlayed ? BgmNames::GuildBattleHurry : BgmNames::GuildBattleNormal;
}

bool GuildBattlePage::IsHurry() const {
  if (TutorialManager::NowTutorial()) return false;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Without a manager or a battle this is false, so bgm can be asked before the data is loaded and
  // gives the normal track.
  return state && Battle() && Battle()->IsHurrying();
}

void GuildBattlePage::AlwaysUpdate() {
  // Cancellation comes first and ends the pass, so no music change follows it.
  if (IsNeedCancelBattle()) return CancelBattle();
  if (!hurryBgmPlayed && Battle()->IsHurrying()) {
    AudioManager::PlayBgmWithFade(BgmNames::GuildBattleHurry, HURRY_FADE_SPEED);
    hurryBgmPlayed = true;
  }
}

void GuildBattlePage::Reload() {
  ended = true;
  // The new page's BeforeInit reads goToTitleOnError from these arguments and passes it on when it
  // takes the answer.
  PageManager::GoScene<GuildBattlePage>({.goToTitleOnError = true}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
