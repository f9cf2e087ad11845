/*
 * Loads the dragon battle's map page, or sends the player elsewhere before it appears. BeforeInit
 * settles that: a closed event, a running chase or a failed request ends the load, otherwise it
 * stores the server's answer as Loaded for Init to read. Init fills the page from the model and
 * starts a loop that counts MP on the client each second. AfterInit adds a notice and the time
 * checker, both skipped in a tutorial. The lists open for the area that SelectedMap finds through
 * the number of the stage buttons.
 */
#include "events/dragon/map/dragon_battle_map_page.h"

#include <algorithm>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/screens.h"
#include "events/dragon/droprate/dragon_drop_rate_list_popup.h"
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/lists/encount_dragon_pattern_popup.h"
#include "events/dragon/map/dragon_battle_prepare_page.h"
#include "events/dragon/map/dragon_battle_time_checker.h"
#include "events/dragon/map/screens.h"
#include "events/dragon/map/stage_select_buttons_controller.h"
#include "framework/collections.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/popups/screens.h"
#include "home/screens.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/dragon_battle_campaign.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/home/banner.h"
#include "model/home/home_setting.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/screens.h"
#include "startup/title/screens.h"

namespace olvane {
namespace {

constexpr char EVENT_CLOSED[] = "現在ドラゴン討伐を遊ぶことができません。";
constexpr char DRAGON_ESCAPED[] = "{0}は逃亡しました。\nもう一度ドラゴンを探しに行きましょう。";
constexpr float GUERRILLA_LINE_HEIGHT = 50;

void OpenWebPage(const std::string& url, const std::string& anchor = {}) {
  PageManager::GoScene<WebViewPage>({.url = url, .anchor = anchor}, {.refreshType = REFRESH_TYPE::Force});
}

bool IsCurrentPage(const char* page) { return PageManager::IsCurrentPage(page); }

}  // namespace

// A null user counts as no time left. Minutes are the whole total and seconds the rest, so 3725
// seconds read 62:05. Both pages hide the word beside the time when the text is empty.
std::string DragonBattleMapPage::RegainText(const Rec<User>& me) {
  const TimeSpan regain = KsCommon::CountdownLeft(me ? me->GetRegainStaminaSpan() : TimeSpan());
  if (regain.Ticks() <= 0) return {};
  return Format("あと {0:D2}:{1:D2}", KsCommon::WholeMinutes(regain), regain.Seconds());
}

// The point due at `next` itself is the 1 added. With 5 of 20 MP, an interval of 60 and `next` 150
// seconds ago, 150 / 60 + 1 gives 3, and `next` moves 180 seconds on, 30 ahead of now. The cap
// cuts the gain first: with room for 2, `next` moves only 120 seconds. A missing time, one not yet
// passed or an interval of zero or less gives 0, which also keeps the division off zero.
int DragonBattleMapPage::Regained(int current, int max, std::optional<DateTime>& next, int interval) {
  if (current >= max || !next || !(*next < Times::Now()) || interval <= 0) return 0;
  const int elapsed = static_cast<int>((Times::Now() - *next).TotalSeconds());
  const int gained = std::min(max - current, elapsed / interval + 1);
  *next = next->AddSeconds(static_cast<double>(gained) * interval);
  return gained;
}

DEFINE_COMPONENT(DragonBattleMapPage, FIELDS(DragonBattleSelectMapTemplate),
                 ACTIONS(OnClickDropRate, OnClickMission, OnClickDragonList, OnClickExchange, OnClickHowTo,
                         OnClickGuerrillaSchedule, OnClickDragonCampaign));

std::string DragonBattleMapPage::MapBgm() {
  switch (BackGroundUtil::TimeZone()) {
    case TimeZoneType::Evening: return BgmNames::DragonBattleMapEvening;
    case TimeZoneType::Night: return BgmNames::DragonBattleMapNight;
    default: return BgmNames::DragonBattleMapNoon;
  }
}

// Each path that returns true has called Prepare first, because Init reads Loaded from the
// parameters. The server is asked only when none of the checks before has ended the load.
Coroutine<bool> DragonBattleMapPage::BeforeInit(ChangeParams param) {
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  if (!setting || !setting->DragonBattleActive) {
    KsDialogManager::ShowAlertDialog(EVENT_CLOSED);
    if (!IsCurrentPage(ScreenOf<HomeQuestPage>::PATH)) {
      PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
    }
    co_return false;
  }
  const Rec<User> me = User::Me();
  if (TutorialManager::Kind() == TutorialKind::None && me && !me->IsDragonBattleTutorialFinished()) {
    TutorialManager::StartDragonBattleTutorial();
    // Without a script to play, no tutorial runs and the page loads as usual.
    if (TutorialManager::NowTutorial()) {
      Prepare(*param, Loaded{Data::Map({})});
      co_return true;
    }
  }
  // Tested before the chase, so this tutorial is not led off to the preparation page. As above, an
  // empty map takes the place of the server's answer.
  if (TutorialManager::Kind() == TutorialKind::NewUser) {
    Prepare(*param, Loaded{Data::Map({})});
    co_return true;
  }

  const bool fromBattle = IsCurrentPage(ScreenOf<HomeBossPage>::PATH);
  const bool fromPrepare = IsCurrentPage(ScreenOf<DragonBattlePreparePage>::PATH);
  const Rec<UserDragon> chased = UserDragon::ChasedDragon();
  if (UserDragon::IsChased() && chased) {
    const Rec<Dragon> dragon = chased->Dragon();
    const Rec<DragonBattleMap> chasedMap = chased->DragonBattleMap();
    const DateTime now = Times::Now();
    // Either term is enough: a dragon whose own days are over still counts while its area is open.
    // With both over, the chase is passed over and the map loads.
    if ((dragon && EventTerm::InTerm(*dragon, now)) || (chasedMap && EventTerm::InTerm(*chasedMap, now))) {
      Redirect(*param);
      co_await Ended(PageManager::GoScene<DragonBattlePreparePage>(
          {.map = chasedMap},
          {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = fromBattle, .addHistory = !fromBattle}));
      co_return false;
    }
  }
  const std::optional<std::string> defeated = ArgsOf<DragonBattleMapPage>(*param).defeatedDragonName;
  if (fromBattle && defeated) co_await KsDialogManager::ShowDialog(Format(DRAGON_ESCAPED, *defeated));
  const Data answer = co_await DragonBattleApi::Init();
  if (ApiCommon::HasError(answer)) {
    // Where a failure leads depends on the page before: the title after a battle, the quest page
    // after the preparation page. From elsewhere nothing opens.
    if (fromBattle) {
      PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
    } else if (fromPrepare) {
      PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
    }
    co_return false;
  }
  Prepare(*param, Loaded{answer});
  co_return true;
}

Routine DragonBattleMapPage::Init(Params param) {
  enabledMaps = DragonBattleMap::CurrentMaps();
  const Rec<User> me = User::Me();
  const Rec<HomeSetting> rules = HomeSetting::instance();
  // Both MP figures have to be set before updateBySecImpl starts, which counts on from them.
  // Without settings the cap is 0, the gauge stays empty and no point is gained.
  maxMp = rules ? rules->MaxStamina : 0;
  currentMp = me ? me->Stamina : 0;
  MPProgressBar->SetValue(maxMp > 0 ? static_cast<float>(currentMp) / static_cast<float>(maxMp) : 0);
  MPLabel->SetText(Format("{0}/{1}", currentMp, maxMp));
  map = DragonBattleSelectMapTemplate.Instantiate<MapController>(MapPanel);
  StageSelectButtonController->Init(map, Prepared<Loaded>(param).answer);
  applyDragonPoint();
  showNextGuerrillaSchedule();
  showMissionBadgeIfNeeded();
  updateBySecImpl();
  if (TutorialManager::NowTutorial()) HowToButton->SetActive(false);
  TutorialManager::Resume();
  co_return;
}

Routine DragonBattleMapPage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  if (TutorialManager::NowTutorial()) co_return;
  std::vector<std::int64_t> shown = Setting::DragonBattle::DisplayedDragonBattleInfoIds();
  if (const Rec<Banner> banner = Banner::DragonBattleNew(); banner && !Seq::Contains(shown, banner->Id)) {
    // The id is saved before the notice opens, so a player who leaves halfway does not get it
    // again.
    shown.push_back(banner->Id);
    Setting::DragonBattle::SetDisplayedDragonBattleInfoIds(shown);
    co_await ShowHomeInfoPopup(banner);
  }
  Object()->AddComponent<DragonBattleTimeChecker>()->StartCheck();
}

Routine DragonBattleMapPage::ShowHomeInfoPopup(Rec<Banner> banner) {
  // The callback may outlive this routine, so it shares ownership of the flag instead of pointing
  // into the routine's frame.
  const auto waiting = std::make_shared<bool>(true);
  const std::function<void()> showNext = [waiting] { *waiting = false; };
  const Ref<SceneObject> popup =
      PopupManager::CreatePopup(ScreenOf<HomeInfoPopup>::SPEEDY_TWEEN_PATH,
                                ScreenParams<HomeInfoPopup>({.banner = banner, .showNext = showNext}));
  // A link in the notice may take the popup away without closing it.
  while (*waiting && popup) co_await NextFrame();
}

// A stage's number is the index of its area, so `enabledMaps` must keep the order Init gave it.
// The number comes from a static call and is checked against this page's list: three open areas
// allow 0 to 2.
Rec<DragonBattleMap> DragonBattleMapPage::SelectedMap() const {
  const int number = StageSelectButtonsController::StageNumber();
  if (number < 0 || number >= static_cast<int>(enabledMaps.size())) return nullptr;
  return enabledMaps[number];
}

// The gauge shows the way from the last reward reached to the next, not the total. With 150
// points, 100 at the last and 300 at the goal, it stands at 50 / 200, a quarter. A goal not above
// the last fills it, which also avoids dividing by zero. A tutorial, no progress or no reward
// hides the whole block.
void DragonBattleMapPage::applyDragonPoint() {
  if (TutorialManager::NowTutorial()) return DragonPointRoot->SetActive(false);
  const Rec<UserDragonBattle> progress = UserDragonBattle::CurrentUserDragonBattle();
  const Rec<DragonBattleReward> reward = DragonBattleReward::GetRewardInProgress();
  if (!progress || !reward) return DragonPointRoot->SetActive(false);
  const std::int64_t points = progress->DragonMissionP;
  const std::int64_t last = reward->GetLastGoaledRewardPoint(progress);
  const std::int64_t goal = reward->GetGoalPoint(progress);
  DragonPointLabel->SetText(Extentions::ToCommaString(points));
  DragonPointProgressBar->SetValue(goal > last ? static_cast<float>(points - last) / static_cast<float>(goal - last)
                                               : 1.0f);
  RewardAmountLabel->SetText(Format("x{0:#,0}", reward->Amount.value_or(1)));
  if (const Rec<Item> item = reward->Item())
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, RewardTexture);
}

void DragonBattleMapPage::showNextGuerrillaSchedule() {
  // Returning early leaves the row as the scene has it, while a guerrilla runs or when the next
  // one lacks a start or an end.
  if (DragonBattleGuerrilla::IsGuerrillaTimeNow()) return;
  const Rec<DragonBattleGuerrilla> next = DragonBattleGuerrilla::NextGuerrilla();
  if (!next || !next->StartAt || !next->EndAt) return;
  NextGuerrillaSchedule->SetActive(true);
  // Adds to the height the frame already has, so this method is meant to run once for a page.
  KsCommon::Grow(NextViewBG, GUERRILLA_LINE_HEIGHT);
  NextGuerrillaScheduleLabel->SetText(Format("{0}~{1}", Extentions::ToShortTimeString(*next->StartAt),
                                             Extentions::ToShortTimeString(*next->EndAt, true)));
}

void DragonBattleMapPage::showMissionBadgeIfNeeded() {
  if (TutorialManager::NowTutorial()) return;
  const Rec<UserDragonBattle> progress = UserDragonBattle::CurrentUserDragonBattle();
  // Compares with what the settings remember, but saves nothing. A term other than the remembered
  // one is enough; within the same term a higher mission id does it: with 40 last seen, 41 lights
  // the badge and 38 does not. Without progress the term counts as 0.
  const std::int64_t termId = progress ? progress->DragonBattleTermId : 0;
  const std::int64_t lastSeen = Setting::DragonBattle::LastCheckedUserMissionId();
  const bool newMission = Seq::Any(UserDragonBattleMission::GetCurrentMissions(), [lastSeen](const auto& mission) {
    return mission->DragonBattleMissionId > lastSeen;
  });
  NewMissionSprite->SetActive(termId != Setting::DragonBattle::LastCheckedDragonBattleTermId() || newMission);
}

// Counts without asking the server: `next` starts from the user's record and Regained moves it on
// with each gain, so points that fell due during a pause come at once. A user without a last
// update leaves it empty and nothing is added. The campaign button is set anew each second, so it
// comes and goes at the campaign's limits while the page is open.
Routine DragonBattleMapPage::updateBySecImpl() {
  const Rec<User> me = User::Me();
  const Rec<HomeSetting> rules = HomeSetting::instance();
  std::optional<DateTime> next;
  if (me && me->LastUpdateStamina) next = me->NextUpdateStaminaTime();
  while (true) {
    RemainTimeLabel->SetText(RegainText(me));
    RemainTimeWord->SetActive(!RemainTimeLabel->Text().empty());
    if (const int gained = Regained(currentMp, maxMp, next, rules ? rules->RecoverInterval : 0)) {
      currentMp += gained;
      MPLabel->SetText(Format("{0}/{1}", currentMp, maxMp));
      MPProgressBar->SetValue(static_cast<float>(currentMp) / static_cast<float>(maxMp));
    }
    dragonCampaignButton->SetActive(DragonBattleCampaign::IsDragonBattleCampaignTimeNow() &&
                                    !TutorialManager::NowTutorial());
    co_await Times::UntilNextSecond();
  }
}

// Opens even with no area selected, with 0 as its image; the mission and dragon lists need an
// area's id and do nothing without one.
void DragonBattleMapPage::OnClickDropRate() {
  const Rec<DragonBattleMap> selected = SelectedMap();
  PopupManager::CreatePopup<DragonDropRateListPopup>(
      {.isFromHomeBossSelectPage = true, .mapImage = selected ? selected->ImageType : 0});
}

void DragonBattleMapPage::OnClickMission() {
  const Rec<DragonBattleMap> selected = SelectedMap();
  if (!selected) return;
  NewMissionSprite->SetActive(false);
  PopupManager::CreatePopup<DragonBattle::DragonBattleMissionListPopup>({.mapId = selected->Id});
}

void DragonBattleMapPage::OnClickDragonList() {
  const Rec<DragonBattleMap> selected = SelectedMap();
  if (!selected) return;
  PopupManager::CreatePopup<DragonBattle::EncountDragonPatternPopup>({.mapId = selected->Id});
}

void DragonBattleMapPage::OnClickExchange() { OpenWebPage(KsConst::WEB_PAGE_URL_DRAGONBATTLE_SHOP()); }
void DragonBattleMapPage::OnClickHowTo() { OpenWebPage(KsConst::WEB_PAGE_URL_DRAGONBATTLE()); }
void DragonBattleMapPage::OnClickGuerrillaSchedule() {
  OpenWebPage(KsConst::WEB_PAGE_URL_DRAGONBATTLE(), KsConst::WEB_PAGE_URL_ANCHOR_DRAGONBATTLE_GUERRILLA());
}

void DragonBattleMapPage::OnClickDragonCampaign() {
  const Rec<Banner> banner = Banner::DragonBattleCampaignNew();
  if (!banner) return;
  // Nothing waits for this popup to end, unlike in ShowHomeInfoPopup, so the callback has nothing
  // to do.
  const std::function<void()> showNext = [] {};
  PopupManager::CreatePopup(ScreenOf<HomeInfoPopup>::SPEEDY_TWEEN_PATH,
                            ScreenParams<HomeInfoPopup>({.banner = banner, .showNext = showNext}));
}

}  // namespace olvane
