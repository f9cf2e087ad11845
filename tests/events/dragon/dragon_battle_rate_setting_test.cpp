/*
 * Checks the dice of the dragon battle: damage, power level, attack chance and the dragon's
 * attack. The rates come from a settings row that the fixture loads, and the draws from the shared
 * generator, seeded in the fixture so that each run repeats. Damage is checked by its range, by
 * its exact value for a known draw, and by a spread handed in. A tutorial replaces these rules
 * with its own, which the last test covers.
 */
#include "events/dragon/dragon_battle_rate_setting.h"

#include "base/random.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using namespace DragonBattle::DragonBattleRateSetting;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class DragonBattleDiceTest : public ScreenTest {
 protected:
  DragonBattleDiceTest() {
    Random::Seed(1);
    LoadTable("users", {{"id"}, {1}});
    LoadTable("dragon_battle_settings",
              {{"id", "orb_power_base", "orb_power_factor", "chain_damage_factor", "power_level_2_damage_factor",
                "miss_damage_factor", "attack_power_level_3_base_rate", "attack_chance_lot_A_base_rate",
                "attack_chance_lot_B_base_rate", "attack_chance_lot_B_tap_add_rate", "dragon_attack_blue_weight",
                "dragon_attack_red_weight", "dragon_attack_blue_continue_rate"},
               {1, 100, 0.5, 0.1, 1.5, 0.3, -1, -1, -1, 50, 3, 1, 70}});
  }

  // Runs the lot 5000 times; dividing the wins by 50 gives percent, so 50 wins are 1 percent.
  static double PercentOf(auto lot) {
    int wins = 0;
    for (int i = 0; i < 5000; ++i) wins += lot();
    return wins / 50.0;
  }
};

TEST_F(DragonBattleDiceTest, DamageStaysWithinFivePercentOfItsFactors) {
  for (int i = 0; i < 50; ++i) {
    // 1000 * 0.5 * 1.1 * 1.5 * 1.2 is 990. Five percent either way gives 940.5 and 1039.5, and the
    // fraction is dropped.
    EXPECT_THAT(DamageRate(3, TargetStateKind::True, PowerLevel::SECOND, 900, 1.1f), AllOf(Ge(940), Le(1039)));
    // 1000 * 0.5 * 0.3 is 150, so 142.5 to 157.5 before the fraction is dropped. A Null target
    // counts as missed, and a chain of 1 adds nothing.
    EXPECT_THAT(DamageRate(1, TargetStateKind::Null, PowerLevel::MISS, 900, 1), AllOf(Ge(142), Le(157)));
  }
}

// The damage multiplies in single precision, in its stated order, with the spread that the shared generator draws.
TEST_F(DragonBattleDiceTest, DamageMultipliesItsFactorsInSinglePrecisionInOrder) {
  struct Case {
    int chain;
    TargetStateKind target;
    PowerLevel level;
    float power;
    float bonus;
    float levelFactor;
    float targetFactor;
  };
  // The last two numbers are the factors expected for the level and the target. A chain of 0 is
  // not raised to 1: it gives 1 - 0.1 = 0.9.
  const Case cases[] = {
      {3, TargetStateKind::True, PowerLevel::SECOND, 900, 1.1f, 1.5f, 1},
      {3, TargetStateKind::False, PowerLevel::SECOND, 900, 1.1f, 1.5f, 0.3f},
      {1, TargetStateKind::Null, PowerLevel::MISS, 900, 1, 1, 0.3f},
      {0, TargetStateKind::True, PowerLevel::FIRST, 2345, 1.25f, 1, 1},
      {12, TargetStateKind::True, PowerLevel::SECOND, 17, 1.5f, 1.5f, 1},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random::Seed(seed);
      const float r = Random::Range(-0.05f, 0.05f);
      // Keep the order of the factors: floats round at each step, so another grouping can land on
      // the other side of a whole number and change the result.
      const float expected = (100 + c.power) * 1 * 0.5f * c.bonus * c.levelFactor * c.targetFactor *
                             (1 + static_cast<float>(c.chain - 1) * 0.1f) * (1 + r);
      // Seeded again so that DamageRate draws the same spread as r. This holds while the spread is
      // the first thing that it draws.
      Random::Seed(seed);
      EXPECT_EQ(DamageRate(c.chain, c.target, c.level, c.power, c.bonus), static_cast<int>(std::floor(expected)))
          << "chain " << c.chain << ", seed " << seed;
    }
  }
}

// The worked example: base 100 + power 900, factor 0.5, bonus 1.1, level two (1.5), chain 3 (1.2) and a drawn
// spread of 0.02 give 1009.8 on a true target and 302.94 on a missed one (0.3).
TEST_F(DragonBattleDiceTest, DamageGivesTheWorkedExampleForItsDrawnSpread) {
  EXPECT_EQ(DamageWithSpread(3, TargetStateKind::True, PowerLevel::SECOND, 900, 1.1f, 0.02f), 1009);
  EXPECT_EQ(DamageWithSpread(3, TargetStateKind::False, PowerLevel::SECOND, 900, 1.1f, 0.02f), 302);
  // Null takes the same factor as False.
  EXPECT_EQ(DamageWithSpread(3, TargetStateKind::Null, PowerLevel::SECOND, 900, 1.1f, 0.02f), 302);
}

TEST_F(DragonBattleDiceTest, TheLotsFollowTheirRates) {
  using enum ATTACK_DRAGON_LEVELl;
  // With 5000 throws a 1 percent lot strays by about 0.14, so 0.6 leaves ample room.
  EXPECT_NEAR(PercentOf([] { return PowerLevelUpLot(PowerLevel::FIRST, 1) == PowerLevel::SECOND; }), 1, 0.6);
  // The lot lifts FIRST; a level already at SECOND stays there.
  EXPECT_EQ(PercentOf([] { return PowerLevelUpLot(PowerLevel::SECOND, 1) != PowerLevel::SECOND; }), 0);
  EXPECT_EQ(PercentOf([] { return IsAttackChanceLot(1, 1, 0); }), 0);
  EXPECT_EQ(PercentOf([] { return IsAttackChanceLot(3, 1, 0); }), 100);
  // Blue weighs 3 and red 1, so blue comes in 3 of 4 draws. YELLOW has no weight in the row and is
  // not drawn.
  EXPECT_NEAR(PercentOf([] { return DragonAttackLot() == BLUE; }), 75, 3);
  EXPECT_EQ(PercentOf([] { return DragonAttackLot() == YELLOW; }), 0);
  EXPECT_TRUE(TrueDragonAttackLot(RED, 0));
}

TEST_F(DragonBattleDiceTest, ATutorialTakesAFixedCourse) {
  ShowXml(R"(<TutorialManager><DownloadProgress id="backgroundDownload"/></TutorialManager>)");
  TutorialManager::SetKind(TutorialKind::NewUser);
  // One fixed number without a spread, although the target is missed and the power and bonus are
  // high.
  EXPECT_EQ(DamageRate(5, TargetStateKind::False, PowerLevel::MAX, 900, 2), 105);
  TutorialManager::SetKind(TutorialKind::DragonBattle);
  // The settings row would give about 50 here, 100 * 0.5, so the range shows that the tutorial has
  // its own damage, 4000 give or take a fifth.
  EXPECT_THAT(DamageRate(1, TargetStateKind::True, PowerLevel::FIRST, 0, 1), AllOf(Ge(3200), Le(4800)));
  EXPECT_FALSE(TrueDragonAttackLot(ATTACK_DRAGON_LEVELl::RED, 1));
  // The first argument does not decide here: 0 wins and 5 loses, by the arguments after it.
  EXPECT_TRUE(IsAttackChanceLot(0, 1, 2));
  EXPECT_FALSE(IsAttackChanceLot(5, 2, 3));
  EXPECT_TRUE(TrueDragonAttackLot(ATTACK_DRAGON_LEVELl::BLUE, 3));
}

}  // namespace
}  // namespace olvane
