#include "engine/scene/world.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/check_battle_effect.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

constexpr char BENCH[] = "Page/BattleEffectTestPage";
constexpr char BENCH_SCENE[] = "BattleEffectTest";

// The effects played alone, on the bench that developers use, through the battle's own sequence.
class BattleEffectJourney : public JourneyTest {
 protected:
  Ref<Check_BattleEffect> Bench() { return World::FindComponent<Check_BattleEffect>(); }
};

TEST_F(BattleEffectJourney, AThreeDimensionalComboPlaysEachPhaseAndGivesTheScreenBack) {
  OpenPage(BENCH, {}, BENCH_SCENE).Shot("battle_effect/bench");
  player.Tap("スキル").Wait(0.5f).Shot("battle_effect/3d_cutin", 0);
  player.WaitFor([] { return BattleEffectCtrl::SkillEffectWaiting(); });
  player.Wait(0.9f).Shot("battle_effect/3d_skill_anim", 0);
  player.WaitFor([] { return !BattleEffectCtrl::SkillEffectWaiting(); });
  player.Wait(0.3f).Shot("battle_effect/3d_hits", 0);
  player.Wait(1.2f).Shot("battle_effect/3d_damage", 0);
  player.Wait(1.6f).Shot("battle_effect/3d_labels", 0);
  player.WaitFor([&] { return !Bench()->Playing().IsRunning(); });
  player.DoesNotSee("DisplayBlock");
}

}  // namespace
}  // namespace olvane
