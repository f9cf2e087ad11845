#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "base/rec.h"
#include "engine/scene/routine.h"

namespace olvane {

struct IUnit;

// How a normal draw looks: the sword that stands at first, day or night, the circle, the light pillar, fire, the cut-in
// that evolves the sword, and which orbs the fairy raises. The server has decided the units; this is only the show.
struct NormalGachaVisualData {
  NESTED_ENUM(SWORD_RANK, N = 0, R = 1, SR = 2, SR_DOZUZU = 3, UR = 4, UR_DRAGON = 5);
  NESTED_ENUM(BG_RANK, DayTime = 0, Night = 1);
  NESTED_ENUM(CIRCLE_RANK, NorR = 0, SR = 1, UR = 2);
  NESTED_ENUM(LIGHT_RANK, NorR = 0, SR = 1, UR = 2);
  NESTED_ENUM(EFFECT_RANK, None = 0, Fire = 1);
  NESTED_ENUM(SWORD_EVOLUTION_CUTIN_TYPE, None = 0, Maoh = 1, Arena = 2);

  SWORD_RANK swordRank = SWORD_RANK::N;
  BG_RANK bgRank = BG_RANK::DayTime;
  CIRCLE_RANK circleRank = CIRCLE_RANK::NorR;
  LIGHT_RANK lightRank = LIGHT_RANK::NorR;
  EFFECT_RANK startEffectRank = EFFECT_RANK::None;
  SWORD_EVOLUTION_CUTIN_TYPE swordEvolutionCutinType = SWORD_EVOLUTION_CUTIN_TYPE::None;
  SWORD_RANK swordEvolutionAfterSwordRank = SWORD_RANK::N;
  EFFECT_RANK swordEvolutionAfterEffectRank = EFFECT_RANK::None;
  // One for each unit, in the order of the show: the fairy's cut-in plays when its orb opens.
  std::vector<bool> fairyCutins;
};

// Chooses the look of a normal draw by a weighted draw among the effects that suit its best unit. Keeps no state.
namespace FindVisualData {

// A reversal effect shows a lower rarity first and a higher one later.
NAMED_ENUM(EffectType, Normal_N = 0, Normal_R, Normal_SR, Normal_SR_DOZUZU, Normal_UR, Normal_UR_Fire, Normal_UR_DRAGON,
           Normal_UR_DRAGON_Fire, Dozuzu_FromR_ToSR, Dozuzu_FromSR_ToUR, LightPole_FromR_ToSR, LightPole_FromSR_ToUR,
           Maoh_FromN_ToUR, Maoh_FromN_ToUR_Fire, Maoh_FromN_ToUR_DRAGON, Maoh_FromN_ToUR_DRAGON_Fire, Arena_FromN_ToUR,
           Arena_FromN_ToUR_Fire, Arena_FromN_ToUR_DRAGON, Arena_FromN_ToUR_DRAGON_Fire, Maoh_FromR_ToUR,
           Maoh_FromR_ToUR_Fire, Maoh_FromR_ToUR_DRAGON, Maoh_FromR_ToUR_DRAGON_Fire, Arena_FromR_ToUR,
           Arena_FromR_ToUR_Fire, Arena_FromR_ToUR_DRAGON, Arena_FromR_ToUR_DRAGON_Fire, Maoh_FromSR_ToUR,
           Maoh_FromSR_ToUR_Fire, Maoh_FromSR_ToUR_DRAGON, Maoh_FromSR_ToUR_DRAGON_Fire, Arena_FromSR_ToUR,
           Arena_FromSR_ToUR_Fire, Arena_FromSR_ToUR_DRAGON, Arena_FromSR_ToUR_DRAGON_Fire, Tutorial);

// In the order of the draw.
using WeightTable = std::vector<std::pair<EffectType, int>>;

// What the development picker shows for the effect.
std::string Label(EffectType type);

// `isPromissSR`: the gacha promises SR or better. The unit list must not be empty.
Coroutine<NormalGachaVisualData> GetNormalGachaVisualData(Host host, RecList<IUnit> unitList, bool isPromissSR,
                                                          bool isTutorial);
// The unit that decides the look: the rarest, then the costliest, a dragon before an orb, the first of equals.
int HighestIndex(const RecList<IUnit>& unitList);
WeightTable getEffectTypes(const IUnit& target, bool isPromissSR, bool isTutorial);
// `roll` from 0 up to the table's total.
EffectType Pick(const WeightTable& table, int roll);
NormalGachaVisualData getVisualData(EffectType effectType, const RecList<IUnit>& unitList, int highestIndex);
// None when the picker closes without a choice.
Coroutine<std::optional<EffectType>> GetDebugVisualData(Host host, std::vector<EffectType> effectTypes);

}  // namespace FindVisualData
}  // namespace olvane
