#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/stage/material_sync.h"
#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace olvane {

class Animator;
class Camera;
class Picture;
class ScoutPage;
class Sprite;
class Widget;

using ScoutTemplates = std::map<std::string, Template>;

// The stage of the hero's fall into the scout scene.
class ScoutDropView3D : public Component {
  COMPONENT(ScoutDropView3D, Component);

 public:
  static constexpr char ANIME_DROPVIEW_FALL_ENTER[] = "ScoutFallEnter";
  static constexpr char ANIME_DROPVIEW_FALL_LOOP[] = "ScoutFallLoop";
  static constexpr char ANIME_DROPVIEW_FALL_EXIT[] = "ScoutFallExit";
  static constexpr char ANIME_HERO_FALL_ENTER[] = "ScoutHeroFallEnter";
  static constexpr char ANIME_HERO_FALL_LOOP[] = "ScoutHeroFallLoop";
  static constexpr char ANIME_HERO_FALL_EXIT[] = "ScoutHeroFallExit";

  Wired<Camera> m_3DViewCamera{this, "m_3DViewCamera"};
  Wired<Animator> m_DropViewAnimator{this, "m_DropViewAnimator"};
  Wired<Animator> m_HeroAnimator{this, "m_HeroAnimator"};
  Wired<SceneObject> m_ItemFallCreatePoint{this, "m_ItemFallCreatePoint"};
  Wired<SceneObject> m_HeroCenterPos{this, "m_HeroCenterPos", Need::Optional};
  float m_FallEnterDuration = 1;
  float m_ItemPopToBurstDuration = 1;
  float m_IconPopToMoveEndDuration = 0.4f;
  float m_IconStayDuration = 0.5f;
  float m_IconMeltDuration = 2;
  float m_FallExitStartToEndDuration = 1;
};

// The mask behind a picked-up item.
class ScoutDropViewUI : public Component {
  COMPONENT(ScoutDropViewUI, Component);

 public:
  static constexpr char ANIME_MASK_START[] = "ScoutGetMask_start";
  static constexpr char ANIME_MASK_WAIT[] = "ScoutGetMask_wait";
  static constexpr char ANIME_MASK_END[] = "ScoutGetMask_end";

  void Enter();
  void Wait();
  void End();
  void Exit() { Object()->SetActive(false); }

 private:
  Wired<Animator> m_MaskAnimator{this, "m_MaskAnimator"};
};

// What falls with the hero and bursts into the item picked up on the way.
class ScoutFallItem : public Component {
  COMPONENT(ScoutFallItem, Component);

 public:
  Wired<SceneObject> m_MoveObject{this, "m_MoveObject"};
  Wired<Animator> m_Animator{this, "m_Animator", Need::Optional};
};

// The icon of the item or SP picked up, which flies to the middle and melts away.
class ScoutGetItem : public Component {
  COMPONENT(ScoutGetItem, Component);

 public:
  static constexpr char ANIME_ITEM_START[] = "ScoutGetItem";

  Ref<Animator> ItemAnimator() const { return m_ItemAnimator; }
  Ref<Picture> IconUITexture() const { return m_Texture; }

 private:
  Wired<Animator> m_ItemAnimator{this, "m_ItemAnimator"};
  Wired<Picture> m_Texture{this, "m_Texture", Need::Optional};
};

// Plays the fall, tells the event's gate stories once, and shows what was picked up on the way.
class ScoutDropViewCtrl : public Component {
  COMPONENT(ScoutDropViewCtrl, Component);

 public:
  enum class StateType {
    wait_state = 0,
    start_state = 1,
    tutorial_state = 2,
    item_framein_state = 3,
    item_frameout_state = 4,
    frameout_state = 5,
    end_state = 6
  };

  void Init(ScoutTemplates views, ScoutTemplates uis, const Ref<SceneObject>& pageObject);
  void Enter();
  void Exit();
  void StartMainLoop();
  void ItemGet() { m_State = StateType::item_framein_state; }
  void OnCompleteGetObjectMove() { m_State = StateType::item_frameout_state; }
  bool GetItemEffected() const { return m_GetItemEffected; }
  StateType State() const { return m_State; }

 private:
  Routine MainLoop();
  Routine PickUp();

  StateType m_State = StateType::wait_state;
  bool m_Loop = false;
  bool m_GetItemEffected = false;
  Ref<SceneObject> m_3DView;
  Ref<ScoutDropView3D> view3D;
  Ref<SceneObject> m_Icon;
  Ref<ScoutPage> m_Page;
  ScoutTemplates m_Views;
  ScoutTemplates dropTemplates;
};

// The stage of the hero's landing.
class ScoutTouchDownView3D : public Component {
  COMPONENT(ScoutTouchDownView3D, Component);

 public:
  static constexpr char ANIME_NOTICE[] = "ScoutHeroLanding";
  static constexpr char ANIME_CAMERA_NOTICE[] = "camera_EventScout_Notice";

  void StartAnimation();
  void StartCameraAnimation();

  float m_AnimationDuration = 2.1f;
  Wired<Animator> m_HeroAnimator{this, "m_HeroAnimator"};
  Wired<Animator> m_CameraAnimator{this, "m_CameraAnimator"};
  Wired<SceneObject> m_HeroInnerSceneObject{this, "m_HeroInnerSceneObject"};
};

// Marks the landing's interface; it has no behaviour of its own.
class ScoutTouchDownViewUI : public Component {
  COMPONENT(ScoutTouchDownViewUI, Component);
};

class ScoutTouchDownViewCtrl : public Component {
  COMPONENT(ScoutTouchDownViewCtrl, Component);

 public:
  enum class TouchDownStateType { wait_state = 0, start_state = 1, end_state = 2 };

  void Init(ScoutTemplates views, const Ref<SceneObject>& ui, const Ref<SceneObject>& pageObject);
  void Enter();
  void Exit();
  void StartMainLoop();

 private:
  Routine MainLoop();

  TouchDownStateType m_State = TouchDownStateType::wait_state;
  bool m_Loop = false;
  Ref<SceneObject> m_UI;
  Ref<SceneObject> m_3DView;
  Ref<ScoutTouchDownView3D> view3D;
  Ref<ScoutPage> m_Page;
  Routine loop;
};

// The sound word shown when the orb is struck; its animation tells when the damage shows.
class ScoutGion : public Component {
  COMPONENT(ScoutGion, Component);

 public:
  Callback<void()> m_AnimationEvent{this};
  void Event_AnimationCallback() { m_AnimationEvent(); }
  const std::vector<Ref<Sprite>>& GionSprites() const { return m_GionSprites; }
  const std::vector<std::string>& SpriteNames() const { return m_SpriteNames; }

 protected:
  WiredList<Sprite> m_GionSprites{this, "m_GionSprites"};
  std::vector<std::string> m_SpriteNames;
};

class ScoutGionNormal : public ScoutGion {
  COMPONENT(ScoutGionNormal, ScoutGion);

 public:
  static constexpr char ANIME_DAMAGE[] = "ScoutGionNormal";
  ScoutGionNormal() { m_SpriteNames = {"ScoutGionNormal1", "ScoutGionNormal2", "ScoutGionNormal3"}; }
};

class ScoutGionCritical : public ScoutGion {
  COMPONENT(ScoutGionCritical, ScoutGion);

 public:
  static constexpr char ANIME_DAMAGE[] = "ScoutGionCritical";
  ScoutGionCritical() { m_SpriteNames = {"ScoutGionCritical1", "ScoutGionCritical2", "ScoutGionCritical3"}; }
};

// The slime wipe: its animation starts the orb's music at the moment the wipe covers the screen.
class ScoutWipe : public Component {
  COMPONENT(ScoutWipe, Component);

 public:
  void Init(const Ref<ScoutPage>& page) { m_Page = page; }
  void EventChangeBGM();

 private:
  Ref<ScoutPage> m_Page;
};

// Scrolls a picture upward, by its height times the speed each second.
class ScoutUVScroll : public Component {
  COMPONENT(ScoutUVScroll, Component);

 private:
  void Update() override;

  Wired<Picture> m_Texture{this, "m_Texture", Need::Optional};
  float m_ScrollSpeed = 0.1f;
  float time = 0;
};

// Tints and greys the widget on its own object as the template's animation drives it.
class SyncAnimationForEventScout : public SyncAnimation {
  COMPONENT(SyncAnimationForEventScout, SyncAnimation);

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Widget> m_EsWidget;
};

}  // namespace olvane
