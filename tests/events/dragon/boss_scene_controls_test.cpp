/*
 * Drives the controls of the boss scene through small scenes written as XML and checks their state
 * at chosen moments. The cameras, the shield and the targets each run on game time, so a test
 * starts a movement, waits for part of it, looks, and then waits past its end. The waits follow
 * from the durations given in the XML or in the calls, and changing one means changing the other.
 * The last test instead reads the scene's own setting and checks that its times fit together.
 */
#include "events/dragon/battle/boss_scene_controls.h"

#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/world3d/quad.h"
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using BossSceneControlsTest = ScreenTest;

// Each colour differs from the others, so a check can tell which state the shield ended in.
// FadeOut is the normal colour with no alpha. A plain hit takes 0.1 to turn white and 0.2 to turn
// back, 0.3 seconds in all.
constexpr char SETTING[] =
    R"(<HomeBossSetting ShiledColor_Normal="#80c0ff" ShiledColor_Hit="white" ShiledColor_LastHit="red"
    ShiledColor_FadeOut="#80c0ff00" ShiledColor_Duration_NormalToHit="0.1" ShiledColor_Duration_HitToNormal="0.2"
    ShieldFadeOut_Duration="0.3"/>)";

TEST_F(BossSceneControlsTest, TheDragonCamerasZoomAtTheirPaceAndEndOnTheGoal) {
  ShowXml(R"(<Object id="rig" component="CamerasForBossCtrl Animator"><State name="wait"/>
               <Camera id="cameras" perspective="true" fieldOfView="60"/><Camera id="cameras" perspective="true" fieldOfView="60"/>
             </Object>)");
  const Ref<CamerasForBossCtrl> rig = Get<CamerasForBossCtrl>("rig");
  rig->ChangeFieldOfViewSmooth(40, 0.5f);
  rig->ChangeFieldOfViewSmooth(70, 0.1f);  // ignored while the first runs
  player.Wait(0.25f);
  // Half of the 0.5 seconds has gone, so the view is halfway from 60 to 40. The margin allows for
  // time that passes in whole frames.
  EXPECT_NEAR(rig->FieldOfView(), 50, 1.5);
  EXPECT_TRUE(rig->IsChangingFieldOfView());
  player.Wait(0.4f);
  // Exactly the goal, not merely near it. The refused change to 70 was not kept for later either,
  // or the view would be moving again by now.
  EXPECT_EQ(rig->FieldOfView(), 40);
  EXPECT_FALSE(rig->IsChangingFieldOfView());

  rig->ChangeFieldOfViewSmooth(60, 0.5f);
  player.Wait(0.6f);
  EXPECT_EQ(rig->FieldOfView(), 60);
  // The view is already at 60, so no change starts and the flag stays down.
  rig->ChangeFieldOfViewSmooth(60, 0.5f);
  EXPECT_FALSE(rig->IsChangingFieldOfView());
}

TEST_F(BossSceneControlsTest, TheShieldCracksFurtherAtEachImpactAndBreaksOrFades) {
  // The setting is shown before the shield, so that its colours and times are there when the
  // shield is hit.
  ShowXml(SETTING);
  ShowXml(R"(<Object id="shield" component="ShieldCtrl">
               <Object id="Shield" hidden="true"><Quad id="FrontSide" sprite="white"/><Quad id="InnerSide" sprite="white"/>
                 <Repeat count="3"><Quad id="cracks" name="crack${i}" sprite="white" hidden="true"/></Repeat></Object>
             </Object>)");
  const Ref<ShieldCtrl> shield = Get<ShieldCtrl>("shield");
  const Ref<Quad> front = Get<Quad>("FrontSide");
  // Levels count from 1 and the names from 0, so level 3 is crack2. The three quads share the id
  // cracks, which is why they are found by name along a path.
  const auto crack = [&](int level) {
    return root->FindById("shield")->Find("Shield/crack" + std::to_string(level - 1));
  };
  shield->ShowShield();
  for (const int level : {1, 2}) {
    shield->Hit(level);
    EXPECT_TRUE(shield->IsAnimating());
    EXPECT_TRUE(crack(level)->ActiveSelf());
    // At level 1 the second crack must not show yet; at level 2 the first must have gone. One
    // crack stands for the level, they do not pile up.
    EXPECT_FALSE(crack(level == 1 ? 2 : 1)->ActiveSelf());
    // Longer than the 0.3 seconds of a plain hit, so the colour is back to normal.
    player.Wait(0.4f);
    EXPECT_FALSE(shield->IsAnimating());
    EXPECT_EQ(front->GetColor(), ParseValue<Color>("#80c0ff"));
  }
  shield->Hit(3);
  // The third hit runs longer: it still moves after 0.5 seconds, when a plain hit would be over,
  // and has ended by 0.9. It stays red instead of going back.
  player.Wait(0.5f);
  EXPECT_TRUE(shield->IsAnimating());
  player.Wait(0.4f);
  EXPECT_FALSE(shield->IsAnimating());
  EXPECT_EQ(front->GetColor(), ParseValue<Color>("red"));

  // The fade takes 0.3 seconds. After it the crack is hidden and the front has its full normal
  // colour again, not the clear one that it faded to, so the shield can be used once more.
  shield->FadeOut();
  player.Wait(0.5f);
  EXPECT_FALSE(shield->IsAnimating());
  EXPECT_FALSE(crack(3)->ActiveSelf());
  EXPECT_EQ(front->GetColor(), ParseValue<Color>("#80c0ff"));

  shield->Hit(3);
  // No wait follows: the break hides the shield and its crack at once, even while the hit before
  // it is still running.
  shield->CrashHit();
  EXPECT_FALSE(root->FindById("Shield")->ActiveSelf());
  EXPECT_FALSE(crack(3)->ActiveSelf());
}

TEST_F(BossSceneControlsTest, ATargetTimesItsRingAndLeavesAfterItsVerdict) {
  ShowXml(R"(<Object id="hit" component="DragonBattleCoreTargetCtrl" endWaitTime="0.5">
               <Object id="root"><Object id="cursor"><Sprite id="cursorBody" sprite="white"/></Object>
                 <Sprite id="cursorArrow" sprite="white"/><Sprite id="hitGlow" sprite="white" hidden="true"/>
                 <Sprite id="ringTap" sprite="white" hidden="true"><Add component="TweenAlpha" enabled="false"/>
                   <Add component="TweenScale" enabled="false"/></Sprite>
                 <Sprite id="lockOnCursor" sprite="white" hidden="true"/><Sprite id="missCursor" sprite="white" hidden="true"/>
                 <Label id="missReason" hidden="true"/><Label id="waitWord" hidden="true"/>
               </Object>
             </Object>)");
  const Ref<DragonBattleCoreTargetCtrl> target = Get<DragonBattleCoreTargetCtrl>("hit");
  // Of the 2 seconds given, the ring's alpha takes half and its scale the whole.
  target->StartTarget(2);
  EXPECT_EQ(Get<TweenAlpha>("ringTap")->duration, 1);
  EXPECT_EQ(Get<TweenScale>("ringTap")->duration, 2);

  // With both flags set the lock-on cursor shows and the target leaves. The practice test passes
  // both as false, which shows the miss and keeps the target.
  target->TrueTarget(true, true);
  EXPECT_TRUE(root->FindById("lockOnCursor")->ActiveSelf());
  EXPECT_FALSE(root->FindById("ringTap")->ActiveSelf());
  // endWaitTime is 0.5, so the root is still there at 0.4 seconds and hidden at 0.6.
  player.Wait(0.4f);
  EXPECT_TRUE(root->FindById("root")->ActiveSelf());
  player.Wait(0.2f);
  EXPECT_FALSE(root->FindById("root")->ActiveSelf());
  // Hiding the root is the first step; some time later the whole object is removed, and the search
  // finds nothing.
  player.Wait(3);
  EXPECT_EQ(root->FindById("hit"), nullptr);
}

TEST_F(BossSceneControlsTest, APracticeTargetShowsAMissAndStays) {
  ShowXml(R"(<Object id="hit" component="DragonBattleCoreTargetCtrl" endWaitTime="0.5">
               <Object id="root"><Object id="cursor"><Sprite id="cursorBody" sprite="white"/></Object>
                 <Sprite id="cursorArrow" sprite="white"/><Sprite id="hitGlow" sprite="white" hidden="true"/>
                 <Sprite id="ringTap" sprite="white" hidden="true"/>
                 <Sprite id="lockOnCursor" sprite="white" hidden="true"/><Sprite id="missCursor" sprite="white" hidden="true"/>
                 <Label id="missReason" hidden="true"/><Label id="waitWord" hidden="true"/>
               </Object>
             </Object>)");
  // A verdict needs no StartTarget before it, nor the tweens that this ring lacks.
  Get<DragonBattleCoreTargetCtrl>("hit")->TrueTarget(false, false);
  // Longer than the 3.6 seconds after which the target of the test before was gone.
  player.Wait(4);
  EXPECT_TRUE(root->FindById("missCursor")->ActiveSelf());
  EXPECT_FALSE(root->FindById("lockOnCursor")->ActiveSelf());
  EXPECT_TRUE(root->FindById("root")->ActiveSelf());
}

// Windows that open out of turn would store one target's verdict at another's place.
TEST_F(BossSceneControlsTest, TheScenesTargetsOpenInTurnAndHitInTheLastPartOfTheirWindow) {
  // Loads the game's own template, not the small setting above, so a change to its values is
  // checked here.
  const Ref<HomeBossSetting> setting = Template::Load("DragonBattle/Boss/HomeBossSetting").Get<HomeBossSetting>();
  const float window = setting->TARGET_EFFECT_MAX_TIME * setting->TARGET_EFFECT_DELEY_TIME_RATE;
  // The random shift may equal the window but not exceed it. With a window of 1 second, a target
  // shifted by the full second opens no later than the next one unshifted.
  EXPECT_LE(setting->TARGET_BET_RANDOM_RANGE_TIME, window);
  // Both bounds are strict: at 0 or 1 the window would no longer be divided into a part that hits
  // and one that does not.
  EXPECT_GT(setting->TARGET_TRUE_TIME_RATE, 0);
  EXPECT_LT(setting->TARGET_TRUE_TIME_RATE, 1);
}

}  // namespace
}  // namespace olvane
