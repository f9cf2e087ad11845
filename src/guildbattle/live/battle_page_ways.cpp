#include "guildbattle/live/battle_page_ways.h"

#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/analytics/analytics_manager.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane::BattlePageWays {
namespace {

constexpr char JOIN_EVENT[] = "join_guild_battle";
constexpr char PREPARE_PAGE[] = "Page/GuildBattlePreparePage";
constexpr char WEB_VIEW_PAGE[] = "Page/WebViewPage";
constexpr char HOME_SCENE[] = "01_Home";

}  // namespace

void ToCancelPage() {
  BlockManager::HideAll();
  PageManager::GoScene(HOME_SCENE, WEB_VIEW_PAGE,
                       {{KsConst::WEB_PAGE_PARAM_URL_STRING, KsConst::WEB_PAGE_URL_CANCEL_GUILD_BATTLE()}},
                       {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
}

void ToPreparePage(Params param) {
  BlockManager::HideAll();
  PageManager::GoScene(HOME_SCENE, PREPARE_PAGE, std::move(param),
                       {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

void TrackJoin() {
  const Rec<GuildBattleMatch> slot = User::Me()->MatchOnlyTimes();
  if (!slot || slot->StartAt < Setting::Attribution::GuildBattleLastSentDate()) return;
  AnalyticsManager::TrackEvent(JOIN_EVENT, "user_id", std::to_string(User::Me()->Id));
  Setting::Attribution::SetGuildBattleLastSentDate(Times::Now());
}

}  // namespace olvane::BattlePageWays
