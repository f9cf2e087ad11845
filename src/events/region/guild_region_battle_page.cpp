/*
 * Runs the region battle's screen and the home-screen button that leads to it. The page starts in
 * steps: BeforeInit fetches the event's state and gives up without it, then Init hands that state
 * to guildRegionBattleCtrl, starts the two time-zone controls and makes the map's glyphs last.
 * Once it is up, its click handlers pass straight to the controller or open a web page.
 * GuildRegionBattleComponent picks between the event's explanation and a jump to the page.
 */
#include "assets/resource_util.h"
#include "engine/input/touches.h"
#include "engine/render/renderer.h"
#include "engine/widgets/label.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "events/region/guild_region_battle_time_zone.h"
#include "events/region/screens.h"
#include "framework/debug.h"
#include "framework/web_page_urls.h"
#include "home/home_quest_component_base.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_api.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/bgm_names.h"

namespace olvane {
namespace RegionBattle {
namespace {

// What the first step asked the server for: the event's state.
struct Loaded {
  // Kept as the whole answer; Init passes it on to the controller without reading it here.
  Data index;
};

}  // namespace

// Each click handler defined below is named in this list.
DEFINE_COMPONENT(GuildRegionBattlePage,
                 ACTIONS(OnClickShowAbout, OnClickShowRanking, OnClickShowReward, OnClickShowTalk,
                         OnClickShowGuildFeature, OnClickUnionTactics, OnClickShowRegionDetail, OnClickMap,
                         OnClickShowHistory, OnClickGoTopPage, OnClickSwitchContestPBar));

std::string GuildRegionBattlePage::bgm() const { return BgmNames::GuildRegionBattlePage; }

// The fetch comes before anything of the page is built, so a failed answer ends in false with
// nothing to undo.
Coroutine<bool> GuildRegionBattlePage::BeforeInit(ChangeParams param) {
  const Data answer = co_await GuildRegionBattleApi::Index();
  // An answer can be missing altogether or can arrive carrying an error; both count as a failed
  // fetch.
  if (!answer.HasValue() || ApiCommon::HasError(answer)) {
    Debug::LogError("通信エラー！タイトル戻す");
    co_return false;
  }
  // Init reads this back through Prepared with the same type, so the type named here and there
  // must match.
  Prepare(*param, Loaded{answer});
  co_return true;
}

Routine GuildRegionBattlePage::Init(Params param) {
  // The page's own objects are built in this frame, its map in the next ones.
  co_await NextFrame();
  // Awaited to its end, so the time-zone controls below start when the controller has already
  // taken in the event's state.
  co_await guildRegionBattleCtrl->Init(Prepared<Loaded>(param).index);
  co_await NextFrame();
  // Either time-zone control may be absent from its object; the page then starts without it.
  if (const auto page = guildRegionBattlePageTimeZoneCtrl->Get<GuildRegionBattlePageTimeZoneCtrl>()) page->Init();
  if (const auto loop = guildRegionBattleAnimationTimeZoneCtrl->Get<GuildRegionBattleAnimationTimeZoneCtrl>()) {
    loop->Init();
  }
  // The map's names and numbers, before the page shows them.
  co_await MakeGlyphsAhead(Object(), Renderer::Get().PixelsPerScreenUnit());
}

Routine GuildRegionBattlePage::AfterInit(Params param) { co_await NextFrame(); }

void GuildRegionBattlePage::StartExit() { ResourceUtil::CacheMaterialClear(); }

void GuildRegionBattlePage::OnClickShowAbout() {
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_ABOUT());
}
void GuildRegionBattlePage::OnClickShowRanking() {
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_RANKING());
}
void GuildRegionBattlePage::OnClickShowReward() {
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_REWARDS());
}
void GuildRegionBattlePage::OnClickShowTalk() { guildRegionBattleCtrl->ShowTalkPopup(); }
void GuildRegionBattlePage::OnClickShowGuildFeature() { guildRegionBattleCtrl->ShowFeatureGuildPopup(); }
void GuildRegionBattlePage::OnClickUnionTactics() { guildRegionBattleCtrl->ShowTacticsPage(); }
void GuildRegionBattlePage::OnClickShowRegionDetail() { guildRegionBattleCtrl->ShowRegionDetail(); }
// Unlike the plain detail button, a tap on the map picks the region by where the pointer is, so
// the position is read inside the click itself.
void GuildRegionBattlePage::OnClickMap() { guildRegionBattleCtrl->ShowRegionDetailAt(Touches::Pointer()); }
void GuildRegionBattlePage::OnClickShowHistory() { guildRegionBattleCtrl->ShowHistoryPopup(); }
void GuildRegionBattlePage::OnClickGoTopPage() { guildRegionBattleCtrl->GoTop(); }
void GuildRegionBattlePage::OnClickSwitchContestPBar() { guildRegionBattleCtrl->SwitchDisplayContestPBar(); }

}  // namespace RegionBattle

// The region battle's button on the home screen. Before the battles start it explains the event; then it opens the map.
class GuildRegionBattleComponent : public HomeQuestComponentBase {
  COMPONENT(GuildRegionBattleComponent, HomeQuestComponentBase);

 public:
  void Init() override { AlwaysUpdate(); }
  // Init runs the same code, so the button is right from the first showing and not just after an
  // update.
  void AlwaysUpdate() override {
    const Rec<User> me = User::Me();
    // Hidden while the player is in a battle. With no user loaded the inner test is false, so the
    // button shows.
    regionBattleInfoButton->SetActive(!(me && me->InBattle()));
  }
  void OnGuildRegionBattleInfoButton() {
    if (GuildRegionBattle::PrepareEvent()) {
      return PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_GUILD_REGION_BATTLE_ABOUT());
    }
    PageManager::GoScene<RegionBattle::GuildRegionBattlePage>(
        {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
  }

 private:
  Wired<SceneObject> regionBattleInfoButton{this, "regionBattleInfoButton"};
};

DEFINE_COMPONENT(GuildRegionBattleComponent, ACTIONS(OnGuildRegionBattleInfoButton));

}  // namespace olvane
