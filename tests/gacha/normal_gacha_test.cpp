/*
 * Follows the choice of a gacha's show from the drawn units to the look on screen, then checks the
 * ring, the piece lookup and the swipe. The best unit, a promise and a tutorial flag give a table
 * of weighted effects, a roll picks one effect from it, and the effect sets the sword, background,
 * light and cut-ins. Tests that look up units must call `LoadUnits` first, since `Unit::Find`
 * reads from the tables it fills. The remaining tests use static functions on plain numbers.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/input/touches.h"
#include "gacha/presentation/find_visual_data.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/iunit.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using namespace FindVisualData;
using testing::ElementsAre;
using Visual = NormalGachaVisualData;

// Orbs 1 to 7 and dragons 20001 to 20004, as rarity and cost.
void LoadUnits() {
  // The first row names the columns. The costs lie close together, such as 15 and 16 or 18, 19 and
  // 20, so that units of one rarity fall into different bands.
  LoadTable(
      "cards",
      {{"id", "rarity", "cost"}, {1, 2, 5}, {2, 3, 16}, {3, 3, 15}, {4, 4, 19}, {5, 4, 20}, {6, 5, 25}, {7, 4, 18}});
  LoadTable("beasts", {{"id", "rarity", "cost"}, {20001, 4, 20}, {20002, 4, 18}, {20003, 5, 22}, {20004, 4, 19}});
}

// The sum of the weights, which is also the number of different rolls that the table can answer.
int Total(const WeightTable& table) {
  return std::accumulate(table.begin(), table.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
}

TEST(GachaVisualChoice, TheBestUnitAndThePromiseChooseTheTable) {
  LoadUnits();
  struct Row {
    std::int64_t unit;
    bool promise;
    EffectType first;
    int total;
  };
  // The totals tell tables apart that begin with the same effect: orb 3 has 1 with the promise and
  // 3 without it, while orb 2, one cost higher, has 100 both ways.
  const Row rows[] = {
      {1, false, EffectType::Normal_R, 1},
      {2, true, EffectType::Normal_SR, 100},
      {3, true, EffectType::Normal_SR, 1},
      {2, false, EffectType::Normal_SR, 100},
      {3, false, EffectType::Normal_SR, 3},
      {4, true, EffectType::Normal_UR, 100},
      {5, true, EffectType::Normal_UR, 100},
      {20001, true, EffectType::Normal_UR, 10000},
      {20001, false, EffectType::Normal_UR, 10000},
      {20002, false, EffectType::Normal_UR, 100},
      {6, false, EffectType::Normal_N, 1},
      {20003, true, EffectType::Normal_N, 1},
      // Each band of cost of the ultra rares, orb and dragon, with and without the promise.
      {5, false, EffectType::Normal_UR, 100},
      {4, false, EffectType::Normal_UR, 100},
      {7, true, EffectType::Normal_UR, 100},
      {7, false, EffectType::Normal_UR, 100},
      {20004, true, EffectType::Normal_UR, 100},
      {20004, false, EffectType::Normal_UR, 100},
      {20002, true, EffectType::Normal_UR, 100},
  };
  for (const Row& row : rows) {
    const WeightTable table = getEffectTypes(*Unit::Find(row.unit), row.promise, false);
    EXPECT_EQ(table.front().first, row.first) << row.unit << " " << row.promise;
    EXPECT_EQ(Total(table), row.total) << row.unit << " " << row.promise;
  }
  // The tutorial flag overrides both the unit and the promise, leaving a single entry.
  EXPECT_THAT(getEffectTypes(*Unit::Find(6), true, true), ElementsAre(std::pair(EffectType::Tutorial, 1)));
  // A UR orb of cost 19 with a promise: the Arena cut-in weighs most.
  EXPECT_EQ(getEffectTypes(*Unit::Find(4), true, false).back(), std::pair(EffectType::Arena_FromSR_ToUR, 72));
}

TEST(GachaVisualChoice, TheDrawWalksTheTableInOrder) {
  // Weights of 5, 75 and 20 give rolls 0 to 4 to the first effect, 5 to 79 to the second and 80 to
  // 99 to the third.
  const WeightTable table{
      {EffectType::Normal_SR, 5}, {EffectType::Normal_SR_DOZUZU, 75}, {EffectType::Dozuzu_FromR_ToSR, 20}};
  EXPECT_EQ(Pick(table, 0), EffectType::Normal_SR);
  EXPECT_EQ(Pick(table, 4), EffectType::Normal_SR);
  EXPECT_EQ(Pick(table, 5), EffectType::Normal_SR_DOZUZU);
  EXPECT_EQ(Pick(table, 99), EffectType::Dozuzu_FromR_ToSR);
}

TEST(GachaVisualChoice, TheRarestCostliestDragonDecides) {
  LoadUnits();
  // Orb 5 and dragon 20001 match in rarity and cost, so the dragon wins, and of its two copies the
  // earlier one.
  EXPECT_EQ(HighestIndex({Unit::Find(1), Unit::Find(5), Unit::Find(20001), Unit::Find(20001)}), 2);
  EXPECT_EQ(HighestIndex({Unit::Find(4), Unit::Find(2), Unit::Find(4)}), 0);
  // Rarity comes before the rest: orb 6 has rarity 5.
  EXPECT_EQ(HighestIndex({Unit::Find(1), Unit::Find(6)}), 1);
}

TEST(GachaVisualChoice, EachEffectSetsItsLook) {
  LoadUnits();
  const RecList<IUnit> units{Unit::Find(1), Unit::Find(5), Unit::Find(2)};
  // The chosen unit is orb 5, yet the sword turns into the dragon's: the look follows the effect,
  // not the unit.
  const Visual cutin = getVisualData(EffectType::Maoh_FromSR_ToUR_DRAGON_Fire, units, 1);
  EXPECT_EQ(cutin.swordRank, Visual::SWORD_RANK::SR);
  EXPECT_EQ(cutin.bgRank, Visual::BG_RANK::Night);
  EXPECT_EQ(cutin.lightRank, Visual::LIGHT_RANK::UR);
  EXPECT_EQ(cutin.swordEvolutionCutinType, Visual::SWORD_EVOLUTION_CUTIN_TYPE::Maoh);
  EXPECT_EQ(cutin.swordEvolutionAfterSwordRank, Visual::SWORD_RANK::UR_DRAGON);
  EXPECT_EQ(cutin.swordEvolutionAfterEffectRank, Visual::EFFECT_RANK::Fire);
  // The fire belongs to the sword after its evolution, so nothing burns at the start;
  // `Normal_UR_Fire`, which has no evolution in its name, has it from the start.
  EXPECT_EQ(cutin.startEffectRank, Visual::EFFECT_RANK::None);

  const Visual arena = getVisualData(EffectType::Arena_FromN_ToUR, units, 1);
  EXPECT_EQ(arena.swordRank, Visual::SWORD_RANK::N);
  EXPECT_EQ(arena.bgRank, Visual::BG_RANK::DayTime);
  EXPECT_EQ(arena.swordEvolutionAfterSwordRank, Visual::SWORD_RANK::UR);
  EXPECT_EQ(arena.swordEvolutionAfterEffectRank, Visual::EFFECT_RANK::None);

  EXPECT_THAT(getVisualData(EffectType::Dozuzu_FromSR_ToUR, units, 1).fairyCutins, ElementsAre(false, true, false));
  EXPECT_THAT(getVisualData(EffectType::Tutorial, units, 1).fairyCutins, ElementsAre(true, false, false));
  const Visual pole = getVisualData(EffectType::LightPole_FromR_ToSR, units, 1);
  EXPECT_EQ(pole.swordRank, Visual::SWORD_RANK::R);
  EXPECT_EQ(pole.lightRank, Visual::LIGHT_RANK::SR);
  EXPECT_EQ(getVisualData(EffectType::Normal_UR_Fire, units, 1).startEffectRank, Visual::EFFECT_RANK::Fire);
}

TEST(NormalGachaMain, TheRingTurnsByWholeOrTenthDegrees) {
  EXPECT_FLOAT_EQ(NormalGachaMain::RingStep(10), 36);
  // 360 / 11 is 32.727..., cut to tenths.
  EXPECT_FLOAT_EQ(NormalGachaMain::RingStep(11), 32.7f);
  EXPECT_FLOAT_EQ(NormalGachaMain::RingStep(7), 51.4f);
  // Two units do not follow the step of 180, which would put them at -180 and 0; they stand at
  // opposite sides instead.
  EXPECT_THAT(NormalGachaMain::RingAngles(2), ElementsAre(-90, -270));
  const std::vector<float> ten = NormalGachaMain::RingAngles(10);
  EXPECT_FLOAT_EQ(ten[0], -36);
  EXPECT_FLOAT_EQ(ten[8], -324);
  // The last of the ten comes to a full turn and is given as 0, not -360.
  EXPECT_FLOAT_EQ(ten[9], 0);
}

// A drawn LG unit has no orb, egg, badge or frame of its own: it takes the last one, the UR's.
TEST(NormalGachaMain, AnLegendUnitUsesTheUltraRarePieces) {
  EXPECT_EQ(NormalGachaMain::PieceIndex(5 - 1, 4), 3);
  EXPECT_EQ(NormalGachaMain::PieceIndex(5 - 2, 3), 2);
  EXPECT_EQ(NormalGachaMain::PieceIndex(5 - 1, 5), 4);
  // An index below zero is raised to the first piece, just as one past the end is lowered to the
  // last.
  EXPECT_EQ(NormalGachaMain::PieceIndex(1 - 1 - 1, 4), 0);
  EXPECT_EQ(NormalGachaMain::PieceIndex(2, 4), 2);
}

TEST(NormalGachaGesture, OnlyALongUpwardSwipeDrawsTheSword) {
  const float threshold = NormalGachaGesture::SwipeSqrMagnitude(1280);
  // The threshold is a squared length, and the length grows with the given size: 150 for 1280 and
  // 225 for 1920 are the same share.
  EXPECT_FLOAT_EQ(threshold, 150 * 150);
  EXPECT_FLOAT_EQ(NormalGachaGesture::SwipeSqrMagnitude(1920), 225 * 225);
  const auto up = [](float length, float degrees) {
    const float radians = glm::radians(degrees);
    // Angles run from the right towards rising y, so 90 degrees is straight up.
    return Swipe{{100, 100}, {100 + length * std::cos(radians), 100 + length * std::sin(radians)}};
  };
  EXPECT_TRUE(NormalGachaGesture::IsSwordSwipe(up(151, 90), threshold));
  // A swipe of exactly the threshold's length is still too short.
  EXPECT_FALSE(NormalGachaGesture::IsSwordSwipe(up(150, 90), threshold));
  // This swipe and the next are 22.6 degrees off straight up and fail; 67.6 is 22.4 off and
  // passes.
  EXPECT_FALSE(NormalGachaGesture::IsSwordSwipe(up(300, 67.4f), threshold));
  EXPECT_FALSE(NormalGachaGesture::IsSwordSwipe(up(300, 112.6f), threshold));
  EXPECT_TRUE(NormalGachaGesture::IsSwordSwipe(up(300, 67.6f), threshold));
  // Straight down fails however long it is.
  EXPECT_FALSE(NormalGachaGesture::IsSwordSwipe(up(300, 270), threshold));
}

}  // namespace
}  // namespace olvane
