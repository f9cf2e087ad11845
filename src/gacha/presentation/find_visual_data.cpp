/*
 * Chooses how the normal presentation of a draw looks. The best unit drawn selects a weighted
 * table of effect types, a random roll takes one type from that table, and the type is then
 * spelled out as sword, background, circle, light and cut-in values. `GetNormalGachaVisualData`
 * runs these steps in that order and, when the effect debug switch is on, lets a picker replace
 * the rolled type. The index of the best unit is worked out once and serves both the table and the
 * fairy cut-in of a promotion, so both concern the same unit.
 */
#include "gacha/presentation/find_visual_data.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/random.h"
#include "gacha/gacha_page.h"
#include "model/units/iunit.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"

namespace olvane::FindVisualData {
namespace {

using enum EffectType;
using Visual = NormalGachaVisualData;

// An SR below this cost never gets a table with `Normal_SR_DOZUZU` in it.
constexpr int SR_COST_LIMIT = 16;
// A UR of cost 20 or more is in the high band, the only one whose tables hold fire types. Cost 19
// is the middle band, and 18 or less the low one.
constexpr int UR_COST_LIMIT = 20;
constexpr int UR_COST_MIDDLE = 19;

// Indexed by the numeric value of `EffectType`, so the entries must stand in the order of the
// enumerators.
constexpr std::array LABELS{
    "逆転演出無し(N剣)",
    "逆転演出無し(R剣)",
    "逆転演出無し(SR剣)",
    "逆転演出無し(リミナSR剣)",
    "逆転演出無し(UR剣)",
    "逆転演出無し(UR剣＆炎)",
    "逆転演出無し(ドラゴンUR剣)",
    "逆転演出無し(ドラゴンUR剣＆炎)",
    "リミナ逆転演出(RからSR出現)",
    "リミナ逆転演出(SRからUR出現)",
    "光柱逆転演出(RからSR出現)",
    "光柱逆転演出(SRからUR出現)",
    "まおうさま逆転演出(N剣からUR剣)",
    "まおうさま逆転演出(N剣からUR剣＆炎)",
    "まおうさま逆転演出(N剣からドラゴンUR剣)",
    "まおうさま逆転演出(N剣からドラゴンUR剣＆炎)",
    "アリーナさん逆転演出(N剣からUR剣)",
    "アリーナさん逆転演出(N剣からUR剣＆炎)",
    "アリーナさん逆転演出(N剣からドラゴンUR剣)",
    "アリーナさん逆転演出(N剣からドラゴンUR剣＆炎)",
    "まおうさま逆転演出(R剣からUR剣)",
    "まおうさま逆転演出(R剣からUR剣＆炎)",
    "まおうさま逆転演出(R剣からドラゴンUR剣)",
    "まおうさま逆転演出(R剣からドラゴンUR剣＆炎)",
    "アリーナさん逆転演出(R剣からUR剣)",
    "アリーナさん逆転演出(R剣からUR剣＆炎)",
    "アリーナさん逆転演出(R剣からドラゴンUR剣)",
    "アリーナさん逆転演出(R剣からドラゴンUR剣＆炎)",
    "まおうさま逆転演出(SR剣からUR剣)",
    "まおうさま逆転演出(SR剣からUR剣＆炎)",
    "まおうさま逆転演出(SR剣からドラゴンUR剣)",
    "まおうさま逆転演出(SR剣からドラゴンUR剣＆炎)",
    "アリーナさん逆転演出(SR剣からUR剣)",
    "アリーナさん逆転演出(SR剣からUR剣＆炎)",
    "アリーナさん逆転演出(SR剣からドラゴンUR剣)",
    "アリーナさん逆転演出(SR剣からドラゴンUR剣＆炎)",
    "チュートリアル",
};
// Stops the build when a label is added or dropped without its enumerator, as long as `Tutorial`
// stays the last one. Two labels in the wrong order would still pass.
static_assert(LABELS.size() == static_cast<std::size_t>(Tutorial) + 1);

// The tables of the UR rows, by promise, cost band and kind.
const WeightTable& UltraRareTable(bool isPromissSR, int cost, bool isBeast) {
  // The tables are built on the first call and live until the program ends, so the reference
  // returned stays valid. Weights count relative to the sum of their own table: these add up to
  // 100, so `Arena_FromSR_ToUR_Fire` with 40 has a share of 40%.
  static const WeightTable promisedHighOrb{
      {Normal_UR, 5},        {Normal_UR_Fire, 15},        {Dozuzu_FromSR_ToUR, 5}, {LightPole_FromSR_ToUR, 5},
      {Maoh_FromSR_ToUR, 5}, {Maoh_FromSR_ToUR_Fire, 15}, {Arena_FromSR_ToUR, 10}, {Arena_FromSR_ToUR_Fire, 40}};
  // These weights add up to 10000, which leaves room for rare rows: a weight of 1 is one draw in
  // 10000, while the 3000 of `Arena_FromN_ToUR_DRAGON_Fire` is 30%.
  static const WeightTable promisedHighBeast{{Normal_UR, 1},
                                             {Normal_UR_Fire, 200},
                                             {Normal_UR_DRAGON, 100},
                                             {Normal_UR_DRAGON_Fire, 1300},
                                             {Dozuzu_FromSR_ToUR, 1},
                                             {LightPole_FromSR_ToUR, 1},
                                             {Arena_FromN_ToUR, 100},
                                             {Arena_FromN_ToUR_Fire, 200},
                                             {Arena_FromN_ToUR_DRAGON, 500},
                                             {Arena_FromN_ToUR_DRAGON_Fire, 3000},
                                             {Maoh_FromSR_ToUR, 100},
                                             {Maoh_FromSR_ToUR_Fire, 100},
                                             {Maoh_FromSR_ToUR_DRAGON, 200},
                                             {Maoh_FromSR_ToUR_DRAGON_Fire, 800},
                                             {Arena_FromSR_ToUR, 200},
                                             {Arena_FromSR_ToUR_Fire, 200},
                                             {Arena_FromSR_ToUR_DRAGON, 500},
                                             {Arena_FromSR_ToUR_DRAGON_Fire, 2497}};
  static const WeightTable promisedMiddleOrb{{Normal_UR, 7},
                                             {Dozuzu_FromSR_ToUR, 7},
                                             {LightPole_FromSR_ToUR, 7},
                                             {Maoh_FromSR_ToUR, 7},
                                             {Arena_FromSR_ToUR, 72}};
  static const WeightTable promisedMiddleBeast{
      {Normal_UR, 2},        {Normal_UR_DRAGON, 7},   {Dozuzu_FromSR_ToUR, 2},       {LightPole_FromSR_ToUR, 2},
      {Maoh_FromSR_ToUR, 2}, {Arena_FromSR_ToUR, 21}, {Maoh_FromSR_ToUR_DRAGON, 15}, {Arena_FromSR_ToUR_DRAGON, 49}};
  // The low-band tables, promised or open, hold no Arena type, so that cut-in is rolled only for a
  // UR of cost 19 or more.
  static const WeightTable promisedLowOrb{
      {Normal_UR, 55}, {Dozuzu_FromSR_ToUR, 15}, {LightPole_FromSR_ToUR, 15}, {Maoh_FromSR_ToUR, 15}};
  static const WeightTable promisedLowBeast{{Normal_UR, 6},          {Normal_UR_DRAGON, 70},
                                            {Dozuzu_FromSR_ToUR, 6}, {LightPole_FromSR_ToUR, 6},
                                            {Maoh_FromSR_ToUR, 6},   {Maoh_FromSR_ToUR_DRAGON, 6}};
  // Each open table also has rows that start from the N sword and from the R sword. The orb
  // tables, open or promised, hold no dragon type; those are kept for beasts.
  static const WeightTable openHighOrb{
      {Normal_UR, 2},        {Normal_UR_Fire, 14},       {Dozuzu_FromSR_ToUR, 2}, {LightPole_FromSR_ToUR, 2},
      {Maoh_FromN_ToUR, 2},  {Maoh_FromN_ToUR_Fire, 6},  {Arena_FromN_ToUR, 4},   {Arena_FromN_ToUR_Fire, 16},
      {Maoh_FromR_ToUR, 2},  {Maoh_FromR_ToUR_Fire, 6},  {Arena_FromR_ToUR, 2},   {Arena_FromR_ToUR_Fire, 15},
      {Maoh_FromSR_ToUR, 2}, {Maoh_FromSR_ToUR_Fire, 6}, {Arena_FromSR_ToUR, 4},  {Arena_FromSR_ToUR_Fire, 15}};
  // Adds up to 10000 as well. Changing one weight alone moves the sum, and with it the share of
  // the other rows.
  static const WeightTable openHighBeast{{Normal_UR, 1},
                                         {Normal_UR_Fire, 200},
                                         {Normal_UR_DRAGON, 100},
                                         {Normal_UR_DRAGON_Fire, 243},
                                         {Dozuzu_FromSR_ToUR, 1},
                                         {LightPole_FromSR_ToUR, 1},
                                         {Maoh_FromN_ToUR, 1},
                                         {Maoh_FromN_ToUR_Fire, 3},
                                         {Maoh_FromN_ToUR_DRAGON, 300},
                                         {Maoh_FromN_ToUR_DRAGON_Fire, 750},
                                         {Arena_FromN_ToUR, 100},
                                         {Arena_FromN_ToUR_Fire, 200},
                                         {Arena_FromN_ToUR_DRAGON, 400},
                                         {Arena_FromN_ToUR_DRAGON_Fire, 1800},
                                         {Maoh_FromR_ToUR, 100},
                                         {Maoh_FromR_ToUR_Fire, 100},
                                         {Maoh_FromR_ToUR_DRAGON, 100},
                                         {Maoh_FromR_ToUR_DRAGON_Fire, 500},
                                         {Arena_FromR_ToUR, 200},
                                         {Arena_FromR_ToUR_Fire, 200},
                                         {Arena_FromR_ToUR_DRAGON, 300},
                                         {Arena_FromR_ToUR_DRAGON_Fire, 1350},
                                         {Maoh_FromSR_ToUR, 100},
                                         {Maoh_FromSR_ToUR_Fire, 100},
                                         {Maoh_FromSR_ToUR_DRAGON, 200},
                                         {Maoh_FromSR_ToUR_DRAGON_Fire, 500},
                                         {Arena_FromSR_ToUR, 200},
                                         {Arena_FromSR_ToUR_Fire, 200},
                                         {Arena_FromSR_ToUR_DRAGON, 400},
                                         {Arena_FromSR_ToUR_DRAGON_Fire, 1350}};
  static const WeightTable openMiddleOrb{{Normal_UR, 4},         {Dozuzu_FromSR_ToUR, 4}, {LightPole_FromSR_ToUR, 4},
                                         {Maoh_FromN_ToUR, 4},   {Arena_FromN_ToUR, 50},  {Maoh_FromR_ToUR, 4},
                                         {Arena_FromR_ToUR, 22}, {Maoh_FromSR_ToUR, 4},   {Arena_FromSR_ToUR, 4}};
  static const WeightTable openMiddleBeast{
      {Normal_UR, 2},        {Normal_UR_DRAGON, 2},        {Dozuzu_FromSR_ToUR, 2}, {LightPole_FromSR_ToUR, 2},
      {Maoh_FromN_ToUR, 2},  {Maoh_FromN_ToUR_DRAGON, 15}, {Arena_FromN_ToUR, 2},   {Arena_FromN_ToUR_DRAGON, 35},
      {Maoh_FromR_ToUR, 2},  {Maoh_FromR_ToUR_DRAGON, 2},  {Arena_FromR_ToUR, 7},   {Arena_FromR_ToUR_DRAGON, 8},
      {Maoh_FromSR_ToUR, 2}, {Maoh_FromSR_ToUR_DRAGON, 2}, {Arena_FromSR_ToUR, 7},  {Arena_FromSR_ToUR_DRAGON, 8}};
  static const WeightTable openLowOrb{{Normal_UR, 19},      {Dozuzu_FromSR_ToUR, 19}, {LightPole_FromSR_ToUR, 19},
                                      {Maoh_FromN_ToUR, 5}, {Maoh_FromR_ToUR, 19},    {Maoh_FromSR_ToUR, 19}};
  static const WeightTable openLowBeast{
      {Normal_UR, 3},        {Normal_UR_DRAGON, 65},      {Dozuzu_FromSR_ToUR, 3}, {LightPole_FromSR_ToUR, 3},
      {Maoh_FromN_ToUR, 11}, {Maoh_FromN_ToUR_DRAGON, 3}, {Maoh_FromR_ToUR, 3},    {Maoh_FromR_ToUR_DRAGON, 3},
      {Maoh_FromSR_ToUR, 3}, {Maoh_FromSR_ToUR_DRAGON, 3}};

  // The higher limit is tested first, since a cost of 20 also passes the test for 19.
  const int band = cost >= UR_COST_LIMIT ? 0 : cost >= UR_COST_MIDDLE ? 1 : 2;
  // The order must match the index below: high, middle, low, and in each band the orb before the
  // beast. A beast of cost 19 has band 1 and so index 1 * 2 + 1 = 3, the middle beast table.
  const std::array<const WeightTable*, 6> promised{&promisedHighOrb,     &promisedHighBeast, &promisedMiddleOrb,
                                                   &promisedMiddleBeast, &promisedLowOrb,    &promisedLowBeast};
  const std::array<const WeightTable*, 6> open{&openHighOrb,     &openHighBeast, &openMiddleOrb,
                                               &openMiddleBeast, &openLowOrb,    &openLowBeast};
  return *(isPromissSR ? promised : open)[band * 2 + (isBeast ? 1 : 0)];
}

// What the presentation opens with, before any promotion. The light is left out because types that
// share a start can differ in it.
struct Start {
  Visual::SWORD_RANK sword;
  Visual::BG_RANK bg;
  Visual::CIRCLE_RANK circle;
};

// The starts from N and R differ only in the sword; the one from SR also turns the background to
// night and changes the circle.
constexpr Start FROM_N{Visual::SWORD_RANK::N, Visual::BG_RANK::DayTime, Visual::CIRCLE_RANK::NorR};
constexpr Start FROM_R{Visual::SWORD_RANK::R, Visual::BG_RANK::DayTime, Visual::CIRCLE_RANK::NorR};
constexpr Start FROM_SR{Visual::SWORD_RANK::SR, Visual::BG_RANK::Night, Visual::CIRCLE_RANK::SR};

void SetStart(Visual& visual, const Start& start, Visual::LIGHT_RANK light) {
  visual.swordRank = start.sword;
  visual.bgRank = start.bg;
  visual.circleRank = start.circle;
  visual.lightRank = light;
}

// The cut-in types come in blocks of four: plain, fire, dragon, dragon with fire.
void SetCutin(Visual& visual, EffectType type, EffectType first, const Start& start,
              Visual::SWORD_EVOLUTION_CUTIN_TYPE cutin) {
  // The offset in the block carries two facts: 2 and 3 are the dragon types, and odd offsets have
  // fire. `Arena_FromR_ToUR_DRAGON` has offset 2, so it opens with the R sword and ends with the
  // dragon sword without fire.
  const int variant = static_cast<int>(type) - static_cast<int>(first);
  // The light is that of a UR from the beginning, even where the sword starts as N.
  SetStart(visual, start, Visual::LIGHT_RANK::UR);
  visual.swordEvolutionCutinType = cutin;
  visual.swordEvolutionAfterSwordRank = variant >= 2 ? Visual::SWORD_RANK::UR_DRAGON : Visual::SWORD_RANK::UR;
  visual.swordEvolutionAfterEffectRank = variant % 2 == 1 ? Visual::EFFECT_RANK::Fire : Visual::EFFECT_RANK::None;
}

// Relies on the four types of a block having consecutive values that start at `first`: with
// `first` at 16, the values 16 to 19 match and 20 does not.
bool IsIn(EffectType type, EffectType first) {
  return type >= first && static_cast<int>(type) < static_cast<int>(first) + 4;
}

}  // namespace

// `at` throws on a value outside the array instead of reading past its end.
std::string Label(EffectType type) { return LABELS.at(static_cast<std::size_t>(type)); }

// Starts with the first unit as the best and replaces it only by a strictly higher one, so among
// equals the earliest stays. An empty list also gives 0, which is then no valid index.
int HighestIndex(const RecList<IUnit>& unitList) {
  int best = 0;
  for (int i = 1; i < std::ssize(unitList); ++i) {
    const IUnit& unit = *unitList[i];
    const IUnit& champion = *unitList[best];
    // Tuples compare from left to right: rarity decides first, then cost, and being a beast only
    // breaks a tie of both. At equal rarity, an orb of cost 20 beats a beast of cost 19.
    const auto rank = [](const IUnit& u) { return std::tuple(u.Rarity, u.Cost, u.IsBeast()); };
    if (rank(unit) > rank(champion)) best = i;
  }
  return best;
}

// The tutorial goes before any look at the unit, so its type is certain whatever was drawn. The
// promise of an SR changes the table only for SR and UR units.
WeightTable getEffectTypes(const IUnit& target, bool isPromissSR, bool isTutorial) {
  if (isTutorial) return {{Tutorial, 1}};
  if (target.IsRare()) return {{Normal_R, 1}};
  if (target.IsSuperRare()) {
    if (isPromissSR) {
      // With an SR promised, no row starts from the R sword: the choice is only between the two SR
      // swords, 25 to 75.
      if (target.Cost >= SR_COST_LIMIT) return {{Normal_SR, 25}, {Normal_SR_DOZUZU, 75}};
      return {{Normal_SR, 1}};
    }
    if (target.Cost >= SR_COST_LIMIT) {
      // Without the promise, a promotion from R joins in, here with 15 + 5 of 100.
      return {{Normal_SR, 5}, {Normal_SR_DOZUZU, 75}, {Dozuzu_FromR_ToSR, 15}, {LightPole_FromR_ToSR, 5}};
    }
    // Equal weights, so each type has one chance in three.
    return {{Normal_SR, 1}, {Dozuzu_FromR_ToSR, 1}, {LightPole_FromR_ToSR, 1}};
  }
  if (target.IsUltraRare()) return UltraRareTable(isPromissSR, target.Cost, target.IsBeast());
  // A unit that is none of the rarities tested above is shown as N.
  return {{Normal_N, 1}};
}

// Walks the table, taking each weight off the roll until it falls below zero. With the weights 5,
// 75, 15, 5 a roll of 82 becomes 77, then 2, then -13, which picks the third row. Rolls are meant
// to run from 0 to the sum less one.
EffectType Pick(const WeightTable& table, int roll) {
  for (const auto& [type, weight] : table) {
    roll -= weight;
    if (roll < 0) return type;
  }
  // Reached when the roll is not below the sum of the weights. The table must have at least one
  // row.
  return table.front().first;
}

// Turns a type into the values that the presentation plays; a field that the type does not set
// keeps the default of `NormalGachaVisualData`.
NormalGachaVisualData getVisualData(EffectType effectType, const RecList<IUnit>& unitList, int highestIndex) {
  Visual visual;
  // One flag for each unit, at the same index as in `unitList`.
  visual.fairyCutins.assign(unitList.size(), false);
  // The bounds check lets an index without a unit pass unmarked, as 0 would be for an empty list.
  const auto markFairy = [&](int index) {
    if (index >= 0 && index < std::ssize(visual.fairyCutins)) visual.fairyCutins[index] = true;
  };
  using S = Visual::SWORD_RANK;
  using L = Visual::LIGHT_RANK;
  const Start urStart{S::UR, Visual::BG_RANK::Night, Visual::CIRCLE_RANK::UR};
  switch (effectType) {
    case Normal_N: SetStart(visual, FROM_N, L::NorR); break;
    case Normal_R: SetStart(visual, FROM_R, L::NorR); break;
    case Normal_SR: SetStart(visual, FROM_SR, L::SR); break;
    case Normal_SR_DOZUZU: SetStart(visual, {S::SR_DOZUZU, FROM_SR.bg, FROM_SR.circle}, L::SR); break;
    case Normal_UR:
    case Normal_UR_Fire: SetStart(visual, urStart, L::UR); break;
    case Normal_UR_DRAGON:
    case Normal_UR_DRAGON_Fire: SetStart(visual, {S::UR_DRAGON, urStart.bg, urStart.circle}, L::UR); break;
    // The light stays at the level of the start, so nothing but the fairy cut-in on the best unit
    // sets this type apart from `Normal_R`.
    case Dozuzu_FromR_ToSR:
      SetStart(visual, FROM_R, L::NorR);
      markFairy(highestIndex);
      break;
    case Dozuzu_FromSR_ToUR:
      SetStart(visual, FROM_SR, L::SR);
      markFairy(highestIndex);
      break;
    // Here the light alone tells of the promotion: the sword, background and circle are those of
    // R, the light that of SR.
    case LightPole_FromR_ToSR: SetStart(visual, FROM_R, L::SR); break;
    case LightPole_FromSR_ToUR: SetStart(visual, FROM_SR, L::UR); break;
    // Marks the first unit, not the best one.
    case Tutorial:
      SetStart(visual, FROM_SR, L::SR);
      markFairy(0);
      break;
    // The cut-in types come here and are filled in by the loop below.
    default: break;
  }
  // Only for types that open with fire. Where fire comes with a cut-in, `SetCutin` puts it in the
  // effect after the evolution instead.
  if (effectType == Normal_UR_Fire || effectType == Normal_UR_DRAGON_Fire) {
    visual.startEffectRank = Visual::EFFECT_RANK::Fire;
  }
  using C = Visual::SWORD_EVOLUTION_CUTIN_TYPE;
  // Names the first type of each block of four. The blocks do not overlap, so at most one entry
  // matches, and a type without a cut-in matches none.
  const std::array<std::tuple<EffectType, Start, C>, 6> cutins{
      std::tuple{Maoh_FromN_ToUR, FROM_N, C::Maoh},   std::tuple{Arena_FromN_ToUR, FROM_N, C::Arena},
      std::tuple{Maoh_FromR_ToUR, FROM_R, C::Maoh},   std::tuple{Arena_FromR_ToUR, FROM_R, C::Arena},
      std::tuple{Maoh_FromSR_ToUR, FROM_SR, C::Maoh}, std::tuple{Arena_FromSR_ToUR, FROM_SR, C::Arena}};
  for (const auto& [first, start, cutin] : cutins) {
    if (IsIn(effectType, first)) SetCutin(visual, effectType, first, start, cutin);
  }
  return visual;
}

// Offers the given types in a picker and waits, frame by frame, until one is chosen or the picker
// is closed. Gives no value when it was closed without a choice.
Coroutine<std::optional<EffectType>> GetDebugVisualData(Host host, std::vector<EffectType> effectTypes) {
  if (const Ref<TransitionEffect> transition = PageManager::GetTransitionEffect()) transition->Hide();
  std::vector<std::string> labels;
  for (const EffectType type : effectTypes) labels.push_back(Label(type));
  // Shared with the callbacks, which hold their own references, so a late call does not write to a
  // variable of a finished coroutine.
  auto chosen = std::make_shared<std::optional<EffectType>>();
  auto closed = std::make_shared<bool>(false);
  Picker::show(
      labels, [=](std::int64_t index) { *chosen = effectTypes.at(index); }, "逆転演出を選んでください",
      [=] { *closed = true; });
  while (!*closed && !*chosen) co_await NextFrame();
  co_return *chosen;
}

// The list is taken by value because the coroutine can be suspended while the picker is open, and
// a reference might not outlast that. It must hold at least one unit.
Coroutine<NormalGachaVisualData> GetNormalGachaVisualData(Host host, RecList<IUnit> unitList, bool isPromissSR,
                                                          bool isTutorial) {
  const int highestIndex = HighestIndex(unitList);
  const WeightTable table = getEffectTypes(*unitList.at(highestIndex), isPromissSR, isTutorial);
  // The sum is taken from the table itself, so a table need not add up to a fixed number.
  const int total =
      std::accumulate(table.begin(), table.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
  EffectType choice = Pick(table, Random::Range(0, total));
  // The picker offers only the types in this unit's table, so a debug choice still fits what was
  // drawn. Closing it without a choice keeps the rolled type.
  if (GachaPage::IsGachaEffectDebug()) {
    std::vector<EffectType> types;
    for (const auto& entry : table) types.push_back(entry.first);
    if (const auto picked = co_await GetDebugVisualData(host, types)) choice = *picked;
  }
  co_return getVisualData(choice, unitList, highestIndex);
}

}  // namespace olvane::FindVisualData
