#pragma once

#include "model/gacha/roulette_data.h"

namespace olvane {

// The chance, 0 to 1, that the demon king makes a remark when it fits the board. Case n is the remark of text n - 1.
struct RouletteGachaTextPatternSObj {
  float weight_starttext_case1 = 0, weight_starttext_case2 = 0, weight_starttext_case3 = 0, weight_starttext_case4 = 0,
        weight_starttext_case5 = 0, weight_starttext_case6 = 0, weight_starttext_case7 = 0;
  float weight_endtext_case1 = 0, weight_endtext_case2 = 0, weight_endtext_case3 = 0, weight_endtext_case4 = 0,
        weight_endtext_case5 = 0, weight_endtext_case6 = 0, weight_endtext_case7 = 0, weight_endtext_case8 = 0,
        weight_endtext_case9 = 0, weight_endtext_case10 = 0, weight_endtext_case11 = 0, weight_endtext_case12 = 0;

  static constexpr int START_CASES = 7;
  static constexpr int END_CASES = 12;
  // Of the text of that index; 0 for any other.
  float StartWeight(int text) const;
  float EndWeight(int text) const;
  // Every case of either kind.
  void SetAll(float weight);
};

// Which of his messages and faces to show.
struct MahoTextAndFaceData {
  int TextID = 0;
  int FaceID = 0;

  bool operator==(const MahoTextAndFaceData&) const = default;
};

// Chooses what the demon king says before and after the roulette.
struct RouletteGachaMahoTextPatternManager {
  static MahoTextAndFaceData FindStartMahoPattern(const RecList<RoulettePanelData>& panels, int hitIndex,
                                                  const RouletteGachaTextPatternSObj& weights);
  static MahoTextAndFaceData FindEndMahoPattern(const RecList<RoulettePanelData>& panels, int hitIndex,
                                                const RouletteGachaTextPatternSObj& weights);
};

}  // namespace olvane
