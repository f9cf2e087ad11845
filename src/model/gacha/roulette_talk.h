#pragma once

#include <array>

#include "model/gacha/roulette_data.h"

namespace olvane {

// The chance, 0 to 1, that the demon king makes a remark when it fits the board. Each is at the index of its text.
struct RouletteGachaTextPatternSObj {
  std::array<float, 7> startWeights{};
  std::array<float, 12> endWeights{};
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
