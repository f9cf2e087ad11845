#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "common/story/story_manager.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/world3d/collider.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "home/field/event_components.h"
#include "home/field/field_change_swipe_trigger.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_touch_ctrl.h"
#include "model/events/event_slime.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_home.h"
#include "shell/application/application_util.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/base_page.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/touch/touch_ctrl.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using Setting::Home;

constexpr float RAY_LENGTH = 100;
constexpr float CHAIN_TIME_SCALE = 1.5f;
constexpr float FIRST_DEFEAT_PAUSE = 2;

}  // namespace

void HomeQuestCtrl::EnableTouchCtrl() { touchCtrl->SetEnabled(true); }

void HomeQuestCtrl::DisableTouchCtrl() { touchCtrl->SetEnabled(false); }

void HomeQuestCtrl::ShotSE(HOME_SE sound) { AudioManager::PlayHomeSE(sound); }

Ref<HomeMonsterCtrl> HomeQuestCtrl::searchCtrlInParent(const Ref<SceneObject>& object) {
  return object->GetInParent<HomeMonsterCtrl>();
}

bool HomeQuestCtrl::IsHeroAttacking() const { return roster.Targets() > 0 || meCtrl->IsAttackingTreasure(); }

bool HomeQuestCtrl::IsUIActionBlock() const {
  return IsEffectPlaying || meCtrl->IsRun() || IsHeroAttacking() || levelup.IsPending() || !PageComponent() ||
         !PageComponent()->FinishedAfterInit();
}

// A story line over the field takes the taps that read it on; none of them may hunt behind it.
bool HomeQuestCtrl::IsBlock3D() const {
  return StoryManager::IsShowRoot() || PopupManager::IsPopupShowing() || KsDialogManager::IsAlertShowing() ||
         KsDialogManager::IsDialogShowing() || BlockManager::IsBlock() || IsEffectPlaying || meCtrl->IsRun();
}

void HomeQuestCtrl::OnTouchStart(Vec2 position) {
  lastTouchAt = position;
  isAlertShowing = KsDialogManager::IsAlertShowing();
  isConnected = ApplicationUtil::IsNetworkConnected();
  Debug::Log(Concat("isConnected ", isConnected));
}

// The slide is followed along its whole way, so that a slime that the finger crossed between two frames is hunted as
// one it stopped on.
void HomeQuestCtrl::OnTouchMoved(Vec2 position) {
  const Vec2 from = lastTouchAt.value_or(position);
  lastTouchAt = position;
  if (IsBlock3D()) return;
  const int steps =
      std::clamp(static_cast<int>(std::ceil(glm::distance(from, position) / TOUCH_PATH_STEP)), 1, TOUCH_PATH_STEPS_MAX);
  for (int step = 1; step <= steps; ++step) {
    HuntAt(glm::mix(from, position, static_cast<float>(step) / steps));
    if (IsBlock3D()) return;
  }
}

void HomeQuestCtrl::HuntAt(Vec2 position) {
  // A finger on a button of the page is the button's, dimmed or not: no slime behind it is hunted. Nor is one by a
  // touch meant for the window or the words that had just gone from over the field.
  if (TouchArea::TouchInWake()) return;
  const Ref<TouchArea> under = TouchArea::At(position);
  if (under && !under->Object()->Get<FieldChangeSwipeTrigger>()) return;
  const std::optional<RayHit> hit = Collider::Raycast(questCamera->ScreenRay(position), RAY_LENGTH);
  const Ref<HomeMonsterCtrl> monster = hit ? searchCtrlInParent(hit->collider->Object()) : nullptr;
  if (!monster || !monster->IsSpawned()) return;
  if (!isConnected) return ShowNotConnectedAlert();

  ShotSE(HOME_SE::Slime_001);
  if (const Ref<HomeTouchCtrl> swipes = Get<HomeTouchCtrl>()) swipes->OnHunt();
  monster->Lockon();
  roster.LockOn(monster);
}

void HomeQuestCtrl::ShowNotConnectedAlert() {
  if (std::exchange(isAlertShowing, true)) return;
  KsDialogManager::ShowAlertDialog(KsStrings::HOME_QUEST_CONNECTION_ERROR);
}

Routine HomeQuestCtrl::HeroUpdate() {
  while (true) {
    // The last slime of a chain is struck at the chain's speed.
    const std::size_t targets = roster.Targets();
    if (targets != 1) Clock::SetTimeScale(targets > 1 ? CHAIN_TIME_SCALE : 1);
    if (!isAttachPhase && !roster.LockedOn().empty()) {
      Debug::Log("start attackPhase");
      attackPhase();
    }
    co_await NextFrame();
  }
}

Routine HomeQuestCtrl::attackPhase() {
  isAttachPhase = true;
  while (roster.HandToHero()) co_await waitHitOrCancel();
  isAttachPhase = false;
}

Routine HomeQuestCtrl::waitHitOrCancel() {
  attackStatus = ATTACK_STATUS::Attack;
  while (attackStatus == ATTACK_STATUS::Attack) co_await NextFrame();
}

void HomeQuestCtrl::AttackHit() {
  if (meCtrl->ClearWaitForAttackTresure() || attackStatus != ATTACK_STATUS::Attack) return;
  attackStatus = ATTACK_STATUS::Hit;
  const Ref<HomeMonsterCtrl> monster = roster.Strike();
  if (!monster) return Debug::Log("AttackHit 攻撃対象スライムなし");

  if (!TutorialManager::NowTutorial() || CountTutorialDefeat()) {
    Home::SetSavedSlimeHuntCount(Home::SavedSlimeHuntCount() + 1);
    GainExp(*monster);
    CreateItem(monster);
  }

  const Rec<Slime> master = monster->UserSlime()->Slime();
  if (master && !master->IsIn(Slime::Group::Scout)) SlimePrefs::RemoveSlime(master, monster->PartitionId());
  checkCanUsePowder();
  // Whichever slime ends the chain: the touch blocker has been up since the gate opened.
  EnterGateIfDue();
}

bool HomeQuestCtrl::CountTutorialDefeat() {
  const int before = destroyCountForTutorial++;
  if (before == 0) TutorialManager::Resume(FIRST_DEFEAT_PAUSE);
  if (before == TutorialManager::SECOND_AREA_SLIME_COUNT) TutorialManager::Resume(0);
  return before >= lessonSlimesCounted;
}

void HomeQuestCtrl::GainExp(const HomeMonsterCtrl& monster) {
  const int exp = monster.Exp();
  const Vec3 position = monster.Object()->Position();
  if (const auto eventSlime = monster.UserSlime().As<EventSlime>()) {
    if (eventSlime->IsRare()) {
      if (const Ref<CaptureFieldComponent> capture = World::FindComponent<CaptureFieldComponent>()) {
        capture->ShowFeverChainEffect();
      }
    }
    Home::SetSavedExp(Home::SavedExp() + exp);
    GetCaptureP(HomeFieldGains::CapturePoints(monster), position);
  } else if (exp > 0) {
    Home::SetSavedExp(Home::SavedExp() + exp);
    GetExp(exp, position);
  }
  // The header counts what the field has not sent yet, from the hit on.
  CommonHeaderCtrl::ShowLevelNow();
}

void HomeQuestCtrl::cancelTouchSlime() {
  meCtrl->AttackCancel();
  roster.CancelHunt();
  if (attackStatus == ATTACK_STATUS::Attack) attackStatus = ATTACK_STATUS::Cancel;
}

}  // namespace olvane
