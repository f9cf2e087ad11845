/*
 * Steps the scene world by hand to check components that spread work over frames: AsyncChanger,
 * which moves a number to its goal, and AsyncManager, which moves objects and delays calls.
 * Callbacks write into locals of the test, and the expectations compare those after an exact
 * number of frames. Frame lengths are chosen so that each expected value can be worked out.
 */
#include <gmock/gmock.h>

#include "framework/async_changer.h"
#include "framework/async_manager.h"
#include "tests/support/frames.h"

namespace olvane {
namespace {

template <class T>
Ref<T> New() {
  return SceneObject::Create("Job")->AddComponent<T>();
}

TEST(AsyncChangerTest, EveryChangeArrivesAndEndsOneFrameLater) {
  // At this size a float cannot hold every whole number: neither BIG + 2 nor BIG - 1 has an exact
  // float, so a goal reached through float arithmetic alone would be missed.
  constexpr std::int64_t BIG = 1 << 25;
  const struct {
    bool wide;
    std::int64_t from, to;
    float duration;
    int frames;
  } cases[] = {
      {false, 0, 10, 0.5f, 10}, {false, 0, 1000, 0.5f, 31}, {false, 0, 1, 2, 1},  {false, 10, 0, 0.5f, 10},
      {true, 0, 10, 0.5f, 10},  {true, BIG, BIG + 2, 9, 2}, {true, 0, 500, 0, 1}, {false, BIG, BIG - 1, 9, 1},
  };
  for (const auto& [wide, from, to, duration, frames] : cases) {
    SCOPED_TRACE(testing::Message() << from << " to " << to);
    const Ref<AsyncChanger> changer = New<AsyncChanger>();
    // No case has -1 as its goal, so the check before the last frame also holds if nothing was
    // reported yet.
    std::int64_t shown = -1;
    int ends = 0;
    const auto report = [&](Ref<SceneObject>, std::int64_t value) { shown = value; };
    if (wide) {
      changer->InitLong(from, duration, report, [&] { ++ends; });
      changer->SetValueLong(to);
    } else {
      changer->InitInt(static_cast<int>(from), duration, report, [&] { ++ends; });
      changer->SetValueInt(static_cast<int>(to));
    }
    // The goal must show in exactly the given frame. Small changes finish early: 0 to 10 takes 10
    // frames, not the whole half second.
    StepFrames(frames - 1);
    EXPECT_NE(shown, to);
    StepFrames();
    EXPECT_EQ(shown, to);
    EXPECT_EQ(ends, 0);
    StepFrames(3);
    EXPECT_EQ(ends, 1);
    // The callbacks refer to locals of this pass, so the changer must go before they do.
    changer->Object()->DestroyNow();
  }
}

TEST(AsyncChangerTest, OnlyTheForceSetterActsOnTheSameGoal) {
  const Ref<AsyncChanger> changer = New<AsyncChanger>();
  std::vector<float> shown;
  int ends = 0;
  changer->InitFloat(1, 0.25f, [&](Ref<SceneObject>, float value) { shown.push_back(value); }, [&] { ++ends; });
  changer->SetValueFloat(1);
  changer->ChangeNow(1.0f);
  changer->SetValueFloatForce(1);
  StepFrames();
  EXPECT_EQ(ends, 1);
  changer->SetValueFloat(0);
  World::Step(0.125f);
  World::Step(0.2f);
  changer->ChangeNow(7.0f);
  // Three 1s come from the calls made before the goal changes. Then 0.125 of 0.25 seconds gives
  // 0.5, the overlong frame stops at 0, and ChangeNow reports 7 without a frame.
  EXPECT_THAT(shown, testing::ElementsAre(1, 1, 1, 0.5f, 0, 7));
}

TEST(AsyncManagerTest, MovesObjectsAndSurvivesOneDestroyedInTheLastFrame) {
  const Ref<AsyncManager> manager = New<AsyncManager>();
  const Ref<SceneObject> kept = SceneObject::Create("Kept"), lost = SceneObject::Create("Lost");
  StepLongFrame(0.4f);
  // The long frame before this call must not count towards the moves: two more of 0.4 seconds
  // bring x to 8 of 10.
  const Routine all = manager->StartWaitCoroutines(
      {manager->StartToWorldPosition(kept, 1, 10, 0, 0), manager->StartToPosition(lost, 1, 10, 0, 0)});
  StepLongFrame(0.4f);
  StepLongFrame(0.4f);
  EXPECT_FLOAT_EQ(lost->LocalPosition().x, 8);
  EXPECT_TRUE(all.IsRunning());
  lost->DestroyNow();
  // At 1.2 of 1 second the kept object stands at exactly 10, and the joint wait ends although one
  // of its objects is gone.
  StepLongFrame(0.4f);
  EXPECT_EQ(kept->Position().x, 10);
  EXPECT_FALSE(all.IsRunning());
}

TEST(AsyncManagerTest, DelayCallsOnceAndCleansUp) {
  const Ref<AsyncManager> manager = New<AsyncManager>();
  int calls = 0;
  manager->Delay(0, [&] { ++calls; });
  // Adding 10 instead of 1 shows which callback ran and how often: 1, then 11.
  manager->Delay(0.5f, [&] { calls += 10; });
  StepFrames();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(World::Find("callbacks")->ChildCount(), 1);
  StepSeconds(1);
  EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace olvane
