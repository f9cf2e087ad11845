#include "home/field/home_field_numbers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/scene_operations.h"

namespace olvane {
namespace {

constexpr float NUMBER_LIFETIME = 1;
constexpr float NUMBER_LIFT = 60;
constexpr float NUMBER_PULL_TO_MIDDLE = 100;
// A gain's number, as it pops up and rises, and the hero's EXP gauge that follows the hero.
constexpr float NUMBER_HALF_WIDTH = 120;
constexpr float NUMBER_HALF_HEIGHT = 30;
constexpr float NUMBER_RISE = 80;
constexpr float GAUGE_HALF_WIDTH = 100;
constexpr float GAUGE_HALF_HEIGHT = 25;
constexpr float NUMBER_GAP = 6;

// Where a number that would cross the hero's EXP gauge on its way up starts instead: beside it, on the side where it
// was and within the screen, so that both read and the hero stays clear too.
Vec3 ClearOfGauge(const HomeFieldHud& hud, Vec3 place) {
  const Ref<SceneObject> gauge = hud.expAsyncChanger ? hud.expAsyncChanger->Object()->Parent() : nullptr;
  if (!gauge || !gauge->ActiveInHierarchy()) return place;
  const Vec3 at = hud.root->WorldToLocal(gauge->Position());
  const bool crossesX = std::abs(place.x - at.x) < NUMBER_HALF_WIDTH + GAUGE_HALF_WIDTH;
  const bool crossesY = place.y - NUMBER_HALF_HEIGHT < at.y + GAUGE_HALF_HEIGHT &&
                        place.y + NUMBER_HALF_HEIGHT + NUMBER_RISE > at.y - GAUGE_HALF_HEIGHT;
  if (!crossesX || !crossesY) return place;
  const float apart = GAUGE_HALF_WIDTH + NUMBER_HALF_WIDTH + NUMBER_GAP;
  const float side = place.x >= at.x ? 1.f : -1.f;
  const bool fits = std::abs(at.x + side * apart) + NUMBER_HALF_WIDTH <= Screen::SIZE.x / 2;
  place.x = at.x + (fits ? side : -side) * apart;
  return place;
}

}  // namespace

HomeFieldNumbers::HomeFieldNumbers(const Ref<Camera>& camera, std::function<HomeFieldHud()> hud)
    : camera(camera), hud(std::move(hud)) {}

void HomeFieldNumbers::ShowNumber(std::string_view path, Vec3 uiPosition, const std::string& text) const {
  const HomeFieldHud shown = hud();
  const Ref<SceneObject> effect = KsCommon::AddChild(shown.root, Template::Load(path), ClearOfGauge(shown, uiPosition));
  effect->Find("Number")->Get<Label>()->SetText(text);
  effect->Get<Animator>()->SetEnabled(true);
  effect->Destroy(NUMBER_LIFETIME);
}

Vec3 HomeFieldNumbers::SlimePosToUIPosForRaid(Vec3 position) const {
  const Vec2 fromMiddle = Vec2(camera->WorldToScreen(position)) - Screen::SIZE / 2.f;
  return {fromMiddle.x, fromMiddle.y + NUMBER_LIFT, 0};
}

Vec3 HomeFieldNumbers::SlimePosToUIPos(Vec3 position) const {
  Vec3 place = SlimePosToUIPosForRaid(position);
  place.x += place.x > 0 ? -NUMBER_PULL_TO_MIDDLE : NUMBER_PULL_TO_MIDDLE;
  return place;
}

}  // namespace olvane
