/*
 * Runs two stretches of the scout scene, the hero's fall with its pickup and the landing after it,
 * along with the small components that their animations drive. Each controller makes its 3D stage
 * in Init, hides it until Enter, and then steps a state machine in a coroutine that waits out the
 * stage's own durations. When its last state is reached, the controller tells the page to go on.
 * The fall also hands over to a second routine, which shows the item or SP picked up, and waits
 * for that icon's flight to move the state forward.
 */
#include "events/scout/scout_drop_views.h"

#include "assets/image_download_manager.h"
#include "base/random.h"
#include "common/story/story.h"
#include "common/story/story_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "events/scout/scout_data_bridge.h"
#include "events/scout/scout_page.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "model/items/item.h"

namespace olvane {
namespace {

constexpr float NOTHING_TO_PICK_UP_SECONDS = 1;
constexpr float FALL_ITEM_MAX_TILT = 25;
constexpr char IS_EXIT[] = "IsExit";

// Instantiates under the parent and clears the local offset and scale, so the object sits exactly
// on its parent's origin. Without a name the object keeps the one it was made with.
Ref<SceneObject> Place(const Template& made, const Ref<SceneObject>& parent, const char* name = nullptr) {
  const Ref<SceneObject> object = made.Instantiate(parent);
  if (name) object->SetName(name);
  object->SetLocalPosition(Vec3(0));
  object->SetLocalScale(1);
  return object;
}

}  // namespace

DEFINE_COMPONENT(ScoutDropView3D, FIELDS(m_FallEnterDuration, m_ItemPopToBurstDuration, m_IconPopToMoveEndDuration,
                                         m_IconStayDuration, m_IconMeltDuration, m_FallExitStartToEndDuration));
DEFINE_COMPONENT(ScoutDropViewUI);
DEFINE_COMPONENT(ScoutFallItem);
DEFINE_COMPONENT(ScoutGetItem);
DEFINE_COMPONENT(ScoutDropViewCtrl);
DEFINE_COMPONENT(ScoutTouchDownView3D, FIELDS(m_AnimationDuration));
DEFINE_COMPONENT(ScoutTouchDownViewUI);
DEFINE_COMPONENT(ScoutTouchDownViewCtrl);
DEFINE_COMPONENT(ScoutGion, ACTIONS(Event_AnimationCallback));
DEFINE_COMPONENT(ScoutGionNormal, ACTIONS(Event_AnimationCallback));
DEFINE_COMPONENT(ScoutGionCritical, ACTIONS(Event_AnimationCallback));
DEFINE_COMPONENT(ScoutWipe, ACTIONS(EventChangeBGM));
DEFINE_COMPONENT(ScoutUVScroll, FIELDS(m_ScrollSpeed));
DEFINE_COMPONENT(SyncAnimationForEventScout);

void ScoutDropViewUI::Enter() { m_MaskAnimator->Play(ANIME_MASK_START, 0); }
void ScoutDropViewUI::Wait() { m_MaskAnimator->Play(ANIME_MASK_WAIT, 0); }
void ScoutDropViewUI::End() { m_MaskAnimator->Play(ANIME_MASK_END, 0); }

// Both template maps are kept, because PickUp instantiates from them long after Init. The stage
// hangs beside this object, not below it, so hiding one does not hide the other; that is why Enter
// and Exit switch both.
void ScoutDropViewCtrl::Init(ScoutTemplates views, ScoutTemplates uis, const Ref<SceneObject>& pageObject) {
  m_Views = std::move(views);
  dropTemplates = std::move(uis);
  m_Page = pageObject->Get<ScoutPage>();
  m_3DView = Place(m_Views[ScoutPage::DROP_VIEW], nullptr, "ScoutDropView3D");
  m_3DView->SetParent(Object()->Parent());
  view3D = m_3DView->GetInChildren<ScoutDropView3D>(Inactive::Include);
  m_3DView->SetActive(false);
  Debug::Log("ScoutDropViewCtrl.Init Finish!");
  Object()->SetActive(false);
}

void ScoutDropViewCtrl::Enter() {
  Object()->SetActive(true);
  m_3DView->SetActive(true);
  // The state is set before MainLoop starts, since the loop begins with whatever state it finds.
  m_State = StateType::start_state;
  MainLoop();
}

void ScoutDropViewCtrl::Exit() {
  m_Loop = false;
  m_3DView->SetActive(false);
  Object()->SetActive(false);
}

void ScoutDropViewCtrl::StartMainLoop() {
  m_State = StateType::start_state;
  MainLoop();
}

// The usual path is start, tutorial if stories are due, item_framein, then frameout and end. A
// pickup adds wait and item_frameout in between. With the header's default durations and nothing
// picked up, that is 1 s of fall, 1 s of pause and 1 s of exit, about 3 s in all. m_Loop is read
// only between states, so clearing it does not cut short a wait already under way.
Routine ScoutDropViewCtrl::MainLoop() {
  m_Loop = true;
  while (m_Loop) {
    switch (m_State) {
      case StateType::start_state:
        view3D->m_HeroAnimator->Play(ScoutDropView3D::ANIME_HERO_FALL_ENTER, 0);
        view3D->m_DropViewAnimator->Play(ScoutDropView3D::ANIME_DROPVIEW_FALL_ENTER, 0);
        co_await Seconds(view3D->m_FallEnterDuration);
        m_State = ScoutDataBridge::IsNeedGateStories() ? StateType::tutorial_state : StateType::item_framein_state;
        co_await NextFrame();
        break;
      case StateType::tutorial_state:
        if (ScoutDataBridge::IsNeedGateStories()) {
          // The stories can be fetched once for each event, so they are taken here, right before
          // they are played. No stories and an empty list both lead straight on to the item.
          const std::optional<std::vector<Story>> stories = ScoutDataBridge::GetGateStories();
          if (stories && !stories->empty()) co_await Ended(StoryManager::StartStories(*stories));
        }
        m_State = StateType::item_framein_state;
        co_await NextFrame();
        break;
      case StateType::item_framein_state:
        if (ScoutDataBridge::IsPickUpItemOrStamina()) {
          // The loop must already be waiting when PickUp hands over to the icon's tween, because
          // the loop itself has no way out of wait_state: OnCompleteGetObjectMove moves it on to
          // item_frameout_state.
          m_State = StateType::wait_state;
          co_await PickUp();
        } else {
          co_await Seconds(NOTHING_TO_PICK_UP_SECONDS);
          m_State = StateType::frameout_state;
          co_await NextFrame();
        }
        break;
      case StateType::item_frameout_state: {
        co_await Seconds(view3D->m_IconStayDuration);
        m_GetItemEffected = true;
        if (m_Icon) {
          if (const auto icon = m_Icon->Get<ScoutGetItem>()) {
            icon->ItemAnimator()->SetEnabled(true);
            icon->ItemAnimator()->Play(ScoutGetItem::ANIME_ITEM_START, 0);
          }
        }
        co_await Seconds(view3D->m_IconMeltDuration);
        m_State = StateType::frameout_state;
        co_await NextFrame();
        break;
      }
      case StateType::frameout_state:
        // The exit is asked for through a flag on both animators, not by playing a clip, so their
        // own transitions decide how the fall loop gives way to it.
        view3D->m_DropViewAnimator->SetBool(IS_EXIT, true);
        view3D->m_HeroAnimator->SetBool(IS_EXIT, true);
        co_await Seconds(view3D->m_FallExitStartToEndDuration);
        m_State = StateType::end_state;
        co_await NextFrame();
        break;
      case StateType::end_state: m_Loop = false; break;
      // Waiting still has to yield each frame; without this the while loop would spin in
      // wait_state and never return control.
      default: co_await NextFrame(); break;
    }
  }
  // The page advances only if the loop ended in end_state, so a loop stopped in an earlier state
  // does not move it on.
  if (m_State == StateType::end_state && m_Page) m_Page->GoNext();
}

Routine ScoutDropViewCtrl::PickUp() {
  const Ref<SceneObject> fallen = Place(m_Views[ScoutPage::FALL_ITEM], view3D->m_ItemFallCreatePoint);
  fallen->SetLocalEuler(Vec3(0, 0, Random::Range(-FALL_ITEM_MAX_TILT, FALL_ITEM_MAX_TILT)));
  co_await Seconds(view3D->m_ItemPopToBurstDuration);

  const auto fallItem = fallen->GetInChildren<ScoutFallItem>(Inactive::Include);
  // The burst point is taken from the moving child, as the fallen object's root need not follow
  // the animation; the root serves if the component is absent. The stage camera turns that world
  // position into one the interface can use.
  const Vec3 start = KsCommon::DetectUiPositionFromWorldPosition(
      view3D->m_3DViewCamera, fallItem ? fallItem->m_MoveObject->Position() : fallen->Position());
  // SP takes precedence: if both stamina and an item were picked up, the SP icon is the one shown.
  if (ScoutDataBridge::PickUpStamina()) {
    m_Icon = dropTemplates[ScoutPage::GET_SP].Instantiate(nullptr);
  } else {
    m_Icon = dropTemplates[ScoutPage::GET_ITEM].Instantiate(nullptr);
    const Rec<Item> item = Item::Find(ScoutDataBridge::PickUpItemId());
    const auto icon = m_Icon->Get<ScoutGetItem>();
    if (item && icon && icon->IconUITexture()) {
      // The texture is awaited before the icon is put on the page, so the flight starts with the
      // right picture.
      co_await ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, icon->IconUITexture());
    }
  }
  // Parent first, then position: start and the tween's target are both local to the page, and the
  // icon flies to the page's origin.
  m_Icon->SetParent(m_Page->Object());
  m_Icon->SetLocalPosition(start);
  m_Icon->SetLocalScale(1);
  Tween::MoveTo(m_Icon, Vec3(0),
                {.duration = view3D->m_IconPopToMoveEndDuration, .ease = Ease::OutCirc, .onEnd = Bind(this, [this] {
                                                                                          OnCompleteGetObjectMove();
                                                                                        })});
  m_State = StateType::wait_state;
}

void ScoutTouchDownView3D::StartAnimation() { m_HeroAnimator->Play(ANIME_NOTICE, 0); }
void ScoutTouchDownView3D::StartCameraAnimation() { m_CameraAnimator->Play(ANIME_CAMERA_NOTICE, 0); }

void ScoutTouchDownViewCtrl::Init(ScoutTemplates views, const Ref<SceneObject>& ui,
                                  const Ref<SceneObject>& pageObject) {
  m_Page = pageObject->Get<ScoutPage>();
  m_3DView = Place(views[ScoutPage::TOUCHDOWN_VIEW], nullptr, "ScoutTouchdownView3D");
  m_3DView->SetParent(Object()->Parent());
  view3D = m_3DView->GetInChildren<ScoutTouchDownView3D>(Inactive::Include);
  m_3DView->SetActive(false);
  // The interface is optional; the landing plays without it.
  if (ui) {
    m_UI = ui;
    m_UI->SetName("ScoutTouchdownViewUI");
    m_UI->SetParent(pageObject);
    m_UI->SetLocalPosition(Vec3(0));
    m_UI->SetLocalScale(1);
    m_UI->SetActive(false);
  }
  Object()->SetActive(false);
}

void ScoutTouchDownViewCtrl::Enter() {
  Object()->SetActive(true);
  m_3DView->SetActive(true);
  m_State = TouchDownStateType::start_state;
  loop = MainLoop();
}

// Unlike the fall's controller, this one keeps its routine and stops it outright, so a landing
// that is left early does not reach GoNext.
void ScoutTouchDownViewCtrl::Exit() {
  m_Loop = false;
  loop.Stop();
  m_3DView->SetActive(false);
  Object()->SetActive(false);
}

// Goes on from the current state without resetting it; in wait_state the loop merely idles.
void ScoutTouchDownViewCtrl::StartMainLoop() { loop = MainLoop(); }

Routine ScoutTouchDownViewCtrl::MainLoop() {
  m_Loop = true;
  while (true) {
    if (!m_Loop) {
      if (m_Page) m_Page->GoNext();
      co_return;
    }
    switch (m_State) {
      case TouchDownStateType::start_state:
        // The hero's inner object spends one frame off and one frame on, so that the clips are
        // played after it has become active again.
        view3D->m_HeroInnerSceneObject->SetActive(false);
        co_await NextFrame();
        view3D->m_HeroInnerSceneObject->SetActive(true);
        co_await NextFrame();
        view3D->StartAnimation();
        view3D->StartCameraAnimation();
        co_await Seconds(view3D->m_AnimationDuration);
        m_State = TouchDownStateType::end_state;
        break;
      case TouchDownStateType::end_state:
        // Clearing m_Loop here makes the next pass, one frame later, call GoNext and finish the
        // routine.
        m_Loop = false;
        co_await NextFrame();
        break;
      default: co_await NextFrame(); break;
    }
  }
}

void ScoutWipe::EventChangeBGM() {
  // Until Init has given the wipe its page, the animation's call does nothing.
  if (m_Page) m_Page->PlayEnterEnemyBGM();
}

void ScoutUVScroll::Update() {
  if (!m_Texture) return;
  time += static_cast<float>(Clock::DeltaTime());
  const Rect current = m_Texture->UvRect();
  // The offset grows with elapsed time, not with frames: at a speed of 0.1 it is 0.5 after 5 s and
  // one full height after 10 s. The size is kept, while the horizontal offset is set to 0.
  m_Texture->SetUvRect(Rect::FromSize(Vec2(0, time * m_ScrollSpeed), current.Size()));
}

void SyncAnimationForEventScout::Start() {
  // The specific widget kinds are tried before the general Widget. If none is found the reference
  // stays null and LateUpdate does nothing.
  if (const auto picture = Object()->Get<Picture>()) {
    m_EsWidget = picture;
  } else if (const auto sprite = Object()->Get<Sprite>()) {
    m_EsWidget = sprite;
  } else if (const auto label = Object()->Get<Label>()) {
    m_EsWidget = label;
  } else {
    m_EsWidget = Object()->Get<Widget>();
  }
}

void SyncAnimationForEventScout::LateUpdate() {
  if (!m_EsWidget) return;
  m_EsWidget->SetColor(Color{r, g, b, a});
  // Grey is a switch, while the animated value is continuous: 0.49 leaves the colours, 0.5 turns
  // them grey.
  m_EsWidget->SetGrey(grayScale >= 0.5f);
}

}  // namespace olvane
