/*
 * Checks the rules of three gacha variants: the timing of the treasure cursor, the stages of the
 * stamp card and the pieces of the scratch card. The first two call static functions with plain
 * numbers and need no scene. The scratch tests build a small scene from XML, drive its components
 * by their ids and read back which objects are active and what they show. Within the long scratch
 * test the calls build on one another, since the components keep their state between them.
 */
#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "gacha/variants/scratch_gacha.h"
#include "gacha/variants/stamp_gacha.h"
#include "gacha/variants/treasure_gacha.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

TEST(TreasureCursor, ThePanelsOpenedBeforeQuickenTheSlowestRunAndTheStopIsClamped) {
  struct Case {
    // The two counts add up to nine in each row, and `hit` lies among the closed panels, counted
    // from zero.
    int opened, closed, hit;
    // Rises by 0.011875 for each opened panel from 0.005: three opened give 0.005 + 0.035625 =
    // 0.040625.
    float fastest;
    // The start is the hit, plus the steps modulo the closed panels, less two, held between zero
    // and the last closed panel. In the last row 8 modulo 6 is 2, so 5 + 2 - 2 gives 5.
    int steps, start;
    // What is left of 0.1 after an eighth of `fastest`: 0.1 - 0.005 / 8 = 0.099375.
    float growth;
  };
  const Case cases[] = {
      {0, 9, 4, 0.005f, 8, 8, 0.099375f},      // 4 + 8 - 2 lies past the end: the last panel
      {1, 8, 2, 0.016875f, 8, 0, 0.0978906f},  // 2 + 0 - 2
      {7, 2, 1, 0.088125f, 8, 0, 0.0889844f},  // below the first panel: the first
      {3, 6, 5, 0.040625f, 8, 5, 0.0949219f},
  };
  for (const Case& c : cases) {
    const TreasureGachaMain::Timing timing = TreasureGachaMain::TimingFor(c.opened, c.closed, c.hit);
    EXPECT_NEAR(timing.fastest, c.fastest, 1e-6) << c.opened;
    EXPECT_EQ(timing.slowdownSteps, c.steps) << c.opened;
    EXPECT_EQ(timing.slowdownStart, c.start) << c.opened;
    EXPECT_NEAR(timing.growth, c.growth, 1e-6) << c.opened;
  }
}

TEST(StampCard, EachStepHasTheStageOfItsPictures) {
  // Indexed by the count: 0 and 1 share the first stage, 2 to 4 the second, 5 to 7 the third, 8
  // and 9 the last. A count outside 0 to 9 has no stage and gives -1.
  const int stages[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
  for (int count = 0; count < 10; ++count) EXPECT_EQ(StampGachaMain::StageOf(count), stages[count]) << count;
  EXPECT_EQ(StampGachaMain::StageOf(10), -1);
  EXPECT_EQ(StampGachaMain::StageOf(-1), -1);
}

using ScratchPieces = ScreenTest;

TEST_F(ScratchPieces, NumbersPointsAndCirclesShowWhatTheCardAsks) {
  ShowXml(R"(<Object>
    <Object id="point" component="ScratchGacha3dPointText" m_UVText2="0.2 0 0.1 1" m_UVText5="0.5 0 0.1 1"
            m_UVText7="0.7 0 0.1 1" m_UVText1="0.1 0 0.1 1" m_UVText0="0 0 0.1 1" m_UVText9="0.9 0 0.1 1">
      <Object id="Digit1" hidden="true"><Quad id="DigitMA1" sprite="spark" size="1 1"/></Object>
      <Object id="Digit2" hidden="true"><Quad id="DigitMB1" sprite="spark" size="1 1"/><Quad id="DigitMB2" sprite="spark" size="1 1"/></Object>
      <Object id="Digit3" hidden="true"><Quad id="DigitMC1" sprite="spark" size="1 1"/><Quad id="DigitMC2" sprite="spark" size="1 1"/><Quad id="DigitMC3" sprite="spark" size="1 1"/></Object>
    </Object>
    <Object id="get" component="ScratchGachaGet Animator" hidden="true">
      <State name="GachaScratchGetNormal"/><State name="GachaScratchGetFever"/><State name="GachaScratchGetOnemore"/>
      <Label id="GetPointLabel" text=""/>
      <Particles id="GetParticles" sprite="spark"/>
      <Object id="RankParticle" hidden="true"/><Object id="RankParticle" hidden="true"/><Object id="RankParticle" hidden="true"/>
    </Object>
    <Object id="tap" component="ScratchGachaTap">
      <Object id="TapCircle"/><Object id="TapCircle"/><Object id="TapCircle"/><Label id="TapText" text="タッチ"/>
    </Object>
  </Object>)");
  const Ref<ScratchGacha3dPointText> point = Get<ScratchGacha3dPointText>("point");
  const auto shown = [&] {
    std::string groups;
    for (const char* group : {"Digit1", "Digit2", "Digit3"}) {
      // The sixth character of the group's id is its digit, so the string names the groups that
      // are on, and a group left on by an earlier number would show up in it.
      if (root->FindById(group)->ActiveSelf()) groups += group[5];
    }
    return groups;
  };
  point->SetNumber(7);
  EXPECT_EQ(shown(), "1");
  EXPECT_FLOAT_EQ(Get<Quad>("DigitMA1")->GetMaterial()->textureOffset.x, 0.7f);
  point->SetNumber(9);
  EXPECT_FLOAT_EQ(Get<Quad>("DigitMA1")->GetMaterial()->textureOffset.x, 0.9f) << "the last digit of the sheet";
  // The tens go to the first quad and the units to the second, each offset taken from the
  // `m_UVText` attribute of its digit.
  point->SetNumber(25);
  EXPECT_EQ(shown(), "2");
  EXPECT_FLOAT_EQ(Get<Quad>("DigitMB1")->GetMaterial()->textureOffset.x, 0.2f);
  EXPECT_FLOAT_EQ(Get<Quad>("DigitMB2")->GetMaterial()->textureOffset.x, 0.5f);
  // Each quad has its own material: the second digit did not repaint the first.
  EXPECT_NE(Get<Quad>("DigitMB1")->GetMaterial(), Get<Quad>("DigitMB2")->GetMaterial());
  point->SetNumber(120);
  EXPECT_EQ(shown(), "3");
  // Four digits have no group of their own, and the group of three stays on.
  point->SetNumber(1000);
  EXPECT_EQ(shown(), "3");

  const Ref<ScratchGachaGet> get = Get<ScratchGachaGet>("get");
  get->StartAnimation(ScratchGachaGet::AnimeType::Normal, 5, 2);
  EXPECT_EQ(Get<Label>("GetPointLabel")->Text(), "5p");
  EXPECT_EQ(Get<Label>("GetPointLabel")->FontSize(), 98);
  // The longer text gets the smaller font: 98 for "5p", 62 for "150p".
  get->StartAnimation(ScratchGachaGet::AnimeType::Fever, 150, 1);
  EXPECT_EQ(Get<Label>("GetPointLabel")->Text(), "150p");
  EXPECT_EQ(Get<Label>("GetPointLabel")->FontSize(), 62);

  const Ref<ScratchGachaTap> tap = Get<ScratchGachaTap>("tap");
  // The number counts circles from one: after 2, the middle circle stays hidden when the rest come
  // back.
  tap->AllHide(2);
  EXPECT_FALSE(root->FindById("TapText")->ActiveSelf());
  tap->RemainShow();
  std::string circles;
  for (const Ref<SceneObject>& child : root->FindById("tap")->Children()) {
    // The label is a child of the same object and would add a mark of its own to the circles'
    // string.
    if (child->Get<Label>()) continue;
    circles += child->ActiveSelf() ? "o" : "-";
  }
  EXPECT_EQ(circles, "o-o");
  EXPECT_TRUE(root->FindById("TapText")->ActiveSelf());
}

TEST_F(ScratchPieces, TheNewYearDecorationShowsOneOfItsScrolls) {
  // Which scroll appears is left open; each round checks only that exactly one of the three does.
  for (int start = 0; start < 12; ++start) {
    const Ref<SceneObject> shown = ShowXml(R"(<Object component="NewyearGachaCtrl">
      <Object id="Kakejiku" hidden="true"/><Object id="Kakejiku" hidden="true"/><Object id="Kakejiku" hidden="true"/>
    </Object>)");
    // All three scrolls start hidden, so a frame has to run before they are counted.
    RunFrame();
    int visible = 0;
    for (const Ref<SceneObject>& scroll : shown->Children()) visible += scroll->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    shown->Destroy();
  }
}

}  // namespace
}  // namespace olvane
