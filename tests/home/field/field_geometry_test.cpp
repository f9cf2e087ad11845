/*
 * Checks the field's geometry on worked points: where a slime enters, what lies inside the area,
 * and how far one turn goes.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_quest_util.h"

namespace olvane {
namespace {

TEST(FieldGeometry, ASlimeEntersFromTheCircleEvenWhenItsPlaceIsTheOrigin) {
  EXPECT_LT(glm::distance(HomeQuestUtil::CalcSlimeSpawnPos({0.6f, 0.5f, -0.8f}, 5), Vec3(3, 0.5f, -4)), 1e-5f);
  // The origin gives no direction to scale, so the slime enters along +z, with its height kept.
  EXPECT_EQ(HomeQuestUtil::CalcSlimeSpawnPos({0, 1, 0}, 5), Vec3(0, 1, 5));
}

TEST(FieldGeometry, TheAreaWidensTowardsTheBack) {
  SceneObject::Create("Setting")->AddComponent<HomeQuestSetting>();
  // The points straddle the edges: half as wide as about 1.2 at z -4.5, and 3 at z 0.5.
  const std::pair<Vec3, bool> cases[]{{{1.19f, 0, -4.5f}, true},  {{1.21f, 0, -4.5f}, false}, {{-3, 0, 0.5f}, true},
                                      {{-3.01f, 0, 0.5f}, false}, {{0, 0, 0.51f}, false},     {{0, 0, -4.51f}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(HomeQuestCtrl::IsInArea(point), inside) << point.x << point.z;
}

TEST(FieldGeometry, TurningTakesTheShortWayAndKeepsToItsLimit) {
  const Ref<SceneObject> object = SceneObject::Create("Slime");
  object->SetLocalEuler({0, 170, 0});
  // From 170 to the 270 of -x is 100 degrees up but 260 down, so a limit of 30 ends at 200.
  HomeQuestUtil::TurnTowards(*object, {-1, 0, 0}, glm::radians(30.f));
  EXPECT_NEAR(object->LocalEuler().y, 200, 0.01f);
}

}  // namespace
}  // namespace olvane
