#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "gacha/variants/wonder_gacha.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using S = WonderGachaMain::StateType;

TEST(WonderLottery, TheDrumIsAsFullAsTheBox) {
  // Each share's upper end belongs to it: 20 of 100 is still the lowest.
  const std::tuple<int, int, int> cases[] = {{100, 100, 75}, {80, 100, 64}, {50, 100, 53}, {30, 100, 42},
                                             {10, 100, 28},  {0, 0, 28},    {120, 100, 0}, {81, 100, 75},
                                             {60, 100, 53},  {40, 100, 42}, {20, 100, 28}, {21, 100, 42}};
  for (const auto& [remain, max, balls] : cases) {
    EXPECT_EQ(WonderGachaMain::PlainBalls(remain, max), balls) << remain << " of " << max;
  }
}

using WonderLotteryShow = ScreenTest;

// Five prizes out of a box of 100 whose special prize is still in it: the drum turns, five balls come out, and
// the frame counts the box down by the prizes drawn.
TEST_F(WonderLotteryShow, TheDrumTurnsAndTheFrameCountsTheBoxDown) {
  const Ref<SceneObject> shown = Show("Gacha/WonderLottery/SpecialGachaReference");
  const Ref<WonderGachaMain> main = shown->AddComponent<WonderGachaMain>();
  main->DataSetInit(nullptr, JsonData(R"({"wonder_gacha": {
      "hit_items": [{"item_id": 31, "rarity": 1}, {"item_id": 21, "rarity": 2}, {"item_id": 41, "rarity": 4},
                    {"item_id": 41, "rarity": 4}, {"item_id": 41, "rarity": 5}],
      "box": [{"item_id": 31, "rarity": 1, "limit_count": 2, "remain_count": 2},
              {"item_id": 21, "rarity": 2, "limit_count": 8, "remain_count": 5},
              {"item_id": 22, "rarity": 3, "limit_count": 10, "remain_count": 0},
              {"item_id": 41, "rarity": 4, "limit_count": 80, "remain_count": 75}]}})"),
                    nullptr);
  main->Init();
  EXPECT_EQ(main->LotteryData().other, 75);
  EXPECT_EQ(main->LotteryData().special, 1);
  EXPECT_EQ(main->LotteryData().first, 1);
  EXPECT_EQ(main->LotteryData().second, 0);
  EXPECT_EQ(main->BoxData().allRemain, 82);
  // Before the draw the frame counts the box as it stands.
  EXPECT_EQ(Get<Label>("LabelRemainAll")->Text(), "82");
  EXPECT_EQ(Get<Label>("LabelRemainSpecial")->Text(), "2");
  EXPECT_EQ(Get<Label>("LabelRemainFirst")->Text(), "5");
  main->Enter();
  const Ref<WonderGachaLotteryMachine> machine = Get<WonderGachaLotteryMachine>("WonderMachine");
  player.WaitFor([&] { return main->State() == S::Wait; }, 10).Wait(1.2f).Shot("gacha/wonder_lottery_drum");
  // The drum stands in the middle of the screen, where the room's camera looks.
  const Ref<Camera> camera = shown->FindById("WonderCameraRig")->GetInChildren<Camera>();
  const Vec3 drum = camera->WorldToScreen(shown->FindById("drum")->Position());
  EXPECT_NEAR(drum.x, Screen::SIZE.x / 2, 2);
  EXPECT_GT(drum.y, Screen::SIZE.y / 2) << "above the middle, over its stand";
  EXPECT_EQ(machine->Balls().size(), 77u);
  EXPECT_EQ(machine->BlinkBalls().size(), 2u);
  EXPECT_EQ(machine->SecretBalls(), 5);
  player.WaitFor([&] { return main->State() == S::End; }, 20).Wait(0.5f).Shot("gacha/wonder_lottery_result");
  EXPECT_EQ(machine->ResultBalls().size(), 5u);
  EXPECT_EQ(Get<Label>("LabelRemainAll")->Text(), "77");
  EXPECT_EQ(Get<Label>("LabelRemainSpecial")->Text(), "1");
  EXPECT_EQ(Get<Label>("LabelRemainFirst")->Text(), "4");
  EXPECT_FALSE(main->IsExit);
  player.TapAt({360, 640});
  EXPECT_TRUE(main->IsExit);
}

// A class still in the box puts its one ball in the drum, the second class too.
TEST_F(WonderLotteryShow, EachBigClassStillInTheBoxHasItsBall) {
  const Ref<WonderGachaMain> main = Show("Gacha/WonderLottery/SpecialGachaReference")->AddComponent<WonderGachaMain>();
  main->DataSetInit(nullptr, JsonData(R"({"wonder_gacha": {
      "hit_items": [{"item_id": 41, "rarity": 4}],
      "box": [{"item_id": 31, "rarity": 1, "limit_count": 2, "remain_count": 0},
              {"item_id": 22, "rarity": 3, "limit_count": 10, "remain_count": 1},
              {"item_id": 41, "rarity": 4, "limit_count": 88, "remain_count": 60}]}})"),
                    nullptr);
  main->Init();
  EXPECT_EQ(main->LotteryData().special, 0);
  EXPECT_EQ(main->LotteryData().second, 1);
  EXPECT_EQ(main->LotteryData().other, 20 + 44);  // 61 of 100
}

}  // namespace
}  // namespace olvane
