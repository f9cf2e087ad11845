/*
 * Shows single rows of the battle result, fills each through its controller's Init with records
 * made here, and checks which icons are active. Every case gets a row of its own, destroyed at the
 * end of the pass, so no state carries over.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using RaidResultRows = ScreenTest;

// The marks of a participant: the owner found the boss and, when the battle called for help, asked for it; the last
// strike counts only in a battle that called. The rescue mark steps aside for the last strike's.
TEST_F(RaidResultRows, AParticipantsMarksFollowTheOwnerTheCallAndTheLastStrike) {
  // The first three fields are the input, the last three the icons expected. A rescueType of 0
  // means no call; the others used here all count as one.
  const struct {
    bool isOwner, isLast;
    int rescueType;
    bool watcher, rescue, last;
  } cases[] = {
      {true, false, 0, true, false, false},  {true, false, 1, true, true, false},
      {true, true, 100, true, true, true},   {false, true, 1, false, false, true},
      {false, true, 0, false, false, false}, {false, false, 11, false, false, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.isOwner << one.isLast << " " << one.rescueType);
    const Ref<SceneObject> row = Show("EventRaid/Battle/RaidBattleResultSupportUserItem");
    // Read before Init, which may move the icon, so that the shift is measured from the layout's
    // own place.
    const float rescueX = row->FindById("rescueIcon")->LocalPosition().x;
    const auto member = Raid::MemberData::Make([](Raid::MemberData& made) { made.UserId = 7; });
    const auto battle = Raid::BattleData::Make([&](Raid::BattleData& made) {
      // The member is 7, so 8 and 9 stand for somebody else as owner and as last striker.
      made.UserId = one.isOwner ? 7 : 8;
      made.LastAttackUserId = one.isLast ? 7 : 9;
      made.RescueType = one.rescueType;
    });
    row->Get<RaidBattleResultSupportUserItemCtrl>()->Init(nullptr, *member, *battle, 4);
    EXPECT_EQ(row->FindById("watcherIcon")->ActiveSelf(), one.watcher);
    EXPECT_EQ(row->FindById("rescueIcon")->ActiveSelf(), one.rescue);
    EXPECT_EQ(row->FindById("lastAttackIcon")->ActiveSelf(), one.last);
    // Only the third case shows both icons, so only there must the rescue icon stand 140 further
    // left.
    EXPECT_EQ(row->FindById("rescueIcon")->LocalPosition().x, rescueX - (one.rescue && one.last ? 140 : 0));
    row->Destroy();
  }
}

TEST_F(RaidResultRows, ADroppedRewardGlowsByItsRarity) {
  for (const int rarity : {1, 2, 3, 4}) {
    SCOPED_TRACE(rarity);
    const Ref<SceneObject> icon = Show("EventRaid/Battle/RaidBattleResultRewardItem");
    const auto reward = Raid::DefeatReward::Make([&](Raid::DefeatReward& made) {
      made.Amount = 3;
      made.Rarity = rarity;
    });
    icon->Get<RaidBattleResultRewardItemCtrl>()->Init(*reward);
    // Each effect belongs to exactly one rarity, so a rarity of 1 leaves all three off.
    EXPECT_EQ(icon->FindById("effectR")->ActiveSelf(), rarity == 2);
    EXPECT_EQ(icon->FindById("effectSR")->ActiveSelf(), rarity == 3);
    EXPECT_EQ(icon->FindById("effectUR")->ActiveSelf(), rarity == 4);
    icon->Destroy();
  }
}

}  // namespace
}  // namespace olvane
