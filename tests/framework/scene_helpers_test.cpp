/*
 * Checks helpers that place, size, time and serialize scene objects, along with a few pure text
 * and number functions. Most scene tests build their objects from a line of XML through Make, call
 * one helper and read back the resulting transform, size or visibility. The timing test steps the
 * world in fractions of a second, placed just before and after each expected change.
 */
#include <gmock/gmock.h>

#include "framework/badge_ctrl.h"
#include "framework/ks_ui_root_scale.h"
#include "framework/math_util.h"
#include "framework/out_frame_ctrl.h"
#include "framework/scene_operations.h"
#include "framework/self_running.h"
#include "framework/serializer.h"
#include "framework/singleton_ui_root.h"
#include "framework/string_util.h"
#include "framework/transform_util.h"
#include "tests/support/frames.h"

namespace olvane {
namespace {

Ref<SceneObject> Make(std::string_view xml) { return Template::FromText(xml, "Test").Instantiate(); }

TEST(SceneHelpersTest, CountsHalfWidthCharactersAsOne) {
  // Full-width characters count 2 and most half-width ones 1. The space counts 2, so "a b" is 1 +
  // 2 + 1, and so do the small half-width kana and the voiced mark. The emoji counts 4.
  const std::pair<const char*, int> cases[] = {{"abc", 3}, {"あいう", 6}, {"ｱｲｳ｡", 4}, {"ｧﾞ", 4},
                                               {"a b", 4}, {"C:\\x", 4},  {"😀", 4}};
  for (const auto& [text, size] : cases) EXPECT_EQ(StringUtil::GetStringSizeCount(text), size) << text;
  // The limit is inclusive: a size equal to it still fits.
  EXPECT_FALSE(StringUtil::IsOverwrapSize("abc", 3));
  EXPECT_TRUE(StringUtil::IsOverwrapSize("abcd", 3));
}

TEST(SceneHelpersTest, CeilRoundsUpFromItsBase) {
  // The second argument is the fraction from which a number goes up: .4 stays below .5, and .5
  // reaches it. A whole 3 stays 3 even with a base of 0.
  EXPECT_EQ(MathUtil::Ceil(2.4f, 0.5f), 2);
  EXPECT_EQ(MathUtil::Ceil(2.5f, 0.5f), 3);
  EXPECT_EQ(MathUtil::Ceil(3, 0), 3);
  EXPECT_EQ(MathUtil::Ceil(-1.2f, 0.5f), -1);
}

TEST(SceneHelpersTest, PlacesNewObjects) {
  const Template row = Template::FromText(R"(<Object y="40" scale="2" rotation="30"/>)", "Row");
  const Ref<SceneObject> list = Make(R"(<UIRoot x="99" layer="5"><Object id="list" x="10"/></UIRoot>)")->Child(0);

  // AddChild replaces the template's own y, scale and rotation with the given position, scale 1
  // and no rotation, and passes on the parent's layer.
  const Ref<SceneObject> added = KsCommon::AddChild(list, row, {1, 2, 0});
  // 10 of the list plus 1 of the child; the root's own 99 is left out.
  EXPECT_EQ(TransformUtil::PositionFromOrigin(added), Vec3(11, 2, 0));
  EXPECT_EQ(added->LocalScale(), Vec3(1));
  EXPECT_EQ(added->LocalEuler(), Vec3(0));
  EXPECT_EQ(added->Layer(), 5);
  EXPECT_EQ(TransformUtil::InstantiateWithUnit(list, row)->LocalPosition().y, 40);
  // The list stands at 99 + 10 = 109 in the world, so world x 9 becomes 9 - 109 = -100 locally.
  EXPECT_EQ(KsCommon::AddChildWorldPos(list, added, {9, 0, 0})->LocalPosition().x, -100);
  EXPECT_FALSE(KsCommon::AddChild(list, Template()));

  // Without a parent the template's scale is kept.
  const Ref<SceneObject> loose = KsCommon::AddChild(nullptr, row);
  EXPECT_EQ(loose->LocalScale().x, 2);
  loose->SetName("A");
  EXPECT_EQ(KsCommon::AddChild(list, loose, Vec3(0), KsCommon::DoInstantiate::Dont), loose);
  // The object was added last, so it ends the plain order, but its name "A" puts it first in the
  // sorted one.
  EXPECT_EQ(TransformExt::GetChildren(list, true).front(), loose);
  EXPECT_EQ(TransformExt::GetChildren(list, false).back(), loose);
}

TEST(SceneHelpersTest, RowsGrowByTheLinesBeyondTheirOwn) {
  const Ref<Label> label = Make(R"(<Label fontSize="20" lineSpacing="4" width="300"/>)")->Get<Label>();
  EXPECT_EQ(KsCommon::CalcAddTextHeight(label, "一\n二", 2), 0);
  // Two lines beyond the row's own two, each 20 of font and 4 of spacing, make 48.
  EXPECT_EQ(KsCommon::CalcAddTextHeight(label, "一\n二\n三\n四", 2), 48);
}

TEST(SceneHelpersTest, FramesBadgesAndBarsResize) {
  const Ref<SceneObject> root = Make(R"(
    <Object component="OutFrameCtrl SingletonUIRoot">
      <Widget id="frames" size="100 100"/><Object id="topObjects"/><Object id="bottomObjects"/>
      <BadgeCtrl id="badge"><Sprite id="BgSprite" sprite="badge"/><Label id="NumLabel"/></BadgeCtrl>
      <Object name="UILetterBox2DCamera"><Object name="10_LetterBoxPanel"><Object name="LetterBox">
        <Object name="LB_Top"/><Object name="LB_Bottom"/>
      </Object></Object></Object>
    </Object>)");
  root->Get<OutFrameCtrl>()->ChangeSize(95.6f);
  // The height is cut to a whole number, 100 + 95.6 giving 195, while the bottom objects move by
  // half the unrounded change.
  EXPECT_EQ(root->FindById("frames")->Size().y, 195);
  EXPECT_EQ(root->FindById("bottomObjects")->LocalPosition().y, -47.8f);

  const Ref<BadgeCtrl> badge = root->GetInChildren<BadgeCtrl>();
  badge->Init(125);
  EXPECT_EQ(badge->BgSprite->Width(), 60);
  badge->Init(0);
  EXPECT_FALSE(badge->ActiveSelf());

  SingletonUIRoot::Instance()->TopLetterBoxDispChange(false);
  EXPECT_FALSE(World::Find("LB_Top"));
  EXPECT_TRUE(World::Find("LB_Bottom"));

  // Height is scaled to a width of 720: 2340 * 720 / 1080 = 1560. The wider screen would give 960
  // and is held at 1280.
  EXPECT_EQ(KsUIRootScale().ContentHeight(1080, 2340), 1560);
  EXPECT_EQ(KsUIRootScale().ContentHeight(1536, 2048), 1280);
}

TEST(SceneHelpersTest, SelfRunningComponentsKeepTheirTimes) {
  const Ref<SceneObject> mortal = Make(R"(<SelfDestroy LifeTime="0.6"/>)");
  const Ref<SceneObject> shy = Make(R"(<SelfDisable LifeTime="0.6"/>)");
  const Ref<SceneObject> mover = Make(R"(<Move delay="0.5" duration="1" destination="100 0"/>)");
  Make(R"(<PlaySequence EffectTemplates="Empty Empty" DelayTimes="0.5 1"/>)");
  const auto effects = [] {
    return std::ranges::count(World::Roots(), "Empty(Clone)", [](const auto& root) { return root->Name(); });
  };
  StepSeconds(0.55f);
  EXPECT_TRUE(mortal && shy->ActiveSelf());
  // The first effect is due at 0.5 seconds, and both lifetimes of 0.6 still have 0.05 to run.
  EXPECT_EQ(effects(), 1);
  StepSeconds(0.45f);
  EXPECT_FALSE(mortal || shy->ActiveSelf());
  // At 1 second the move has used its delay and half its duration; the margin allows for frame
  // steps.
  EXPECT_NEAR(mover->Position().x, 50, 4);

  shy->SetActive(true);
  StepSeconds(0.45f);
  // Delays add up: the second effect waits 1 second after the first, so it is absent at 1.45
  // seconds and there at 1.55.
  EXPECT_EQ(effects(), 1);
  StepSeconds(0.1f);
  // Enabling the object again restarts its lifetime, of which 0.55 seconds have passed here.
  EXPECT_TRUE(shy->ActiveSelf());
  EXPECT_EQ(effects(), 2);
}

struct Options {
  int Order = 0;
  std::vector<int> Kinds;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Options, Order, Kinds)
};

TEST(SceneHelpersTest, SerializesByMemberName) {
  using namespace KsCommon::Serializer;
  // A key absent from the input keeps its default, and the output lists keys alphabetically, not
  // in order of declaration.
  EXPECT_EQ(SerializeToJson(DeserializeFromJson<Options>(R"({"Kinds":[2]})")), R"({"Kinds":[2],"Order":0})");
  EXPECT_ANY_THROW(DeserializeFromJson<Options>("{"));
}

}  // namespace
}  // namespace olvane
