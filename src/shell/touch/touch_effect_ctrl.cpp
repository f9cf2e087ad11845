/*
 * Draws the effects of a touch at the finger's place in the world. TouchCtrl calls the three
 * handlers: a start shows the next burst of a small pool, a move carries the trail along, and an
 * end lets the trail fade. The routines run on after the handler returns, and isTouching tells the
 * fading one whether a new touch has come since.
 */
#include "engine/render/camera.h"
#include "engine/world3d/particles.h"
#include "framework/ks_singleton_component.h"
#include "shell/touch/touch_ctrl.h"

namespace olvane {

// Keeps the object of the touch effects unique.
class SingletonTouchEffect : public KsSingletonComponent<SingletonTouchEffect> {
  COMPONENT(SingletonTouchEffect, KsSingletonComponent);
};

// A burst where the finger comes down, and a trail behind it while it moves.
class TouchEffectCtrl : public Component {
  COMPONENT(TouchEffectCtrl, Component);

  // The distance from the camera at which WorldPoint places a screen point.
  static constexpr float EFFECT_DEPTH = 10;
  static constexpr Vec3 OUT_OF_VIEW{1000, 1000, 0};

  void Start() override {
    touchCtrl->OnTouchStart = Bind(this, &TouchEffectCtrl::OnTouchStart);
    touchCtrl->OnTouchMove = Bind(this, &TouchEffectCtrl::OnTouchMove);
    touchCtrl->OnTouchEnd = Bind(this, &TouchEffectCtrl::OnTouchEnd);
  }

  void OnTouchStart(Vec2 position) {
    // Not awaited: the burst times itself out while further touches take the next ones. The list
    // must hold at least MAX_TOUCH_COUNT effects, as touchCount runs through all those indices.
    ShowStartEffect(touchStartEffects[touchCount], position);
    isTouching = true;
    // With a maximum of 5 the index goes 0, 1, 2, 3, 4 and back to 0.
    touchCount = (touchCount + 1) % MAX_TOUCH_COUNT;
  }

  void OnTouchMove(Vec2 position) {
    // Placed before it is switched on, so that the trail does not begin at its parking place out
    // of view.
    touchMoveEffect->Object()->SetPosition(WorldPoint(position));
    touchMoveEffect->SetActive(true);
  }

  void OnTouchEnd(Vec2) {
    isTouching = false;
    // The fading of an earlier touch is stopped first, or it could switch the trail off before
    // this one has had its full time.
    _touchEndImpl.Stop();
    _touchEndImpl = LetTrailDie();
  }

  Routine ShowStartEffect(Ref<SceneObject> effect, Vec2 position) {
    effect->SetPosition(WorldPoint(position));
    effect->SetActive(true);
    co_await Seconds(DurationStartEffect);
    effect->SetActive(false);
  }

  Routine LetTrailDie() {
    // Moved away but left active for DurationMoveEffect, so that what it has already drawn can
    // fade. If a finger is down again by then, the trail stays on.
    touchMoveEffect->Object()->SetLocalPosition(OUT_OF_VIEW);
    co_await Seconds(DurationMoveEffect);
    if (!isTouching) touchMoveEffect->SetActive(false);
  }

  Vec3 WorldPoint(Vec2 screen) const { return effectCamera->ScreenToWorld({screen, EFFECT_DEPTH}); }

  float DurationStartEffect = 0.5f;
  float DurationMoveEffect = 1;
  Wired<TouchCtrl> touchCtrl{this, "touchCtrl"};
  Wired<Camera> effectCamera{this, "effectCamera"};
  // Used in turn.
  WiredList<SceneObject> touchStartEffects{this, "touchStartEffects"};
  Wired<Particles> touchMoveEffect{this, "touchMoveEffect"};
  Routine _touchEndImpl;
  int touchCount = 0;
  int MAX_TOUCH_COUNT = 5;
  bool isTouching = false;
};

DEFINE_COMPONENT(SingletonTouchEffect);
DEFINE_COMPONENT(TouchEffectCtrl, FIELDS(DurationStartEffect, DurationMoveEffect, MAX_TOUCH_COUNT));

}  // namespace olvane
