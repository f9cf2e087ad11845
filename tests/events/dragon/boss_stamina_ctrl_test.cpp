/*
 * Checks what the stamina badge and its countdown show for a stored stamina and the time since it
 * was last updated. Each check builds the display afresh against a fixed server time, reads both
 * texts and removes it again.
 */
#include "events/dragon/battle/boss_stamina_ctrl.h"

#include "engine/widgets/label.h"
#include "framework/badge_ctrl.h"
#include "framework/times.h"
#include "tests/support/screen_test.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class BossStaminaCtrlTest : public ScreenTest {
 protected:
  BossStaminaCtrlTest() {
    clock.Set(June(12, 12));
    Times::SetServerTime(June(12, 12));
    ShowXml(R"(<HomeQuestSetting BEAST_REPAIR_BP_SEC="600"/>)");
  }

  // The badge's number and the countdown, some seconds after the stored stamina was updated.
  std::pair<std::string, std::string> Shown(int stamina, int secondsAgo) {
    LoadTable("users",
              {{"id", "stamina", "last_update_stamina"}, {1, stamina, Cell(June(12, 12).AddSeconds(-secondsAgo))}});
    ShowXml(R"(<Object id="stamina" component="BossStaminaCtrl">
                 <Label id="timeLabel" text="before" hidden="true"/>
                 <Object id="badgeCtrl" component="BadgeCtrl"><Label id="NumLabel"/></Object>
               </Object>)");
    // Counted at the very moment that the stored time is measured from, not a frame later.
    Times::SetServerTime(June(12, 12));
    Get<BossStaminaCtrl>("stamina")->SetStamina();
    const Ref<SceneObject> badge = root->FindById("badgeCtrl");
    // A hidden badge keeps a label that could still be read, so it is reported by a word of its
    // own.
    const std::string number = badge->ActiveSelf() ? Get<Label>("NumLabel")->Text() : "hidden";
    const std::string text = Get<Label>("timeLabel")->Text();
    // Removed at once, so the next call finds its own objects under the same ids.
    root->FindById("stamina")->DestroyNow();
    return {number, text};
  }
};

TEST_F(BossStaminaCtrlTest, TheBadgeCountsRegainedPointsUpToThreeAndTheLabelTheTimeToTheNext) {
  using Shows = std::pair<std::string, std::string>;
  // A stored 4 is above the three that regaining reaches, and is left as it is.
  EXPECT_EQ(Shown(4, 5000), (Shows{"4", "before"}));
  // A point takes 600 seconds; 30 have passed, which leaves 570.
  EXPECT_EQ(Shown(1, 30), (Shows{"1", "回復まで9分30秒"}));
  EXPECT_EQ(Shown(0, 1250), (Shows{"2", "before"}));
  // At exactly 600 seconds the point is not counted yet: the badge stays hidden at 0 and the
  // countdown stands at its end.
  EXPECT_EQ(Shown(0, 600), (Shows{"hidden", "回復まで0分0秒"}));
  // 9000 seconds would bring 15 points, but the count stops at 3.
  EXPECT_EQ(Shown(2, 9000), (Shows{"3", "before"}));
}

}  // namespace
}  // namespace olvane
