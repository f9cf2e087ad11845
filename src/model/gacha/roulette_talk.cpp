/*
 * Picks the demon king's text and face for before and after the roulette. Each finder lists its
 * remarks in order of priority, with a condition on the board, and Choose goes down the list,
 * rolling against the weight of each remark that fits. The first to win its roll is shown, and a
 * fallback that needs no weight steps in when none does.
 */
#include "model/gacha/roulette_talk.h"

#include <initializer_list>
#include <optional>

#include "base/random.h"
#include "base/sequences.h"

namespace olvane {
namespace {

using Grade = RoulettePanelData::GRADE;
using Panels = RecList<RoulettePanelData>;

// The first start texts are greetings that fit any board.
constexpr int GREETING_COUNT = 4;
constexpr int GREETING_FACE = 1;
constexpr MahoTextAndFaceData DEFAULT_END_TALK{.TextID = 11, .FaceID = 1};

// The conditions are all evaluated while the list is built, before the first roll, so each must
// hold up on any board by itself.
struct Remark {
  bool fits;
  MahoTextAndFaceData talk;
};

using Weights = RouletteGachaTextPatternSObj;
// The place in the array is the text's number: text 4 reads case 5. Reordering the entries would
// give texts the wrong weights.
constexpr float Weights::* START_FIELDS[] = {&Weights::weight_starttext_case1, &Weights::weight_starttext_case2,
                                             &Weights::weight_starttext_case3, &Weights::weight_starttext_case4,
                                             &Weights::weight_starttext_case5, &Weights::weight_starttext_case6,
                                             &Weights::weight_starttext_case7};
constexpr float Weights::* END_FIELDS[] = {
    &Weights::weight_endtext_case1,  &Weights::weight_endtext_case2,  &Weights::weight_endtext_case3,
    &Weights::weight_endtext_case4,  &Weights::weight_endtext_case5,  &Weights::weight_endtext_case6,
    &Weights::weight_endtext_case7,  &Weights::weight_endtext_case8,  &Weights::weight_endtext_case9,
    &Weights::weight_endtext_case10, &Weights::weight_endtext_case11, &Weights::weight_endtext_case12};

// The first remark that fits and wins its draw.
template <class WeightOf>
std::optional<MahoTextAndFaceData> Choose(WeightOf weightOf, std::initializer_list<Remark> remarks) {
  for (const Remark& remark : remarks) {
    // The roll comes only after the fit, and a remark that loses it leaves the turn to the next
    // that fits.
    if (remark.fits && Random::Value() < weightOf(remark.talk.TextID)) return remark.talk;
  }
  return std::nullopt;
}

bool AreLatestWinsBronze(const Panels& panels, int count) {
  // Panels not yet won have 0 and sort behind the won ones.
  const Panels latest = Seq::Take(Seq::OrderByDescending(panels, &RoulettePanelData::received_at), count);
  return Seq::Count(latest, [](const auto& panel) { return panel->Is(Grade::Bronze); }) == count;
}

}  // namespace

float RouletteGachaTextPatternSObj::StartWeight(int text) const {
  // The range check guards the array access; an unknown text gets no chance instead of reading
  // past the end.
  return text >= 0 && text < START_CASES ? this->*START_FIELDS[text] : 0;
}

float RouletteGachaTextPatternSObj::EndWeight(int text) const {
  return text >= 0 && text < END_CASES ? this->*END_FIELDS[text] : 0;
}

void RouletteGachaTextPatternSObj::SetAll(float weight) {
  for (const auto field : START_FIELDS) this->*field = weight;
  for (const auto field : END_FIELDS) this->*field = weight;
}

MahoTextAndFaceData RouletteGachaMahoTextPatternManager::FindStartMahoPattern(
    const Panels& panels, int hitIndex, const RouletteGachaTextPatternSObj& weights) {
  // The panel about to be hit still counts as remaining here, so a single remaining panel is the
  // hit itself.
  const Panels remaining = Seq::Where(panels, &RoulettePanelData::IsRemaining);
  const bool severalRemain = remaining.size() > 1;
  const std::initializer_list<Remark> remarks = {
      {remaining.size() == 1 && panels.at(hitIndex)->IsGold(), {6, 1}},
      {severalRemain && Seq::Any(remaining, &RoulettePanelData::IsGold), {5, 1}},
      {severalRemain, {4, 0}},
  };
  if (const auto talk = Choose([&](int text) { return weights.StartWeight(text); }, remarks)) return *talk;
  // The greetings are drawn evenly, without a look at the weights of cases 1 to 4.
  return {Random::Range(0, GREETING_COUNT), GREETING_FACE};
}

MahoTextAndFaceData RouletteGachaMahoTextPatternManager::FindEndMahoPattern(
    const Panels& panels, int hitIndex, const RouletteGachaTextPatternSObj& weights) {
  const Rec<RoulettePanelData> hit = panels.at(hitIndex);
  // The hit panel has no received_at yet, so it must be taken out by hand to count what is left
  // after this draw.
  const Panels remaining = Seq::Where(panels, [&](const auto& panel) { return panel->IsRemaining() && panel != hit; });
  const int left = Seq::Count(remaining);
  // On a board of 8, the first win leaves 7, and half is left down to 4.
  const bool isFirstWin = left == Seq::Count(panels) - 1;
  const bool halfLeft = left >= Seq::Count(panels) / 2;
  const bool gold = hit->IsGold();
  const bool silver = hit->Is(Grade::Silver);
  const bool bronze = hit->Is(Grade::Bronze);
  // Special cases stand before general ones. A gold first win on a board of 8 tries texts 6, 0, 8
  // and 4 in turn, each with a roll of its own. The check of left guards the call of front on an
  // empty list.
  const std::initializer_list<Remark> remarks = {
      {left == 1 && remaining.front()->IsGold(), {2, 1}},
      {left == 0, {9, 2}},
      {left == 0, {10, 2}},
      {gold && isFirstWin, {6, 3}},
      {gold && halfLeft, {0, 1}},
      {gold && left > 1, {8, 3}},
      {gold, {4, 1}},
      {silver && halfLeft, {7, 2}},
      {silver, {5, 0}},
      {bronze && AreLatestWinsBronze(panels, 3) && !Seq::Any(panels, &RoulettePanelData::IsGold), {3, 2}},
      {bronze && AreLatestWinsBronze(panels, 2), {1, 2}},
  };
  return Choose([&](int text) { return weights.EndWeight(text); }, remarks).value_or(DEFAULT_END_TALK);
}

}  // namespace olvane
