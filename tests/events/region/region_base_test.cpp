#include <gtest/gtest.h>

#include <functional>

#include "engine/controls/bar.h"
#include "events/region/guild_region_battle_map.h"
#include "model/region/guild_region_battle_region.h"
#include "model/region/region_scores.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using RegionBase = ScreenTest;

// A region that the map's answer gives no status of is held by no union's points: its strip says so, and its bars stand
// empty, as those of a region fought by nobody do; one with points shows their shares.
TEST_F(RegionBase, ARegionWithoutItsStatusShowsNoPoints) {
  LoadTable("guild_region_battle_unions", {{"id"}, {1}, {2}, {3}});
  const Ref<SceneObject> shown = Show("EventRegionBattle/EventRegionBattleBase2D");
  const Ref<RegionBattle::GuildRegionBattleRegionListItem2d> base =
      shown->GetInChildren<RegionBattle::GuildRegionBattleRegionListItem2d>();
  ASSERT_TRUE(base);
  const Rec<GuildRegionBattleRegion> region = GuildRegionBattleRegion::Make([](GuildRegionBattleRegion& made) {
    made.Id = 4;
    made.DisplayNumber = 4;
  });
  const Rec<RegionBattle::GuildRegionBattleRegionStatus> fought =
      RegionBattle::GuildRegionBattleRegionStatus::Make([](RegionBattle::GuildRegionBattleRegionStatus& made) {
        made.GuildRegionBattleRegionId = 4;
        made.UnionContestP = Data::Map({{"1", 400}, {"2", 350}, {"3", 900}});
      });
  const auto bars = [&] {
    std::vector<float> values;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
      if (object->Id() == "contestPBars") values.push_back(object->Get<Bar>()->Value());
      for (const Ref<SceneObject>& child : object->Children()) visit(child);
    };
    visit(shown);
    return values;
  };
  for (const Rec<RegionBattle::GuildRegionBattleRegionStatus>& status :
       {Rec<RegionBattle::GuildRegionBattleRegionStatus>(), fought}) {
    SCOPED_TRACE(status ? "fought" : "no status");
    base->Init(region, status, 1, false, false, false, false, {});
    EXPECT_EQ(shown->FindById("noContestPLabel")->ActiveSelf(), !status);
    const std::vector<float> values = bars();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[2], status ? 900.0f / 1650.0f : 0.0f, 0.001f);
    EXPECT_NEAR(values[0] + values[1] + values[2], status ? 1.0f : 0.0f, 0.001f);
  }
}

}  // namespace
}  // namespace olvane
