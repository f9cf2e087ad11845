/*
 * Starts one Drop routine for each child, and the routines run side by side: a piece spills
 * outwards, rests, flies to the counter and is switched off. A piece's index sets its direction,
 * reach, height and delay. The flight goes by way of screen coordinates, because the counter may
 * be on a layer with another camera.
 */
#include "home/field/drop_shower.h"

#include <numbers>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Spreads any number of pieces evenly without looking regular.
constexpr float GOLDEN_ANGLE = 2.39996f;
constexpr float SPILL_TIME = 0.65f;
constexpr float SPILL_HEIGHT = 1.5f;
constexpr float REST_TIME = 0.12f;
constexpr float STAGGER = 0.06f;
constexpr float FLIGHT_TIME = 0.45f;
constexpr float SCALE_ON_ARRIVAL = 0.6f;

// One high arc and one low one.
float BounceHeight(float progress) {
  // The first arc peaks at 1 at progress 0.33, the second at 0.22 at progress 0.83. Both are 0 at
  // 0.66, so the height has no jump there.
  constexpr float landing = 0.66f;
  if (progress < landing) return std::sin(PI * progress / landing);
  return 0.22f * std::sin(PI * (progress - landing) / (1 - landing));
}

}  // namespace

DEFINE_COMPONENT(DropShower, FIELDS(counter));

void DropShower::Start() {
  int index = 0;
  for (const Ref<SceneObject>& piece : Object()->Children()) Drop(piece, index++);
}

Routine DropShower::Drop(Ref<SceneObject> piece, int index) {
  // The object's x turns the whole pattern, so showers at different places differ. Piece 2 lies
  // 4.8 radians on from piece 0 and comes to rest 0.65 from the middle.
  const float angle = index * GOLDEN_ANGLE + Object()->Position().x * PI;
  const Vec3 rest = Vec3(std::cos(angle), 0, std::sin(angle)) * (0.45f + 0.1f * index);
  const float height = SPILL_HEIGHT * (1 - 0.15f * (index % 3));
  co_await Tween::Value(piece, 0.f, 1.f, {.duration = SPILL_TIME, .ease = Ease::Linear}, [=](float progress) {
    piece->SetLocalPosition(rest * progress + Vec3(0, height * BounceHeight(progress), 0));
  });
  // Piece 0 waits 0.12 seconds and piece 3 waits 0.3, so they leave one after another.
  co_await Seconds(REST_TIME + STAGGER * index);
  co_await FlyToCounter(piece);
  // Piece 0 waits the shortest, so one sound marks the first arrival.
  if (index == 0) AudioManager::PlayHomeSE(HOME_SE::Item_001);
  piece->SetActive(false);
}

Routine DropShower::FlyToCounter(Ref<SceneObject> piece) {
  const Ref<Camera> camera = Camera::ForLayer(piece->Layer());
  // Without a camera the flight is skipped, and Drop hides the piece where it lies.
  if (!camera) co_return;
  const float distance = camera->WorldToScreen(piece->Position()).z;
  // Not awaited, so the piece shrinks during the move below, which takes the same time.
  Tween::ScaleTo(piece, Vec3(SCALE_ON_ARRIVAL), {.duration = FLIGHT_TIME, .ease = Ease::InQuad});
  co_await Tween::MoveToWorld(piece, camera->ScreenToWorld({CounterOnScreen(), distance}),
                              {.duration = FLIGHT_TIME, .ease = Ease::InBack});
}

Vec2 DropShower::CounterOnScreen() const {
  const Ref<SceneObject> target = World::Find(counter);
  const Ref<Camera> camera = target ? Camera::ForLayer(target->Layer()) : nullptr;
  return camera ? Vec2(camera->WorldToScreen(target->Position())) : Screen::SIZE * Vec2(0.5f, 1);
}

}  // namespace olvane
