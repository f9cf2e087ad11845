/*
 * Works out the loss time and clock figures for the battle screens, and makes the page moves for
 * when a battle is refused, called off or over. The real battle's loss time is computed afresh
 * from the shared guild state and the current time on each call. The lesson's is kept in two
 * variables here instead: starting resets both, running adds seconds, and ending overrides
 * whatever has run. A date kept in the settings holds back the analytics event.
 */
#include "guildbattle/live/battle_page_ways.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "startup/title/screens.h"

namespace olvane::BattlePageWays {
namespace {

constexpr int TUTORIAL_LOSS_SECONDS = 5 * 60;

// The seconds of the lesson's loss time that have run: it stands still while the guide talks.
std::optional<double> tutorialLossTimeRun;
// Checked before the run time, so the lesson reads 0 even with seconds left; only a new start
// clears it.
bool tutorialLossTimeOver = false;

}  // namespace

std::optional<LossTimeShown> LossTime() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattle> battle = state ? state->GuildBattle : nullptr;
  if (!battle || battle->LossTime <= 0) return std::nullopt;
  const DateTime now = Times::Now();
  // The end moment itself still gives the full length. After it, 43.2 seconds left become 44, and
  // a loss time already past becomes 0 instead of a negative count.
  if (now <= battle->EndAt) return LossTimeShown{false, battle->LossTime};
  // Counted up to the whole second, as the combos' counters are: 0:00 only once it is over.
  const double left = (battle->EndAtWithLossTime() - now).TotalSeconds();
  return LossTimeShown{true, std::max(0, static_cast<int>(std::ceil(left)))};
}

void StartTutorialLossTime() {
  tutorialLossTimeRun = 0;
  tutorialLossTimeOver = false;
}

void RunTutorialLossTime(double seconds) {
  // Does nothing until a start has set the count, so seconds passed in earlier are not added.
  if (tutorialLossTimeRun) *tutorialLossTimeRun += seconds;
}

void EndTutorialLossTime() { tutorialLossTimeOver = true; }

int TutorialSecondsLeft() {
  if (tutorialLossTimeOver) return 0;
  if (!tutorialLossTimeRun) return TUTORIAL_LOSS_SECONDS;
  const double left = TUTORIAL_LOSS_SECONDS - *tutorialLossTimeRun;
  // With 12.3 seconds run, 287.7 are left and 288 is returned; beyond 300 run, the clamp holds it
  // at 0.
  return std::clamp(static_cast<int>(std::ceil(left)), 0, TUTORIAL_LOSS_SECONDS);
}

std::string LossTimeText(LossTimeShown shown) {
  return Format(shown.begun ? "あと{0}:{1:00}" : "＋ロスタイム {0}:{1:00}", shown.seconds / 60, shown.seconds % 60);
}

void ShowClock(SpriteLabel& minutes, SpriteLabel& seconds, TimeSpan left) {
  // Adjusted once, before the split, so that the minutes and the seconds come from the same value.
  left = KsCommon::CountdownLeft(left);
  seconds.SetText(Format("{0:00}", left.Seconds()));
  const std::string text = Format("{0:00}:", KsCommon::WholeMinutes(left));
  minutes.SetText(text);
  // The clock's glyphs are of about one width.
  const auto width = static_cast<float>(minutes.Table()->CurrentX());
  // Two digits and the colon are 3 characters and keep the table's width. "193:" has 4, so its
  // width is multiplied by 2.7 / 4, about 0.68.
  minutes.FitWidth(text.size() > 3 ? width * 2.7f / static_cast<float>(text.size()) : width);
}

Routine AfterRefusedInit(ChangeParams param, bool goToTitleOnError) {
  if (!goToTitleOnError) co_return;
  BasePage::Redirect(*param);
  co_await PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::Force});
}

Routine InsteadToPreparePage(ChangeParams param) {
  BasePage::Redirect(*param);
  co_await PageManager::GoScene<GuildBattlePreparePage>({.noBattleRunning = true},
                                                        {.refreshType = REFRESH_TYPE::ForcePage});
}

std::vector<Ref<GuildBattleCtrlBase>> EnabledCtrls(const Ref<SceneObject>& page) {
  std::vector<Ref<GuildBattleCtrlBase>> ctrls;
  for (const Ref<GuildBattleCtrlBase>& ctrl : page->GetAll<GuildBattleCtrlBase>()) {
    if (ctrl->Enabled()) ctrls.push_back(ctrl);
  }
  return ctrls;
}

void GoHome() { PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

void ToCancelPage() {
  BlockManager::HideAll();
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_CANCEL_GUILD_BATTLE()},
                                    {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
}

void ToPreparePage(bool goToTitleOnError) {
  BlockManager::HideAll();
  // The battle is over by its own figures, which a record that counts a longer loss time would not send them back to.
  PageManager::GoScene<GuildBattlePreparePage>({.noBattleRunning = true, .goToTitleOnError = goToTitleOnError},
                                               {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

void TrackJoin() {
  const Rec<GuildBattleMatch> slot = User::Me()->MatchOnlyTimes();
  // A slot that started before the last sent date is skipped: after a send at 20:05, one from
  // 20:00 sends nothing, while one from 21:00 does.
  if (!slot || slot->StartAt < Setting::Attribution::GuildBattleLastSentDate()) return;
  AnalyticsManager::TrackEvent(KsConst::Attribution::JOIN_BATTLE, KsConst::Attribution::USER_ID,
                               std::to_string(User::Me()->Id));
  Setting::Attribution::SetGuildBattleLastSentDate(Times::Now());
}

}  // namespace olvane::BattlePageWays
