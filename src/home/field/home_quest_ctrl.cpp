/*
 * Ties the home field together: it finds the page, cameras and slime roots for the others, sets up
 * the backdrop, and runs the loops that keep the field alive. StartQuest binds the touches and
 * starts these loops side by side, and they meet in the roster and in currentPartitionId, the
 * partition on show. HomeUpdate and SlimeUpdate last as long as a page is found, while
 * DyingSlimeUpdate has no such end.
 */
#include "home/field/home_quest_ctrl.h"

#include <algorithm>

#include "assets/background_util.h"
#include "assets/makeover_assets.h"
#include "base/bind.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "framework/debug.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "model/events/detect_event_term.h"
#include "model/preferences/setting_home.h"
#include "shell/application/application_manager.h"
#include "shell/pages/base_page.h"
#include "shell/touch/touch_ctrl.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float SWEEP_INTERVAL = 0.5f;

// Indexed by partition, so the order here counts and not the numbers in the names: partition 1
// gets EfRoot4. There must be an entry for each partition, as `at` throws past the end.
constexpr std::array MAP_EFFECTS{
    "HomeQuest/HomeCtrl_MapEffect/EfRoot1_Bush", "HomeQuest/HomeCtrl_MapEffect/EfRoot4_Foorest",
    "HomeQuest/HomeCtrl_MapEffect/EfRoot2_Lake", "HomeQuest/HomeCtrl_MapEffect/EfRoot3_Wasteland"};

}  // namespace

DEFINE_COMPONENT(HomeQuestCtrl,
                 FIELDS(blackoutTemplate, powderTemplate, treasureBoxTemplate, eggRTemplate, eggSRTemplate));

// Keys are slime ids, padded to two digits in the path: 1 gives "HomeQuest/Enemy/EnSlime01", and
// 100 in "RaidSlime/" gives "HomeQuest/Enemy/RaidSlime/EnSlime100".
HomeQuestCtrl::SlimeTemplates HomeQuestCtrl::BuiltInSlimeTemplates() {
  SlimeTemplates models;
  const auto add = [&](std::string_view folder, std::initializer_list<int> ids) {
    for (const int id : ids) models[id] = Template::Load(fmt::format("HomeQuest/Enemy/{}EnSlime{:02}", folder, id));
  };
  add("", {1, 2, 3, 90, 91});
  add("GachaSlime/", {92});
  add("RewardSlime/", {98});
  add("RaidSlime/", {100, 101, 102, 103});
  return models;
}

void HomeQuestCtrl::Awake() {
  for (int i = 0; i < HomeBgCount; ++i) HomeBgs.at(i) = backdrops[i];
}

void HomeQuestCtrl::OnDisable() {
  // The time scale belongs to the clock and not to the field, so a change to it would otherwise
  // outlast the field.
  Clock::SetTimeScale(1);
  const Ref<ApplicationManager> application = ApplicationManager::InstanceOrNull();
  if (application) application->GetItemsSoon();
}

Ref<SceneObject> HomeQuestCtrl::SlimeRoot(int partitionId) const {
  // An id out of range, such as -1, gets the last root instead of failing.
  return partitionId >= 0 && partitionId < HomeBgCount ? slimeRoots[partitionId] : slimeRoots.back();
}

Ref<HomeMeCtrl> HomeQuestCtrl::MeCtrl() const { return meCtrl; }

Ref<Camera> HomeQuestCtrl::QuestCamera() const { return questCamera; }

Ref<Camera> HomeQuestCtrl::UiCamera() {
  if (!uiCamera) uiCamera = World::Find("UIRoot/UIMain2DCamera")->Get<Camera>();
  return uiCamera;
}

// Found by tag on first use and then kept. While there is none the search is repeated on each
// call, and the null result is what ends the page-bound loops.
Ref<BasePage> HomeQuestCtrl::PageComponent() const {
  if (page) return page;
  if (const Ref<SceneObject> home = World::FindWithTag("Home")) page = home->Get<BasePage>();
  return page;
}

// Needs a page that is there and implements the interface: the reference cast throws otherwise.
// The loops check PageComponent before they call it.
IHomeFieldPage& HomeQuestCtrl::Page() const { return dynamic_cast<IHomeFieldPage&>(*PageComponent()); }

void HomeQuestCtrl::StartQuest() {
  root3D->SetActive(true);
  touchCtrl->OnTouchStart = Bind(this, &HomeQuestCtrl::OnTouchStart);
  touchCtrl->OnTouchMove = Bind(this, &HomeQuestCtrl::OnTouchMoved);
  touchCtrl->OnTouchEnd = Bind(this, &HomeQuestCtrl::OnTouchEnd);
  if (!TutorialManager::NowTutorial()) initMonster();
  UpdateUserParams(false);

  HomeUpdate();
  HeroUpdate();
  SlimeUpdate();
  SpecialSlimeUpdate();
  DyingSlimeUpdate();
  meCtrl->MyUpdate().HostOn(this);
}

Routine HomeQuestCtrl::InitHeroAndBg() {
  meCtrl->Object()->SetLocalPosition(HomeQuestSetting::Instance()->ME_POSITION);
  MakeoverAssets::Ptr skin;
  if (HomeSkin::MakeoverForBg() && DetectEventTerm::GetEventTermType() != EventTermType::Event_TutorialInProgress) {
    // A skin that fails to load is logged and stays null, which makes the next step use the
    // built-in effects.
    skin = co_await MakeoverAssets::LoadFromCacheOrDownload(HomeSkin::MakeoverForBg(), true);
    if (!skin) Debug::LogError("The skin's effects for the home field cannot be loaded");
  }
  MakeoverOrDefaultBgEffect(skin);
  // Released after the effects have been instantiated from it.
  if (skin) MakeoverAssets::DisposeAssetsList({skin});
  // The saved id may not fit the partitions there are: with four of them, a saved 7 would open 3.
  currentPartitionId = std::clamp(Setting::Home::CurrentPartitionId(), 0, HomeBgCount - 1);
  focusActivePart();
}

void HomeQuestCtrl::MakeoverOrDefaultBgEffect(const std::shared_ptr<MakeoverAssets>& skin) {
  for (int i = 0; i < HomeBgCount; ++i) {
    const std::string name = fmt::format("Bg_{}_{}_Effect", i, EnumName(BackGroundUtil::TimeZone()));
    const Template effect = skin ? skin->LoadSceneObjectImmediately(name) : Template::Load(MAP_EFFECTS.at(i));
    // The first effect that is missing ends the loop, so the partitions after it get none either.
    if (!effect) return Debug::Log("Not " + name + " for Makeover");
    effect.Instantiate(SlimeRoot(i));
  }
}

void HomeQuestCtrl::PlayHeroWalkAround() { meCtrl->PlayWalkAround(); }

Routine HomeQuestCtrl::HomeUpdate() {
  while (PageComponent()) {
    IsHeroAttacking() ? ShowFrames() : HideFrames();
    // The page has the field in focus while no UI action blocks it and the partition on show has
    // no slimes.
    Page().FieldFocus(!IsUIActionBlock() && GetMonsterCount(currentPartitionId) == 0);
    co_await NextFrame();
  }
}

Routine HomeQuestCtrl::SlimeUpdate() {
  while (PageComponent()) {
    // In the tutorial no slimes are added or appointed here, but those present are still updated.
    if (!TutorialManager::NowTutorial()) {
      AddMonster();
      AppointMonster();
    }
    roster.UpdateShown(currentPartitionId);
    co_await NextFrame();
  }
}

Routine HomeQuestCtrl::DyingSlimeUpdate() {
  while (true) {
    // A slime that has died is already inactive by then, so it may wait up to half a second in the
    // roster unseen.
    roster.SweepDead();
    co_await Seconds(SWEEP_INTERVAL);
  }
}

}  // namespace olvane
