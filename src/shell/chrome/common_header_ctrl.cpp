/*
 * Paints the player's record into the top bar once a second, through a loop that Awake, Show and
 * ShowAnimation start afresh. ShowApNow and ShowLevelNow paint one part between two looks. All of
 * these painters read the record anew and respect the stop flag, so a stopped header keeps its
 * values while the loop runs on. The battle button has its own way in, which depends on whether a
 * king event is on and whether the player's battle is running.
 */
#include "shell/chrome/common_header_ctrl.h"

#include "base/numbers.h"
#include "base/per_run.h"
#include "engine/controls/bar.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/badge_ctrl.h"
#include "framework/ks_const.h"
#include "framework/prefs_keys.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/popups/screens.h"
#include "home/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_bravery.h"
#include "model/guildbattle/guild_battle_event_league.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/guildbattle/special_reward_guild_battle_term.h"
#include "model/king/guild_battle_event_king.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/region/guild_region_battle.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "platform/preferences.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float AP_CHANGE_SECONDS = 0.5f;
constexpr float GUILD_ICON_GAP = 20;

PerRun<Ref<CommonHeaderCtrl>> instance;

// One event in its term is enough. The answer chooses only the look of the button during a battle,
// not where it leads.
bool IsAnyBattleEventInTerm() {
  return SpecialRewardGuildBattleTerm::InTerm() || GuildBattleEvent::InTerm() || GuildRankingBattle::InTerm() ||
         GuildBattleEventLeague::InTerm() || GuildBattleEventBravery::InTerm() || GuildRegionBattle::InTerm() ||
         GuildTournamentBattle::InTerm() || GuildBattleEventKing::InTerm();
}

TimeSpan UntilNextBattle(const User& me) { return Times::UntilDaily(me.BattleStartAtWithNext(), Times::Now()); }

// The host is the component that the routine runs on: the header where there is one, otherwise the
// page manager.
Routine EnterKingBattle(Host host) {
  const Data answer = co_await GuildBattlesApi::Init();
  // A failed answer or an expired session ends the way in here, before the answer is read as a
  // battle's state.
  if (ApiCommon::HasError(answer) || ApiCommon::IsSessionExpired(answer)) co_return;
  const Rec<GuildBattlesApi::InitAnswer> init = AnswerOf<GuildBattlesApi::InitAnswer>(answer);
  // The king event can be on with no battle to enter. The player then gets the preparation page,
  // which is told so by its parameter.
  if (!init->GuildBattle) {
    PageManager::GoScene<GuildBattlePreparePage>({.noBattleRunning = true}, {.refreshType = REFRESH_TYPE::ForcePage});
    co_return;
  }

  // On the first entry the ids stored on the device are dropped, before the battle's scene is
  // opened.
  if (init->IsFirst) Preferences::DeleteKey(KsConst::PREFS_KEY_HEART_INVOKED_GUILD_USER_IDS);
  const Rec<GuildBattleKing> king = init->GuildBattle->EnemyKing;
  // Only these two kings have a scene. With another king, or none, the player stays on the present
  // page.
  if (!king || !(king->IsVuvevu() || king->IsAtlas())) co_return;
  using Way = ScreenOf<GuildBattleEventKingPage>;
  // Both scenes hold the same page path, so the king chooses the scene and the page's parameters
  // stay the same.
  PageManager::GoScene(king->IsVuvevu() ? Way::VUVEVU_SCENE : Way::ATLAS_SCENE, Way::PATH,
                       ScreenParams<GuildBattleEventKingPage>({}), {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace

DEFINE_COMPONENT(CommonHeaderCtrl, ACTIONS(OnClickMenu, OnClickMenuGuildBattle, OnClickToGuild));

Ref<CommonHeaderCtrl> CommonHeaderCtrl::INSTANCE() { return *instance; }

void CommonHeaderCtrl::Show() {
  if (!INSTANCE()) return;
  INSTANCE()->ShowInPlace();
  INSTANCE()->StartRefresh();
}

void CommonHeaderCtrl::Hide() {
  if (INSTANCE()) INSTANCE()->SetActive(false);
}

void CommonHeaderCtrl::ShowAnimation(float duration) {
  if (!INSTANCE()) return;
  INSTANCE()->SlideIn(duration);
  INSTANCE()->StartRefresh();
}

void CommonHeaderCtrl::HideAnimation(float duration) {
  if (INSTANCE()) INSTANCE()->SlideOut(duration);
}

void CommonHeaderCtrl::StopHeader() {
  if (INSTANCE()) INSTANCE()->stopHeader = true;
}

void CommonHeaderCtrl::StartHeader() {
  if (INSTANCE()) INSTANCE()->stopHeader = false;
}

void CommonHeaderCtrl::ShowApNow() {
  const Ref<CommonHeaderCtrl> header = INSTANCE();
  const Rec<User> me = User::Me();
  if (header && me && !header->stopHeader) header->apBarAsyncChanger->SetValueInt(me->Ap);
}

void CommonHeaderCtrl::ShowLevelNow() {
  const Ref<CommonHeaderCtrl> header = INSTANCE();
  const Rec<User> me = User::Me();
  if (header && me && !header->stopHeader) header->ShowLevel(*me);
}

// On a page without the header the way in runs on the page manager.
Routine CommonHeaderCtrl::GoGuildBattleEventKing() {
  return INSTANCE() ? EnterKingBattle(INSTANCE()) : EnterKingBattle(PageManager::Instance());
}

// The reference is set before the record is looked at, so the static operations find the header
// even when there is no player yet.
void CommonHeaderCtrl::Awake() {
  *instance = this;
  const Rec<User> me = User::Me();
  if (!me) return;
  // The changer has to be set up before the loop starts, since ShowPlayer hands it the AP at each
  // look. The values come back through ShowAp, which moves the number and the bar together.
  apBarAsyncChanger->InitInt(me->Ap, AP_CHANGE_SECONDS, Bind(this, [this](Ref<SceneObject>, int ap) { ShowAp(ap); }));
  ShowLevel(*me);
  // For a new user's tutorial the loop does not start here, but Show and ShowAnimation still start
  // it.
  if (TutorialManager::Kind() != TutorialKind::NewUser) StartRefresh();
}

// The running loop is stopped first, so that repeated calls to Show do not leave several of them
// painting side by side.
void CommonHeaderCtrl::StartRefresh() {
  refresh.Stop();
  refresh = UpdateBattleStartTimeLabel();
}

Routine CommonHeaderCtrl::UpdateBattleStartTimeLabel() {
  while (true) {
    // The flag is tested at each look and does not end the loop, so after StartHeader the header
    // catches up at the next second.
    if (const Rec<User> me = User::Me(); me && !stopHeader) {
      updateRemainTimeToNextBattle(*me);
      ShowPlayer(*me);
    }
    // Waits for the turn of the second rather than for a fixed second, so the countdown keeps step
    // with the clock.
    co_await Times::UntilNextSecond();
  }
}

void CommonHeaderCtrl::ShowPlayer(const User& me) {
  const Rec<Guild> guild = me.JoinedGuild();
  if (guild) {
    guildNameLabel->SetText(guild->Label);
  } else {
    guildNameLabel->SetText("ギルド未所属");
  }
  // The width is that of the name just set, so this has to follow SetText. The icon stands left of
  // a centred name: a width of 200 puts it at -100 - 20 = -120.
  guildIcon->SetLocalX(-guildNameLabel->Width() * 0.5f - GUILD_ICON_GAP);
  ShowLevel(me);
  apBarAsyncChanger->SetValueInt(me.Ap);
  menuBadge->Init(me.PresentsCount);
}

// With what the field has gained and not yet sent, as the field's own gauge counts it.
void CommonHeaderCtrl::ShowLevel(const User& me) {
  levelLabel->SetText(std::to_string(me.ShownLevel()));
  // A level reached on the field and not yet sent has just begun: the record knows nothing of its span, and the
  // gauge of the level before, full, would count towards no level.
  levelProgressBar->SetValue(me.ShownLevel() > me.Level ? 0 : me.ExpProgressValue());
}

void CommonHeaderCtrl::ShowAp(int ap) {
  apLabel->SetText(std::to_string(ap));
  apBarAsyncChanger->Get<Bar>()->SetValue(Ratio(ap, GuildDataManager::MaxAp()));
}

// Exactly one of the three buttons is on. A running battle goes before closing: with both set, the
// battle button shows.
void CommonHeaderCtrl::updateRemainTimeToNextBattle(const User& me) {
  const bool inBattle = me.InBattle();
  battleButtonInBattle->SetActive(inBattle);
  battleButtonClosing->SetActive(!inBattle && me.BattleClosing);
  battleButton->SetActive(!inBattle && !me.BattleClosing);
  if (inBattle) {
    const bool isEvent = IsAnyBattleEventInTerm();
    battleStartTimeLabel->SetText("");
    // The sprite and the effect follow the same answer, taken once, so they cannot disagree within
    // a look.
    inBattleSprite->SetSprite(isEvent ? "header_btn_reward_battle_now" : "header_btn_battle_now");
    battleButtonEffectNormal->SetActive(!isEvent);
    battleButtonEffectEvent->SetActive(isEvent);
  } else if (!me.BattleClosing) {
    // Only the plain button gets a countdown. While the battle is closing, the label is not
    // written.
    battleStartTimeLabel->SetText(KsCommon::RemainTimeFormatHMS(UntilNextBattle(me)));
  }
}

void CommonHeaderCtrl::OnClickMenu() {
  // On the home page the menu waits until the page has finished its setup; on other pages it opens
  // at once.
  if (PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::GetCurrentPage()->FinishedAfterInit()) return;
  PopupManager::CreatePopup<HomeMenuPopup>();
}

void CommonHeaderCtrl::OnClickMenuGuildBattle() {
  // Outside a king event the button leads to the preparation page, which is reloaded if the player
  // is already there. During one, it enters the king's battle if the player's battle is running,
  // and otherwise opens the event's web page.
  if (!GuildBattleEventKing::InTerm()) {
    if (PageManager::IsCurrentPage<GuildBattlePreparePage>()) {
      PageManager::ReloadPage();
    } else {
      PageManager::GoScene<GuildBattlePreparePage>({}, {.refreshType = REFRESH_TYPE::Force});
    }
  } else if (User::Me()->InBattle()) {
    GoGuildBattleEventKing();
  } else {
    PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX());
  }
}

// Drops the page history, as the footer's guild button does, so the guild page is a fresh start
// from either bar.
void CommonHeaderCtrl::OnClickToGuild() {
  PageManager::GoScene<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

}  // namespace olvane
